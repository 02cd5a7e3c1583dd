/*
 * Draws the area a cutter of the entered diameter can reach within the selected outlines, as a
 * filled temporary item in the view. The area is computed afresh when the run starts, when the
 * selection changes and when the diameter is edited, and m_area holds the current one. The
 * diameter is converted to and from display units only at the form's field.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "document/CADDoc.h"
#include "editing/CutterAccess.h"
#include "forms/FieldValues.h"
#include "forms/HelpDialog.h"
#include "forms/QuiBox.h"
#include "forms/SideForm.h"
#include "forms/Widgets.h"
#include "foundation/Exception.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

namespace {

constexpr QColor AreaColor(60, 160, 80, 128);

// In display units
constexpr double LargestDiameter = 100.0;
// A diameter below this limit is not raised to the limit itself but replaced by the value below:
// 0.0005 becomes 0.01, while 0.005 stays as it is.
constexpr double SmallestDiameter = 0.001;
constexpr double DiameterInPlaceOfTooSmall = 0.01;

/// Shows the area that a cutter can clear inside the selected closed vectors. It changes nothing.
class CmdCheckCutter final : public CadCommandEx {
    // The class has no Q_OBJECT, so without this macro tr would look up its texts under the base
    // class's name.
    Q_DECLARE_TR_FUNCTIONS(CmdCheckCutter)

public:
    CmdCheckCutter() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"CheckCutter"}; }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::done();

        QWidget* form = createForm();
        // The form is the connection's context, so the connection goes when the form is destroyed
        // and later selection changes no longer reach this command.
        connect(doc, &CADDoc::selectedElementsChanged, form, [this] { recompute(); });
        // The first area has to be drawn before runForm, which holds control until the run is
        // over.
        recompute();
        runForm(form);
        return Result::done();
    }

    // The command object outlives its run, so m_area would otherwise be held until the next one.
    void afterRun() override { m_area.reset(); }

    QWidget* createForm()
    {
        auto* form = named<SideForm>("CheckCutterForm", tr("Cutter Check"));
        auto* fields = new QWidget;
        form->body()->addWidget(fields);

        const bool metric = doc()->displayMM();
        QuiBox box(fields);
        QuiBox row = box.setMargins(0).row();
        row.label(tr("Cutter Diameter"));
        row.doubleEdit()
            .setName("diameter")
            .setDecimals(3)
            .setValue(toDisplayUnits(m_diameter, metric))
            .installExpressionFilter(doc()->expressionContext(), metric)
            .onEditingFinished([this](double& value) { takeDiameter(value); });
        row.label(unitName(metric));
        box.spacer(10).label(tr("More Information...")).setName("moreInformation").centerInBox().onLinkClicked([this] {
            HelpDialog(window(), ":/docs/cutter-check/index.md").exec();
        });

        connect(form->addButton(tr("Done"), "done"), &QPushButton::clicked, this, &CmdCheckCutter::closeForm);
        return form;
    }

    // The limited number is written back through the reference as well as stored, so 250 entered
    // leaves 100 in both the caller's value and, once converted, m_diameter.
    void takeDiameter(double& value)
    {
        value = value < SmallestDiameter ? DiameterInPlaceOfTooSmall : std::min(value, LargestDiameter);
        m_diameter = fromDisplayUnits(value, doc()->displayMM());
        recompute();
    }

    // The handler covers the whole body, so a kr::Exception from the geometry is reported here and
    // does not escape into the signal that asked for the area.
    void recompute()
    try {
        // Dropping the old area first means that neither an empty list of outlines nor an
        // exception leaves one that no longer fits the selection.
        m_area.reset();
        std::vector<CPolyline2d> outlines;
        CadCommandUtils::selectedClosedPolylines(doc(), outlines);
        if (outlines.empty())
            return;

        m_area = view()->addTempItem(reachableAreas(outlines, m_diameter), AreaColor);
        m_area->setFilled(true);
    } catch (const kr::Exception&) {
        doc()->reportError(tr("Cutter Check"), QString::fromStdString(kr::CurrentExceptionText().value_or("")));
    }

    // Not reset after a run, so the next form opens with the diameter used last.
    double m_diameter = 6.35;
    std::shared_ptr<TempItem> m_area;
};

const RegisterCommand<CmdCheckCutter> registration;

} // namespace
