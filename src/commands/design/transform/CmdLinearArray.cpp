#include "commands/design/transform/ArrayCommand.h"
#include "commands/design/transform/LinearArrayForm.h"
#include "document/CADDoc.h"

#include <utility>

namespace {

/// The spacing that a first run proposes, in sizes of the selection.
constexpr double FirstSpacing = 1.5;

/// Copies the selection in columns and rows.
class CmdLinearArray final : public ArrayCommand {
public:
    std::vector<std::string> commandNames() const override { return {"LinearArray"}; }
    /// The view goes on selecting, and the preview follows.
    bool mouseEvent(CADMouseEvent&) override { return false; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selected"));
        if (!std::exchange(m_spacingSet, true)) {
            const QRectF selection = doc->selectionBoundingRect();
            m_settings.spacingX = FirstSpacing * selection.width();
            m_settings.spacingY = FirstSpacing * selection.height();
        }

        const LinearArraySettings saved = m_settings;
        auto* form = new LinearArrayForm(doc, m_settings);
        connect(form, &LinearArrayForm::parametersUpdated, this, [this](const LinearArraySettings& settings) {
            m_settings = settings;
            updatePreview();
        });
        if (!runArray(form))
            m_settings = saved;
        return Result::done();
    }

    ArrayPlan plan() const override { return planLinearArray(doc()->selectedElements(), m_settings); }

    /// Proposed again by the next run.
    LinearArraySettings m_settings;
    bool m_spacingSet = false;
};

const RegisterCommand<CmdLinearArray> registration;

} // namespace
