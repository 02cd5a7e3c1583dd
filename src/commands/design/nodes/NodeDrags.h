#pragma once

// What a drag does in the node editor. The editor aborts a drag before it lets go of its items.

#include "commands/design/nodes/CurveEdits.h"
#include "view/DragTarget.h"
#include "view/RubberBand.h"

#include <QGraphicsRectItem>

/// Moves the selected nodes of every edited vector, and records one undo step.
class DragNodes final : public DragTarget {
public:
    explicit DragNodes(CurveEdits& curves, const QPointF& start = {});

    void move(CADMouseEvent& event) override { moveBy(event.snappedPos - m_start); }
    void end(CADMouseEvent&) override { record(); }
    void abort() override;

    // For a move without the mouse.
    void moveBy(const QPointF& offset);
    void record();

private:
    CurveEdits& m_curves;
    /// The items as they were at the start: a change of selection may add or drop some before the abort.
    std::vector<CurveEditPtr> m_dragged;
    QPointF m_start;
};

/// Moves one handle, and the opposite one of a smooth node with it.
class DragHandle final : public DragTarget {
public:
    DragHandle(CADDoc* doc, CurveEditPtr curve, CurveEdit::Handle handle);

    void move(CADMouseEvent& event) override { m_curve->moveHandle(m_handle, event.snappedPos); }
    void end(CADMouseEvent& event) override;
    void abort() override { m_curve->abortEdit(); }

private:
    CADDoc* m_doc;
    CurveEditPtr m_curve;
    CurveEdit::Handle m_handle;
};

/// Shows a dashed rectangle from the press to the pointer, and hands it over at the release.
class DragRectSelection final : public DragTarget {
public:
    DragRectSelection(const CADMouseEvent& press, RubberBand::Handler select);

    void move(CADMouseEvent& event) override;
    void end(CADMouseEvent& event) override;

private:
    QPointF m_start;
    QPointF m_corner;
    RubberBand::Handler m_select;
    QGraphicsRectItem m_band;
};
