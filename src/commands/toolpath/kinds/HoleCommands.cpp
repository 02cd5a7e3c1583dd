// The commands of the kinds that plunge at the centres of round vectors.

#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/DrillingDialog.h"
#include "commands/toolpath/forms/KeyholeDialog.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "toolpaths/kinds/DrillingToolpath.h"
#include "toolpaths/kinds/KeyholeToolpath.h"

namespace {

// Holds what the hole kinds share, so that a subclass supplies only its traits and, if need be,
// further start values. Kind has to offer tool settings and an end depth, and Dialog has to be
// constructible from window, document and toolpath.
template <class Kind, class Dialog>
class HoleCommand : public LiveToolpathCommandFor<Kind> {
protected:
    using Outcome = LiveToolpathCommand::Outcome;
    using LiveToolpathCommandFor<Kind>::LiveToolpathCommandFor;

    void setStartValues(Kind& toolpath) override
    {
        toolpath.setToolSettings(withSlotStartValues(toolpath.toolSettings(), VelmoraApp::instance()->lastTool()));
    }

private:
    Outcome editSettings(Kind& toolpath) final
    {
        // The base class depends on a template parameter, so its members are found only through
        // "this->".
        Dialog dialog(this->window(), this->doc(), &toolpath);
        const Outcome outcome = this->runDialog(dialog);
        // The dialog has written to the toolpath by now, so this is the accepted depth. A
        // cancelled dialog leaves the remembered depth as it was.
        if (outcome == Outcome::Accepted)
            VelmoraApp::instance()->setLastCutDepth(toolpath.endDepth());
        return outcome;
    }
};

class CmdDrillingToolpath final : public HoleCommand<DrillingToolpath, DrillingDialog> {
public:
    CmdDrillingToolpath()
        : HoleCommand({.typeId = "drilling_toolpath",
                       .features = CadCommandUtils::Features::ClosedOnly,
                       .needs = Needs::Round,
                       .editUndoName = "Edit Drilling Toolpath",
                       .nothingPickedError = tr("No vectors selected."),
                       .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    void setStartValues(DrillingToolpath& drilling) override
    {
        // The base has to go first, because the peck distance derives from the tool it sets: a
        // diameter of 6 gives pecks of 3.
        HoleCommand::setStartValues(drilling);
        drilling.setPeckDistance(drilling.tool().diameter() / 2.0);
    }
};

class CmdKeyholeToolpath final : public HoleCommand<KeyholeToolpath, KeyholeDialog> {
public:
    CmdKeyholeToolpath()
        : HoleCommand({.typeId = "keyhole_toolpath",
                       .features = CadCommandUtils::Features::ClosedOnly,
                       .needs = Needs::Round,
                       .editUndoName = "Edit Keyhole Toolpath",
                       .nothingPickedError = tr("No closed vectros were selected."),
                       .notFoundError = tr("Toolpath not found for edit.")})
    {
    }
};

const RegisterCommand<CmdDrillingToolpath> drillingRegistration;
const RegisterCommand<CmdKeyholeToolpath> keyholeRegistration;

} // namespace
