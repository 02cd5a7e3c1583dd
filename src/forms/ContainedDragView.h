#pragma once

#include <QAbstractItemModel>
#include <QDrag>
#include <QDropEvent>

/// An item view whose rows are reordered by dragging, but only within the view. The move itself is left to the
/// model's drop handling: unlike Qt's own views, this one never removes the dragged rows afterwards.
template <class ItemView>
class ContainedDragView : public ItemView {
public:
    using ItemView::ItemView;

protected:
    /// Gives a drag its picture. Without one the platform's cursor shows.
    virtual void decorateDrag(QDrag&, const QModelIndex& /*firstRow*/) {}

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (isInside(*event))
            ItemView::dragMoveEvent(event);
        else
            event->ignore();
    }

    void dropEvent(QDropEvent* event) override
    {
        if (isInside(*event))
            ItemView::dropEvent(event);
        else
            event->ignore();
    }

    void dragLeaveEvent(QDragLeaveEvent* event) override { event->ignore(); }

    void startDrag(Qt::DropActions supportedActions) override
    {
        const QModelIndexList rows = this->selectedIndexes();
        QMimeData* dragged = rows.isEmpty() ? nullptr : this->model()->mimeData(rows);
        if (!dragged)
            return;

        auto* drag = new QDrag(this);
        drag->setMimeData(dragged);
        decorateDrag(*drag, rows.first());
        const bool moves = supportedActions.testFlag(Qt::MoveAction) && this->dragDropOverwriteMode();
        drag->exec(supportedActions, moves ? Qt::MoveAction : Qt::IgnoreAction);
    }

private:
    bool isInside(const QDropEvent& event) const { return this->rect().contains(event.position().toPoint()); }
};
