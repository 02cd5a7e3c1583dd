#include "cad2d/QtPoints.h"
#include "commands/design/shaping/RadiusForms.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "editing/Fillet.h"
#include "view/CADView.h"
#include "view/TempMarkerItem.h"

#include <QPointer>

#include <optional>

namespace {

constexpr char FilletTag[] = "Fillet";
constexpr double MarkerPixels = 4.0;

/// Marks the corners of the selection that can take the radius, and rounds the ones that the user clicks.
/// Each fillet is an undo step of its own; cancelling undoes them.
class CmdFillet final : public CadInteractiveCommand {
public:
    CmdFillet() : CadInteractiveCommand(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {FilletTag}; }

    void endCommand() override
    {
        for (; m_appliedCount > 0 && lastStepIsFillet(); --m_appliedCount)
            doc()->undo();
        finishCommand();
    }

    bool onEnterPressed() override
    {
        finishCommand();
        return true;
    }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

    /// Goes back as far as the run's first fillet. Other steps, such as a nudge, may lie in between.
    bool allowsUndo() override
    {
        if (m_appliedCount > 0) {
            m_appliedCount -= lastStepIsFillet() ? 1 : 0;
            doc()->undo();
            findCandidates();
        }
        return !isActive();
    }

    bool allowsRedo() override
    {
        if (isActive() && doc()->canRedo()) {
            doc()->redo();
            m_appliedCount += lastStepIsFillet() ? 1 : 0;
            findCandidates();
        }
        return !isActive();
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selected"));
        if (!m_radius)
            m_radius = RadiusForm::defaultRadius(doc);

        m_form = new FilletForm(doc);
        m_form->setRadius(*m_radius);
        connect(m_form, &RadiusForm::parametersUpdated, this, &CmdFillet::updateParameters);
        connect(m_form, &RadiusForm::doneClicked, this, &CmdFillet::finishCommand);
        connect(m_form, &RadiusForm::cancelClicked, this, &CmdFillet::endCommand);
        connect(doc, &CADDoc::selectedElementsChanged, m_form, [this] { findCandidates(); });

        findCandidates();
        runForm(m_form);
        return Result::done();
    }

    /// Keeps the fillets.
    void finishCommand()
    {
        m_appliedCount = 0;
        closeForm();
    }

    void afterRun() override
    {
        m_appliedCount = 0;
        clearCandidates();
    }

    bool lastStepIsFillet() const { return qstrcmp(doc()->lastUndoTag(), FilletTag) == 0; }

    void updateParameters(double radius)
    {
        m_radius = radius;
        findCandidates();
    }

    void clearCandidates()
    {
        m_hovered.reset();
        m_hoverPreview.reset();
        m_markers.clear();
        m_candidates.clear();
    }

    void findCandidates()
    {
        clearCandidates();
        m_candidates = findFilletCandidates(doc()->selectedElements(), *m_radius);
        for (const FilletCandidate& candidate : m_candidates)
            m_markers.push_back(view()->addTempMarker(toQPointF(candidate.corner), MarkerPixels, Qt::blue));
        if (m_form)
            m_form->onNumberOfNodesChanged(static_cast<int>(m_candidates.size()));
    }

    bool handleHover(CADMouseEvent& event) override
    {
        std::optional<std::size_t> hovered;
        for (std::size_t i = 0; i < m_candidates.size(); ++i) {
            const bool isNear = m_candidates[i].corner.Distance(toPoint2d(event.snappedPos)) < view()->snapDistance();
            m_markers[i]->setHighlighted(isNear);
            if (isNear)
                hovered = i;
        }
        if (hovered != m_hovered) {
            m_hovered = hovered;
            m_hoverPreview = hovered ? view()->addTempItem(m_candidates[*hovered].geometry(), Qt::blue) : nullptr;
        }
        return false;
    }

    bool handleClick(CADMouseEvent&) override
    {
        if (!m_hovered)
            return false;
        const FilletCandidate candidate = m_candidates[*m_hovered];
        // The document announces a change a moment after it was made.
        if (candidate.element->geometry() == candidate.original)
            applyFillet(candidate);
        findCandidates();
        // The view would take the click, which now lies beside the outline, as the wish to select nothing.
        return true;
    }

    void applyFillet(const FilletCandidate& candidate)
    {
        const ElementGeometryPtr rounded = candidate.geometry();
        const UndoActionPtr action = createReplaceGeometryAction(candidate.element, rounded);
        action->tag = FilletTag;
        doc()->pushUndo(action);
        ++m_appliedCount;

        rounded->firstPath().dump("New Geometry");
        candidate.original->firstPath().dump("Original Path Geometry");
    }

    QPointer<FilletForm> m_form;
    /// Carried from run to run.
    std::optional<double> m_radius;
    /// The fillets of this run that have not been undone.
    int m_appliedCount = 0;

    std::vector<FilletCandidate> m_candidates;
    /// One for each candidate.
    std::vector<std::shared_ptr<TempMarkerItem>> m_markers;
    std::optional<std::size_t> m_hovered;
    std::shared_ptr<TempItem> m_hoverPreview;
};

const RegisterCommand<CmdFillet> registration;

} // namespace
