/*
 * Builds the design edits that commands share, and reads outlines and pictures for them. The
 * functions that return undo actions leave it to the caller to apply and record them.
 * createElement() goes one step further and applies its action at once, but recording it is still
 * up to the caller.
 */
#include "commands/framework/CadCommandUtils.h"

#include "document/CADDoc.h"
#include "document/ToolpathActions.h"
#include "elements/NewElements.h"
#include "toolpaths/ToolpathManager.h"

namespace CadCommandUtils {

CreatedElement createElement(CADDoc* doc, const ElementGeometryPtr& geometry, const QString& id)
{
    const DocElementExPtr element = makeElement(id.isEmpty() ? newUuid() : id, geometry);
    element->setLayer(doc->activeLayer());
    // The selection has to be read before redo() replaces it, because undo brings this one back.
    const UndoActionPtr action = createNewElementAction(element, doc->selectedElements());
    action->redo(doc);
    return {element, action};
}

DocElementExPtr newElement(const Layer& layer, const ElementGeometryPtr& geometry)
{
    const DocElementExPtr element = makeElement(newUuid(), geometry);
    element->setLayer(layer);
    return element;
}

UndoActionPtr createNewElementAction(const DocElementExPtr& element, const ElementList& previousSelection)
{
    // Both directions capture the same element, so a redo brings it back with its id unchanged.
    return CreateUndoRedo(
        "New Element",
        [element](CADDoc* doc) {
            doc->addElement(element);
            doc->setSelection({element});
        },
        [element, previousSelection](CADDoc* doc) {
            doc->removeElements({element});
            doc->setSelection(previousSelection);
        });
}

UndoActionPtr addElements(const ElementList& elements)
{
    return CreateUndoRedo(
        "New Elements",
        [elements](CADDoc* doc) {
            // The layer is read on each redo, not when the action is made, so the elements go to
            // the layer that is active at that moment.
            for (const DocElementExPtr& element : elements)
                element->setLayer(doc->activeLayer());
            doc->addElements(elements);
        },
        [elements](CADDoc* doc) { doc->removeElements(elements); });
}

QList<UndoActionPtr> replaceElementActions(CADDoc* doc, const DocElementExPtr& element, const ElementList& replacements,
                                           SelectionChange selection)
{
    // Looked up before any step is applied, while the toolpaths still refer to the element by its
    // id.
    const ToolpathList toolpaths = toolpathsUsingElement(doc->toolpathManager()->allToolpaths(), element->id());
    QList<UndoActionPtr> actions = {
        DocActions::deleteElement(element, doc),
        DocActions::addElements(doc, replacements, selection),
        DocActions::addElementsToToolpaths(replacements, toolpaths),
    };
    // Null entries are dropped, so that a caller can run redo() on each step unchecked, as
    // convertToCurves() does.
    actions.removeAll(nullptr);
    return actions;
}

void selectedClosedPolylines(const CADDoc* doc, std::vector<CPolyline2d>& polylines)
{
    for (const DocElementExPtr& element : doc->selectedElements()) {
        const ElementGeometryPtr geometry = element->geometry();
        for (int index = 0; index < geometry->polylineCount(); ++index) {
            bool closed = false;
            CPolyline2d polyline = geometry->polyline(index, closed);
            // Decided for each outline: an element with one closed and one open outline
            // contributes only the first.
            if (closed)
                polylines.push_back(std::move(polyline));
        }
    }
}

QImage imageFromParameter(const QString& parameter)
{
    const QImage file(parameter);
    // The text is tried as a path first and decoded only if no picture loads from there.
    // fromBase64() skips invalid characters instead of failing, so it is fromData() that returns a
    // null image for unusable text.
    return file.isNull() ? QImage::fromData(QByteArray::fromBase64(parameter.toUtf8())) : file;
}

} // namespace CadCommandUtils
