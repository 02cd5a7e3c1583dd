/*
 * Draws an open or closed path from clicks and drags. Mouse events change m_sketch, and
 * showSketch() turns its outline into the draft element on the screen. Closing the outline keeps
 * the draft at once, while Done or Return goes through finishOpen(), which first drops the part
 * that merely follows the pointer. Each run resets the sketch and the point count.
 */
#include "cad2d/QtPoints.h"
#include "commands/design/create/CreateCurveForm.h"
#include "commands/design/create/DrawingCommand.h"
#include "commands/design/create/PathSketch.h"
#include "document/CADDoc.h"
#include "elements/PathGeometry.h"

#include <QPointer>

namespace {

// Uses the snapped position, so that a click near the first point can land exactly on it.
Point2d pointOf(const CADMouseEvent& event)
{
    return toPoint2d(event.snappedPos);
}

/// Draws a polyline or a curve point by point. Its first point closes it; Done or Return leaves it open.
class CmdCreateCurve final : public DrawingCommand {
public:
    std::vector<std::string> commandNames() const override { return {"CreatePolyline", "CreateCurve"}; }

    bool onEnterPressed() override
    {
        finishOpen();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        // The name is compared without regard to case, and whatever is not CreatePolyline draws a
        // curve.
        const bool polyline = context.name.compare("CreatePolyline", Qt::CaseInsensitive) == 0;
        m_sketch = PathSketch(polyline ? PathSketch::Kind::Polyline : PathSketch::Kind::Curve);
        m_pointCount = 0;

        m_form = new CreateCurveForm(doc->displayMM());
        if (polyline)
            m_form->setTitle(tr("Create Polyline"));
        else
            m_form->hideLastSpan();
        connect(m_form, &CreateCurveForm::doneClicked, this, &CmdCreateCurve::finishOpen);

        doc->clearSelection();
        runForm(m_form);
        return Result::done();
    }

    bool handleHover(CADMouseEvent& event) override
    {
        // Before the first point there is nothing to stretch towards the pointer.
        if (!hasDraft())
            return false;
        if (m_sketch.isPolyline() && m_form)
            m_form->showLastSpan(toQPointF(m_sketch.lastFixedPoint()), event.snappedPos);
        m_sketch.follow(pointOf(event));
        showSketch();
        return false;
    }

    bool handleClick(CADMouseEvent& event) override
    {
        m_sketch.addCorner(pointOf(event));
        pointPlaced();
        return true;
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        // The copy is taken before the drag adds its first point, so aborting removes that point
        // too.
        const auto abort = [this, before = m_sketch] {
            m_sketch = before;
            showSketch();
        };
        return m_sketch.isPolyline() ? dragSpan(pointOf(press), abort) : dragHandles(pointOf(press), abort);
    }

    /// Places a corner at each end of the drag.
    DragTargetPtr dragSpan(const Point2d& start, const std::function<void()>& abort)
    {
        m_sketch.addCorner(start);
        showSketch();
        // The press itself may land on the first point and close the outline. The path is then
        // finished, and null means that no drag follows.
        if (m_sketch.outline().isClosed()) {
            keepDraft();
            return nullptr;
        }
        // The release counts as a click, so one drag places two corners: one where it began and
        // one where it ended.
        return make_drag_target([this](CADMouseEvent& move) { handleHover(move); },
                                [this](CADMouseEvent& release) { handleClick(release); }, abort);
    }

    DragTargetPtr dragHandles(const Point2d& point, const std::function<void()>& abort)
    {
        // The press fixes the point, the movement pulls its handles, and only the release counts
        // it as placed.
        m_sketch.beginSmoothPoint(point);
        const auto move = [this](CADMouseEvent& event) {
            m_sketch.pullHandles(pointOf(event));
            showSketch();
        };
        const auto end = [this](CADMouseEvent& release) {
            m_sketch.endSmoothPoint(pointOf(release));
            pointPlaced();
        };
        return make_drag_target(move, end, abort);
    }

    void showSketch()
    {
        // Aborting the very first drag leaves an empty outline, which has no geometry to show.
        if (m_sketch.outline().isEmpty())
            discardDraft();
        else
            showDraft(PathGeometry::create(m_sketch.outline()));
    }

    void pointPlaced()
    {
        showSketch();
        if (m_sketch.outline().isClosed()) {
            keepDraft();
            return;
        }
        // Offers the start as a snap target, so that a later click can hit it and close the path.
        setSnapPoints({{toQPointF(m_sketch.outline().startPoint()), SnapKind::Node}});
        if (m_form)
            m_form->setClickStep(++m_pointCount);
    }

    void finishOpen()
    {
        // A drag's callbacks still change the sketch, so it must be over before the sketch is
        // read.
        abandonDrag();
        const path placed = m_sketch.withoutRubberBand();
        // One click followed by Done leaves a single node, which makes no line, so the command
        // ends without keeping anything.
        if (!hasDraft() || placed.drawingNodeCount() < 2) {
            endCommand();
            return;
        }
        // The draft on the screen may still reach to the pointer, so it is replaced by the placed
        // points before it is kept.
        showDraft(PathGeometry::create(placed));
        keepDraft();
    }

    // Becomes null when the form is deleted, which may happen while mouse events still arrive;
    // hence the checks before its use.
    QPointer<CreateCurveForm> m_form;
    PathSketch m_sketch;
    int m_pointCount = 0;
};

const RegisterCommand<CmdCreateCurve> registration;

} // namespace
