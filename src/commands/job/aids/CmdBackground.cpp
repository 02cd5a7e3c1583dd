/*
 * Lets the user edit the background through a side form and by dragging in the view. Form signals
 * and drag moves write straight to the document, so the command holds no pending state of its own.
 * doRunCommand brackets it all: it takes the settings before the form opens and compares them with
 * the document's once the form's run is over.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "commands/job/aids/BackgroundForm.h"
#include "document/CADDoc.h"

#include <QPointer>

namespace {

// The settings are captured by value because the undo step outlives the run. The same function
// serves both directions, given the settings after or before.
DocumentFunction applying(const CADDoc::background_settings& background)
{
    return [background](CADDoc* doc) { doc->setBackground(background); };
}

/// Puts a picture behind the design to draw over. Edits take effect at once; however the run ends, they are kept and
/// become one undo step. Parameter: a picture to start with.
class CmdBackground final : public CadInteractiveCommand {
public:
    CmdBackground() : CadInteractiveCommand(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"BackgroundSetup"}; }

    bool onEnterPressed() override { return onEscapePressed(); }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        // Taken before the parameter's picture is loaded, so that undoing the step also removes
        // that picture.
        const CADDoc::background_settings before = doc->backgroundSettings();
        if (!context.parameters.isEmpty())
            loadPicture(CadCommandUtils::imageFromParameter(context.parameters.first()));

        runForm(createForm());

        // Edits that cancel out, such as a scale changed from 1 to 2 and back to 1, leave no undo
        // step.
        if (const CADDoc::background_settings after = doc->backgroundSettings(); after != before)
            doc->pushUndo(CreateUndoRedoDone("Edit Background", applying(after), applying(before)));
        return Result::done();
    }

    BackgroundForm* createForm()
    {
        auto* form = new BackgroundForm(doc());
        connect(form, &BackgroundForm::done, this, &CmdBackground::closeForm);
        connect(form, &BackgroundForm::updateParams, this, &CmdBackground::onUpdate);
        connect(form, &BackgroundForm::load, this, [this, form = QPointer(form)] {
            const QImage picture = CadCommandUtils::openImageFile(window());
            // The command may have been ended while the dialog was open.
            if (form && loadPicture(picture))
                form->updateWidgets();
        });
        // No dialog opens in this handler, so the plain pointer is enough, unlike in the load
        // handler above.
        connect(form, &BackgroundForm::clearImage, this, [this, form] {
            clearPicture();
            form->updateWidgets();
        });
        return form;
    }

    // A null picture never reaches the document, and the false result tells the load handler to
    // leave the fields alone.
    bool loadPicture(const QImage& picture) { return !picture.isNull() && doc()->loadBackgroundImage(picture); }

    // Only the image is emptied; position, scale, opacity and visibility are written back as they
    // were.
    void clearPicture()
    {
        CADDoc::background_settings background = doc()->backgroundSettings();
        background.image = {};
        doc()->setBackground(background);
    }

    void onUpdate(double scale, double opacity, bool show)
    {
        doc()->setBackgroundScale(scale);
        doc()->setBackgroundOpacity(opacity);
        doc()->setBackgroundVisible(show);
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        const QPointF grip = press.snap(SnapToSelection::Include);
        const QPointF start = doc()->backgroundSettings().position;
        // Each move is worked out from the start and not from the previous move, so errors do not
        // add up. With start (10, 10) and grip (3, 4), a pointer at (8, 4) puts the picture at
        // (15, 10).
        return make_drag_target(
            [this, grip, start](CADMouseEvent& event) { doc()->setBackgroundPosition(start + event.scenePos - grip); });
    }
};

const RegisterCommand<CmdBackground> registration;

} // namespace
