#pragma once

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

/// A zoomable picture with traced outlines over it, to be put into a scroll area.
class ImageWidget : public QWidget {
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    /// In pixels of the picture, with y growing upwards from its bottom edge.
    void setPaths(const QList<QPainterPath>& paths);
    const QList<QPainterPath>& paths() const { return m_paths; }

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    /// To the parent, which is the scroll area's viewport.
    void zoomToFit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QList<QPainterPath> m_paths;
    double m_zoom = 1.0;
};
