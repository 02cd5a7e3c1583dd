/*
 * Sets up the tree for internal drag and drop and draws the picture of a dragged row.
 */
#include "commands/toolpath/tab/ToolpathTreeView.h"

ToolpathTreeView::ToolpathTreeView(QWidget* parent) : ContainedDragView(parent)
{
    setHeaderHidden(true);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(SingleSelection);
    setDragDropMode(InternalMove);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
}

void ToolpathTreeView::decorateDrag(QDrag& drag, const QModelIndex& firstRow)
{
    QRect row = visualRect(firstRow);
    // Widens the picture to the whole view: QRect's right edge is inclusive, so a width of 300
    // gives 299.
    row.setRight(viewport()->width() - 1);
    if (!row.isValid())
        return;

    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    drag.setPixmap(viewport()->grab(row));
    // If the pointer has already left the row, the picture is held at its centre.
    drag.setHotSpot(row.contains(pointer) ? pointer - row.topLeft() : QPoint(row.width() / 2, row.height() / 2));
}
