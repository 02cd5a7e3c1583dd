/*
 * Previews and applies one rounding radius across the selection. Radius changes from the form
 * update m_radius and refresh the preview; Done records what happens to the originals and accepts.
 * The accepted run then smooths the selection again with the last radius and pushes the outcome as
 * one undo step.
 */
#include "commands/design/shaping/PreviewCommand.h"
#include "commands/design/shaping/RadiusForms.h"
#include "document/CADDoc.h"
#include "editing/Smooth.h"

#include <QPointer>

#include <optional>

namespace {

/// Rounds every corner of the selected vectors with one radius.
class CmdFilletAll final : public PreviewCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Smooth"}; }

    bool onEnterPressed() override
    {
        // Goes through the form rather than calling the command's own accept() directly, which
        // would skip the reading of the replace option in onDoneClicked().
        if (m_form)
            m_form->accept();
        return true;
    }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selected"));
        if (!m_defaultRadius)
            m_defaultRadius = RadiusForm::defaultRadius(doc);
        // Each run starts again from the stored default, so updateParameters() must change
        // m_radius and leave m_defaultRadius alone.
        m_radius = *m_defaultRadius;

        m_form = new FilletAllForm(doc);
        m_form->setRadius(m_radius);
        connect(m_form, &RadiusForm::parametersUpdated, this, &CmdFilletAll::updateParameters);
        connect(m_form, &RadiusForm::doneClicked, this, &CmdFilletAll::onDoneClicked);
        connect(m_form, &RadiusForm::cancelClicked, this, &CmdFilletAll::closeForm);

        if (runWithPreview(m_form))
            doc->pushUndo(createSmoothAction(doc, smoothElements(doc->selectedElements(), m_radius), m_originals));
        return Result::done();
    }

    void updateParameters(double radius)
    {
        m_radius = radius;
        updatePreview();
    }

    void onDoneClicked()
    {
        // Must be set before accept(), because doRunCommand() passes it to createSmoothAction()
        // once runWithPreview() returns.
        m_originals = m_form->replaceChecked() ? SmoothedOriginals::Replace : SmoothedOriginals::Keep;
        accept();
    }

    std::vector<ElementGeometryPtr> computePreview() override
    {
        std::vector<ElementGeometryPtr> results;
        int surviving = 0;
        for (const SmoothEntry& entry : smoothElements(doc()->selectedElements(), m_radius)) {
            results.insert(results.end(), entry.geometries.begin(), entry.geometries.end());
            // Counts entries that still yield geometry, not the geometries themselves: entries
            // with 2, 0 and 1 geometries add three results but count as two.
            surviving += entry.geometries.empty() ? 0 : 1;
        }
        m_form->onNumberOfNodesChanged(surviving);
        return results;
    }

    QPointer<FilletAllForm> m_form;
    /// Fixed by the first run; a typed radius is not carried to the next.
    std::optional<double> m_defaultRadius;
    double m_radius = 0.0;
    SmoothedOriginals m_originals = SmoothedOriginals::Keep;
};

const RegisterCommand<CmdFilletAll> registration;

} // namespace
