/*
 * Offsets the selected vectors with a live preview and adds the result to the document. The
 * preview reads the form's current fields, while the final result uses the settings stored by
 * onApply(). Both go through offsets(), which works on the elements captured at the start of the
 * run.
 */
#include "commands/design/shaping/OffsetForm.h"
#include "commands/design/shaping/PreviewCommand.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "editing/Offset.h"
#include "elements/NewElements.h"

#include <QPointer>

namespace {

constexpr double FirstDistanceMetric = 6.0;
constexpr double FirstDistanceImperial = 6.35;

/// Makes new vectors at a distance outside or inside the selected ones. A change of the selection ends it.
class CmdOffset final : public PreviewCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Offset"}; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        m_elements = doc->selectedElements();
        if (m_elements.isEmpty())
            return Result::error(tr("No vectors are selected."));

        // Used only until a distance has been applied; after that m_lastApplied takes precedence,
        // whatever the display unit.
        const OffsetSettings firstRun{.distance = doc->displayMM() ? FirstDistanceMetric : FirstDistanceImperial};
        m_form = new OffsetForm(doc, m_lastApplied.value_or(firstRun));
        connect(m_form, &OffsetForm::parametersChanged, this, &CmdOffset::updatePreview);
        connect(m_form, &OffsetForm::apply, this, &CmdOffset::onApply);
        connect(m_form, &OffsetForm::done, this, &CmdOffset::closeForm);
        // The form is the context object, so Qt drops this connection together with the form.
        connect(doc, &CADDoc::selectionChanged, m_form, [this] { closeForm(); });

        // onApply() fills m_lastApplied before it calls accept(), so an applied run has a value to
        // dereference here.
        if (runWithPreview(m_form))
            addOffsets(*m_lastApplied);
        return Result::done();
    }

    void onApply(const OffsetSettings& settings)
    {
        // Leaves the form open and the remembered settings untouched.
        if (settings.distance <= 0.0)
            return;
        m_lastApplied = settings;
        accept();
    }

    std::vector<ElementGeometryPtr> offsets(const OffsetSettings& settings) const
    {
        // The form's distance carries no direction, so the sign supplies it: 6 becomes -6 for
        // Inside and stays 6 otherwise.
        const double sign = settings.direction == OffsetSettings::Direction::Inside ? -1.0 : 1.0;
        return offsetElements(m_elements, {sign * settings.distance, settings.squareCorners, settings.doNotCombine},
                              settings.outputBezier ? OffsetOutput::Bezier : OffsetOutput::Polylines);
    }

    void addOffsets(const OffsetSettings& settings)
    {
        const ElementList added = makeElements(offsets(settings));
        // The originals go into the same action as the new vectors, so one undo step covers both.
        // When the offset yields nothing, no action is pushed and the originals stay, even with
        // deleteOriginal set.
        const ElementList replaced = settings.deleteOriginal ? m_elements : ElementList();
        if (!added.isEmpty())
            doc()->pushUndo(DocActions::addElements(doc(), added, SelectionChange::SelectAdded, replaced));
    }

    std::vector<ElementGeometryPtr> computePreview() override
    {
        // Without a form, without settings from its fields, or at distance 0, the preview is
        // empty.
        const std::optional<OffsetSettings> settings = m_form ? m_form->fromWidgets() : std::nullopt;
        if (!settings || settings->distance == 0.0)
            return {};
        return offsets(*settings);
    }

    void afterRun() override
    {
        PreviewCommand::afterRun();
        m_elements.clear();
    }

    QPointer<OffsetForm> m_form;
    ElementList m_elements;
    /// Proposed again by the next run.
    std::optional<OffsetSettings> m_lastApplied;
};

const RegisterCommand<CmdOffset> registration;

} // namespace
