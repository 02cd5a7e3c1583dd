/*
 * Runs a form beside a frame around the selection and keeps both in step with the document. A run
 * makes the frame, has the derived class create its form, and fills both through loadData(), which
 * runs again after edits, drags and changes to the selected elements.
 */
#include "commands/design/transform/TransformCommand.h"

#include "document/CADDoc.h"
#include "forms/TransformForm.h"

Result TransformCommand::doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&)
{
    if (doc->selectedCount() == 0)
        return nothingSelected();

    m_bounds = std::make_unique<BoundsItem>(view());
    m_bounds->setCenter(doc->selectionCenter());
    TransformForm* form = createForm();
    loadData();

    connect(form, &TransformForm::done, this, &TransformCommand::closeForm);
    // The form is the context of these two connections, so they end with the form and not with the
    // command.
    connect(doc, &CADDoc::selectionChanged, form, [this] { closeForm(); });
    connect(doc, &CADDoc::selectedElementsChanged, form, [this] { loadData(); });
    runForm(form);
    return Result::done();
}

void TransformCommand::afterRun()
{
    m_bounds.reset();
}

void TransformCommand::loadData()
{
    // afterRun() leaves m_bounds null, so nothing may be touched here once the run is over.
    if (!isActive() || doc()->selectedCount() == 0)
        return;
    m_bounds->setRect(doc()->selectionBoundingRect());
    showBounds(m_bounds->rect());
    if (m_bounds->isVisible())
        setSnapPoints(m_bounds->anchorPoints());
}

void TransformCommand::apply(const UndoActionPtr& action)
{
    doc()->pushUndo(action);
    loadData();
}

DragTargetPtr TransformCommand::dragSelection(GeometryDrag::Edit edit)
{
    m_bounds->hide();
    clearSnapPoints();

    const auto drag = std::make_shared<GeometryDrag>(doc(), doc()->selectedElements(), std::move(edit));
    const auto showFrame = [this] {
        // The frame has to be visible before loadData(), which sets snap points for a visible
        // frame and leaves them cleared for a hidden one.
        m_bounds->show();
        loadData();
    };
    return make_drag_target([drag](CADMouseEvent& event) { drag->move(event); },
                            [drag, showFrame](CADMouseEvent& event) {
                                drag->end(event);
                                showFrame();
                            },
                            [drag, showFrame] {
                                drag->abort();
                                showFrame();
                            });
}
