#pragma once

#include <QWidget>

#include <optional>

class CADView;

/// A scale in the document's units along the top or the left edge of the design view.
class Ruler : public QWidget {
    Q_OBJECT

public:
    static constexpr int Thickness = 22;

    Ruler(Qt::Orientation orientation, CADView* view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintScale(QPainter& painter) const;
    void paintLabel(QPainter& painter, double offset, const QString& text) const;
    /// The line across the ruler at `offset`, `length` pixels long from the view's edge.
    QLineF tick(double offset, double length) const;
    /// Between pixels along the ruler and millimetres along its axis.
    double coordinateAt(double offset) const;
    double offsetOf(double coordinate) const;

    bool m_horizontal;
    const CADView* m_view;
    std::optional<QPointF> m_pointer;
};
