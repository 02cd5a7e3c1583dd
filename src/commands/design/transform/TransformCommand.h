#pragma once

#include "commands/framework/CadInteractiveCommand.h"
#include "view/BoundsItem.h"
#include "view/GeometryDrag.h"

#include <memory>

class TransformForm;

/// The base of move, rotate and scale. It frames the selection with handles beside a form, keeps both true through
/// edits, undo and redo, and ends when the selection changes.
class TransformCommand : public CadInteractiveCommand {
    Q_OBJECT

public:
    TransformCommand() : CadInteractiveCommand(Mode::Edit) {}

    void beforeUndo() override { abandonDrag(); }
    void beforeRedo() override { abandonDrag(); }
    /// In the middle of a drag, a nudge would record shapes that are on their way.
    bool onNudge(const QPointF&) override { return isDragging(); }

protected:
    /// What a run without a selection returns.
    virtual Result nothingSelected() const = 0;
    /// bounds() exists already, with its centre mark in the middle of the selection.
    virtual TransformForm* createForm() = 0;
    /// Brings the form up to date with the selection's bounding rectangle.
    virtual void showBounds(const QRectF& rect) = 0;

    BoundsItem& bounds() const { return *m_bounds; }
    void loadData();
    /// Records the edit, which may be null, and shows what it made of the selection.
    void apply(const UndoActionPtr& action);
    /// A drag of the selection itself, during which the frame is hidden and does not attract the pointer.
    DragTargetPtr dragSelection(GeometryDrag::Edit edit);

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) final;
    void afterRun() final;

    // The view is not to change the selection.
    bool handleClick(CADMouseEvent&) final { return true; }
    bool handleOtherPress(CADMouseEvent&) final { return true; }

    std::unique_ptr<BoundsItem> m_bounds;
};
