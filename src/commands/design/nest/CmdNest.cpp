/*
 * Runs a nest from start to end: text is dropped from the selection, the panel asks for the
 * settings, the job prepares and searches with progress, and the result is pushed as a single undo
 * action. A cancel at the panel or during progress returns before that push. The settings stay in
 * the command object, so its next run starts from them.
 */
#include "app/VelmoraWindow.h"
#include "commands/design/nest/NestPanel.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/Nest.h"
#include "editing/Outlines.h"
#include "foundation/Log.h"

namespace {

// In millimetres, like the imperial value below: 6.35 mm is 0.25 inch.
constexpr double FirstSpacingMetric = 6.0;
/// A quarter of an inch.
constexpr double FirstSpacingImperial = 6.35;

/// Packs the selected closed vectors on the stock, at a distance from each other and from its edge.
class CmdNest final : public CadCommandEx {
public:
    CmdNest() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Nest"}; }

    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        return doc->selectedClosedCount() > 1;
    }

    void endCommand() override
    {
        if (!isActive())
            return;
        kr::LogInfo("END COMMAND");
        closeForm();
    }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList selected = doc->selectedElements();
        if (selected.isEmpty())
            return Result::done();

        const ElementList vectors = withoutText(selected);
        // Selects the remaining vectors first, because the count below reads the document's
        // selection and not this list.
        doc->setSelection(vectors);
        if (doc->selectedClosedCount() == 0)
            return Result::error(
                tr("No closed vectors selected. Please select at least one closed vector for nesting."));
        if (vectors.size() < selected.size()) {
            VelmoraWindow::messageBox(
                tr("Warning"), tr("Text elements have been removed.  Please convert them to curves for nesting."),
                window);
        }
        return askForSettings() ? nest(vectors) : Result::cancelled();
    }

    bool askForSettings()
    {
        // Filled once, so a later switch of display units keeps the spacing already chosen.
        if (!m_settings)
            m_settings = NestSettings{.spacing = doc()->displayMM() ? FirstSpacingMetric : FirstSpacingImperial};

        // Cancel and Escape leave this flag alone, so without the reset an acceptance from an
        // earlier run would count again.
        m_accepted = false;
        // The panel edits m_settings itself, so changes stay even when it is cancelled.
        auto* panel = new NestPanel(doc(), *m_settings, window());
        connect(panel, &NestPanel::accepted, this, [this] {
            m_accepted = true;
            closeForm();
        });
        connect(panel, &NestPanel::rejected, this, &CmdNest::closeForm);
        connect(panel, &NestPanel::escaped, this, &CmdNest::endCommand);
        runForm(panel);
        return m_accepted;
    }

    Result nest(const ElementList& vectors)
    {
        NestJob job(vectors, *m_settings, doc()->width(), doc()->height());
        bool ready = false;
        // A true result means that the user cancelled; a preparation that ends without being ready
        // is treated the same way.
        if (runWithProgress([&](auto progress) { ready = job.prepare(progress); }, tr("Preparing to nest...")) ||
            !ready)
            return Result::cancelled();
        if (runWithProgress([&](auto progress) { job.search(progress); }, tr("Nesting vectors..")))
            return Result::cancelled();

        doc()->pushUndo(job.action(doc()));
        // Read after the push: a warning accompanies a nest that has been made and does not take
        // it back.
        const QString warning = job.warning();
        return warning.isEmpty() ? Result::done() : Result::warning(warning);
    }

    /// Empty until the panel first shows: the first spacing depends on the units then.
    std::optional<NestSettings> m_settings;
    bool m_accepted = false;
};

const RegisterCommand<CmdNest> registration;

} // namespace
