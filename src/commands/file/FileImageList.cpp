/*
 * Lays out captioned tiles in a vertically scrolling grid and reports which one was pressed. A
 * tile turns a mouse press into a signal, which the list passes on with the index that the tile
 * got when it was added. The column count is worked out from the width on each resize, and the
 * tiles are then placed again in index order.
 */
#include "commands/file/FileImageList.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr QSize ThumbnailSize(250, 200);
constexpr int ItemWidth = 200;
constexpr int Spacing = 10;
constexpr int RowSpacing = 4 * Spacing;

/// One less than would fit, which leaves room for the gaps and the scroll bar.
int columnCountFor(int width)
{
    // A width of 1000 gives 999 / 199 = 5, less one: 4 columns. The lower bound of 1 keeps
    // placeItem() from dividing by zero.
    return std::max(1, (width - 1) / (ItemWidth - 1) - 1);
}

} // namespace

FileImageItem::FileImageItem(QWidget* parent, const QString& caption) : QWidget(parent)
{
    QPixmap blank(ThumbnailSize);
    blank.fill(Qt::white);
    auto* picture = new QLabel;
    picture->setPixmap(blank);
    picture->setScaledContents(true);
    picture->setMinimumWidth(ItemWidth);

    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);
    layout->addWidget(picture);
    layout->addWidget(label);
    // Takes up spare height, so that picture and caption stay together at the top of a taller row.
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void FileImageItem::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

FileImageList::FileImageList(QWidget* parent) : QScrollArea(parent), m_grid(new QGridLayout)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_grid->setHorizontalSpacing(Spacing);
    m_grid->setVerticalSpacing(RowSpacing);
    auto* container = new QWidget;
    container->setLayout(m_grid);
    setWidget(container);
}

int FileImageList::addItem(const QString& caption)
{
    const int index = static_cast<int>(m_items.size());
    m_items.append(new FileImageItem(this, caption));
    // The captured index stays right because tiles are only appended, not removed or reordered.
    connect(m_items.last(), &FileImageItem::clicked, this, [this, index] { emit selected(index); });
    placeItem(index);
    return index;
}

void FileImageList::resizeEvent(QResizeEvent* event)
{
    m_columnCount = columnCountFor(width());
    for (int index = 0; index < m_items.size(); ++index)
        placeItem(index);
    QScrollArea::resizeEvent(event);
}

void FileImageList::placeItem(int index)
{
    // The tile has to leave its old cell before it gets a new one. For a tile that is not in the
    // grid yet, this does nothing.
    m_grid->removeWidget(m_items[index]);
    // With 4 columns, index 6 lands in row 1, column 2.
    m_grid->addWidget(m_items[index], index / m_columnCount, index % m_columnCount);
}
