/*
 * Runs the circular array and marks its centre and circle in red beside the preview of the copies.
 * The form is the one way in for new settings: a click hands it the centre, it reads all its
 * fields, and its parametersUpdated signal stores the settings and redraws everything. Cancelling
 * puts the earlier settings back.
 */
#include "cad2d/QtPoints.h"
#include "commands/design/transform/ArrayCommand.h"
#include "commands/design/transform/CircularArrayForm.h"
#include "document/CADDoc.h"
#include "elements/CircleGeometry.h"
#include "view/CADView.h"

#include <utility>

namespace {

constexpr double CenterMarkerPixels = 4.0;

/// Copies the selection around a centre, which a click or drag in the view places.
class CmdCircularArray final : public ArrayCommand {
public:
    std::vector<std::string> commandNames() const override { return {"CircularArray"}; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selected."));
        // Only the first run proposes a centre, one selection height from the middle towards lower
        // y. A selection 10 high around (50, 50) gets the centre (50, 40).
        if (!std::exchange(m_centerSet, true)) {
            const QRectF selection = doc->selectionBoundingRect();
            m_settings.center = selection.center() - QPointF(0.0, selection.height());
        }

        // Taken after the proposal, so cancelling the first run still keeps the proposed centre.
        const CircularArraySettings saved = m_settings;
        m_form = new CircularArrayForm(doc, m_settings);
        connect(m_form, &CircularArrayForm::parametersUpdated, this, [this](const CircularArraySettings& settings) {
            m_settings = settings;
            updatePreview();
        });
        if (!runArray(m_form))
            m_settings = saved;
        return Result::done();
    }

    ArrayPlan plan() const override { return planCircularArray(doc()->selectedElements(), m_settings); }

    void updatePreview() override
    {
        ArrayCommand::updatePreview();
        // Cleared before the check, so that no marker or circle stays once nothing is selected.
        m_guides = {};
        if (doc()->selectedCount() == 0)
            return;
        const Point2d center = toPoint2d(m_settings.center);
        // The circle runs through the middle of the selection. With the centre at (50, 40) and the
        // selection around (50, 50), the radius is 10.
        const double radius = center.Distance(toPoint2d(doc()->selectionCenter()));
        m_guides = {view()->addTempMarker(m_settings.center, CenterMarkerPixels, Qt::red),
                    view()->addTempItem(CircleGeometry::create(center, radius), Qt::red)};
    }

    void afterRun() override
    {
        m_guides = {};
        ArrayCommand::afterRun();
    }

    /// The selection stays where it is, so the centre may snap to it during a drag too.
    void snapEvent(CADMouseEvent& event) override { event.snap(SnapToSelection::Include); }

    bool handleClick(CADMouseEvent& event) override
    {
        if (m_form)
            m_form->onNewCenter(event.snappedPos);
        return true;
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent&) override
    {
        // Each event of a drag counts as a click, so form, guides and preview follow the pointer.
        return make_drag_target([this](CADMouseEvent& event) { handleClick(event); });
    }

    struct Guides {
        std::shared_ptr<TempMarkerItem> center;
        std::shared_ptr<TempItem> circle;
    };

    QPointer<CircularArrayForm> m_form;
    Guides m_guides;
    /// Proposed again by the next run.
    CircularArraySettings m_settings;
    bool m_centerSet = false;
};

const RegisterCommand<CmdCircularArray> registration;

} // namespace
