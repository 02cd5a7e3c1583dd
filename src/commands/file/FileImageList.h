#pragma once

#include <QScrollArea>

class QGridLayout;

/// One tile of a FileImageList: a blank picture above a caption.
class FileImageItem : public QWidget {
    Q_OBJECT

public:
    FileImageItem(QWidget* parent, const QString& caption);

signals:
    /// Also for the second press of a double click.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// A scrolling grid of tiles, in as many columns as its width allows.
class FileImageList : public QScrollArea {
    Q_OBJECT

public:
    explicit FileImageList(QWidget* parent);

    /// Returns the new tile's index.
    int addItem(const QString& caption);

signals:
    void selected(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItem(int index);

    QGridLayout* m_grid;
    QList<FileImageItem*> m_items;
    int m_columnCount = 1;
};
