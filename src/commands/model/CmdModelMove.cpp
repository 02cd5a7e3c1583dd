/*
 * Puts a frame on a relief component and opens a form that shifts the selected vectors to a typed
 * position. The keys M, S and R switch the frame's mode while the form runs. The form shows where
 * the chosen anchor of the selection lies, and is loaded again from the document after each move
 * or change of anchor.
 */
#include "commands/framework/CadCommandEx.h"
#include "commands/model/frames/TransformRectModel.h"
#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "forms/KeyInterceptor.h"
#include "forms/MoveForm.h"
#include "relief/Component.h"
#include "relief/vlArtDoc.h"

#include <QKeyEvent>

namespace {

/// False for a key that stands for no mode.
bool chooseMode(DragRect& frame, int key)
{
    switch (key) {
    case Qt::Key_M:
        frame.setMode(DragRect::Mode::Move);
        return true;
    case Qt::Key_S:
        frame.setMode(DragRect::Mode::Scale);
        return true;
    case Qt::Key_R:
        frame.setMode(DragRect::Mode::Rotate);
        return true;
    default:
        return false;
    }
}

/// Puts a frame on the first relief component, beside the form that positions the selected vectors.
class CmdModelMove : public CadCommandEx {
public:
    CmdModelMove() : CadCommandEx(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"ModelMove"}; }

    void beforeUndo() override {}
    void beforeRedo() override {}

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        // Without a component there is nothing to frame, and the command ends with no message.
        const art::ComponentPtr component = doc->artDoc()->component(0);
        if (!component)
            return Result::done();

        // The frame and the key handler are locals, so they last until runForm() returns. The
        // handler is declared later and so destroyed first, and can't call into a frame that is
        // gone.
        TransformRectModel frame(view(), QString::fromStdString(component->id()));
        frame.setMode(DragRect::Mode::Rotate);

        auto* form = new MoveForm(doc);
        const KeyInterceptor keys(nullptr,
                                  [&frame](const QKeyEvent* event) { return chooseMode(frame, event->key()); });
        connect(form, &MoveForm::anchorChanged, this, [this, form] { loadData(*form); });
        connect(form, &MoveForm::apply, this, [this, form] { moveSelection(*form); });
        connect(form, &MoveForm::done, this, &CadCommandEx::closeForm);
        form->loadValues(anchorPoint(*form));
        runForm(form);
        return Result::done();
    }

    QPointF anchorPoint(const MoveForm& form) const
    {
        return rectAnchorPoint(doc()->selectionBoundingRect(), form.anchor());
    }

    void loadData(MoveForm& form)
    {
        // An empty selection has no anchor to show, so the form closes.
        if (doc()->selectedCount() > 0)
            form.loadValues(anchorPoint(form));
        else
            closeForm();
    }

    void moveSelection(MoveForm& form)
    {
        // The form holds a target but the action takes a shift: with the anchor at (10, 20) and
        // (15, 20) typed, the selection moves by (5, 0).
        doc()->pushUndo(DocActions::nudgeSelected(doc(), form.position() - anchorPoint(form)));
        loadData(form);
    }
};

const RegisterCommand<CmdModelMove> registration;

} // namespace
