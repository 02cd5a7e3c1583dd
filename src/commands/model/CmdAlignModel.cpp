/*
 * Shifts the relief so that an edge or the middle of it meets the same place on the stock. The
 * command opens a pane whose choice buttons each carry an axis and a share; a click goes to
 * align(), which works out the shift from the current bounds and pushes it as one undo step. The
 * pane stays open between clicks, and closes on Done, on Escape, or when undo or redo leaves no
 * component.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/ReliefActions.h"
#include "forms/SideForm.h"
#include "forms/Widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

namespace {

/// Less than this is what rounding leaves of an earlier alignment.
constexpr double SmallestShift = 1e-9;

/// Moves all relief components together, and the selected vectors with them, to an edge or the middle of the stock.
class CmdAlignModel : public CadCommandEx {
public:
    CmdAlignModel() : CadCommandEx(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"AlignModel"}; }
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override { return doc->selectedCount() > 0; }

    // Nothing happens before the step, so the pane stays open through undo and redo; the check
    // comes afterwards, when the component count is settled.
    void beforeUndo() override {}
    void beforeRedo() override {}
    void afterUndo() override { closeIfModelIsGone(); }
    void afterRedo() override { closeIfModelIsGone(); }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    struct Choice {
        QString text;
        const char* objectName;
        /// The place along the axis, of both the model and the stock, that are brought together: from 0 to 1.
        double share;
    };

    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->artDoc()->componentCount() == 0)
            return Result::error(tr("No 3D components exist."));
        const QString question = tr("Do you want to align the selected vectors with the model?");
        // Answering no clears the selection, so the later moves find no vectors to take along.
        if (doc->selectedCount() > 0 && !VelmoraWindow::messageBoxQuestion({}, question, window))
            doc->clearSelection();
        runForm(makePane());
        return Result::done();
    }

    QWidget* makePane()
    {
        auto* pane = named<SideForm>("AlignModelPane", tr("Align Model"));
        addChoices(pane->addGroup(tr("Horizontal")), Qt::Horizontal,
                   {{tr("Left"), "left", 0.0}, {tr("Center"), "centerH", 0.5}, {tr("Right"), "right", 1.0}});
        // Shares grow with y, so Top is 1.0 and Bottom is 0.0.
        addChoices(pane->addGroup(tr("Vertical")), Qt::Vertical,
                   {{tr("Top"), "top", 1.0}, {tr("Center"), "centerV", 0.5}, {tr("Bottom"), "bottom", 0.0}});
        connect(pane->addButton(tr("Done"), "doneButton"), &QPushButton::clicked, this, &CadCommandEx::closeForm);
        return pane;
    }

    void addChoices(QGroupBox* group, Qt::Orientation axis, std::initializer_list<Choice> choices)
    {
        auto* row = new QHBoxLayout(group);
        for (const Choice& choice : choices) {
            auto* button = named<QPushButton>(choice.objectName, choice.text);
            // The share is copied, as the choices are gone by the time of a click.
            connect(button, &QPushButton::clicked, this, [this, axis, share = choice.share] { align(axis, share); });
            row->addWidget(button);
        }
    }

    void align(Qt::Orientation axis, double share)
    {
        const Bounds2d box = doc()->artDoc()->componentsBounds();
        // The distance from the model's place to the stock's. On stock 100 wide with a model from
        // 10 to 50, Left gives 0 - 10 = -10, Center 50 - 30 = 20 and Right 100 - 50 = 50.
        const double dx =
            axis == Qt::Horizontal ? doc()->width() * share - std::lerp(box.min.x, box.max.x, share) : 0.0;
        const double dy = axis == Qt::Vertical ? doc()->height() * share - std::lerp(box.min.y, box.max.y, share) : 0.0;
        // Without valid bounds, or with the model already in place, no undo step is pushed.
        if (box.IsValid() && std::hypot(dx, dy) > SmallestShift)
            doc()->pushUndo(transformModelAction(doc(), dx, dy));
    }

    void closeIfModelIsGone()
    {
        if (doc()->artDoc()->componentCount() == 0)
            closeForm();
    }
};

const RegisterCommand<CmdAlignModel> registration;

} // namespace
