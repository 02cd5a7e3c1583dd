/*
 * Builds undoable edits that exchange the geometry pointers of elements. Most makers pair each
 * element with its present and its new geometry in changesTo() and pass the list to swapAction(),
 * whose redo sets one side and whose undo sets the other. Breaking one element into several has an
 * action of its own, because it also adds and removes elements. The present geometry is read when
 * the maker is called, so an element that is reshaped between that and the first run would lose
 * the later shape on undo.
 */
#include "document/GeometryActions.h"

#include "document/CADDoc.h"
#include "elements/NewElements.h"

namespace {

using GeometryChanges = std::vector<GeometryChange>;

constexpr char ChangeGeometryName[] = "Change Geometry";
constexpr char ReplaceGeometryName[] = "Replace Geometry";

UndoActionPtr swapAction(const QString& name, GeometryChanges list)
{
    // Both functions, and any copies made of them, share this one constant list.
    const auto changes = std::make_shared<const GeometryChanges>(std::move(list));
    return CreateUndoRedo(
        name,
        [changes] {
            for (const GeometryChange& change : *changes)
                change.element->setGeometry(change.newGeometry);
        },
        [changes] {
            for (const GeometryChange& change : *changes)
                change.element->setGeometry(change.oldGeometry);
        });
}

bool pairUp(const ElementList& elements, const std::vector<ElementGeometryPtr>& geometries)
{
    // std::ssize gives a signed count, so that it compares cleanly with the signed size of the Qt
    // list.
    return elements.size() == std::ssize(geometries);
}

/// From each element's present geometry to the one at its position.
GeometryChanges changesTo(const ElementList& elements, const std::vector<ElementGeometryPtr>& geometries)
{
    GeometryChanges changes;
    // Reads geometries by the element's position, so the callers must have made sure that the
    // counts agree.
    for (qsizetype i = 0; i < elements.size(); ++i)
        changes.push_back({elements[i], elements[i]->geometry(), geometries[i]});
    return changes;
}

} // namespace

UndoActionPtr createReplaceGeometryAction(std::vector<GeometryChange> changes)
{
    return swapAction(ChangeGeometryName, std::move(changes));
}

UndoActionPtr createReplaceGeometryAction(const ElementList& elements, const GeometryFunction& function)
{
    std::vector<ElementGeometryPtr> geometries;
    // The results are stored instead of the function, so each redo sets the very same geometry
    // objects and nothing the function refers to has to outlive this call.
    for (const DocElementExPtr& element : elements)
        geometries.push_back(function(element->geometry()));
    return createReplaceGeometryAction(elements, geometries);
}

UndoActionPtr createReplaceGeometryAction(const ElementList& elements,
                                          const std::vector<ElementGeometryPtr>& geometries)
{
    if (!pairUp(elements, geometries))
        return nullptr;
    return createReplaceGeometryAction(changesTo(elements, geometries));
}

UndoActionPtr createReplaceGeometryAction(const DocElementExPtr& element, const ElementGeometryPtr& geometry)
{
    return createReplaceGeometryAction(changesTo({element}, {geometry}));
}

UndoActionPtr createReplaceGeometryAction(const DocElementExPtr& element,
                                          const std::vector<ElementGeometryPtr>& geometries)
{
    if (geometries.empty())
        return nullptr;
    // A single geometry adds no elements, so the plain exchange is enough.
    if (geometries.size() == 1)
        return createReplaceGeometryAction(element, geometries.front());

    // The new elements are made once, here, so undo can remove and redo can add the same objects.
    // Of three geometries, the first goes to the element itself and the other two become pieces.
    const ElementList pieces = makeElements({geometries.begin() + 1, geometries.end()});
    return CreateUndoRedo(
        ChangeGeometryName,
        [element, pieces, first = geometries.front()](CADDoc* doc) {
            element->setGeometry(first);
            doc->addElements(pieces);
        },
        [element, pieces, whole = element->geometry()](CADDoc* doc) {
            element->setGeometry(whole);
            doc->removeElements(pieces);
        });
}

namespace DocActions {

UndoActionPtr replaceGeometry(const ElementList& elements, const std::vector<ElementGeometryPtr>& newGeometries)
{
    if (elements.isEmpty() || !pairUp(elements, newGeometries))
        return nullptr;
    return swapAction(ReplaceGeometryName, changesTo(elements, newGeometries));
}

UndoActionPtr alreadyReplacedGeometry(const ElementList& elements, const std::vector<ElementGeometryPtr>& oldGeometries)
{
    if (elements.isEmpty() || !pairUp(elements, oldGeometries))
        return nullptr;
    // changesTo() takes the elements' present geometry for the old one, but here it is the new
    // one, so the sides are swapped. After a drag from A to B the list first says B to A, and then
    // A to B; the first redo sets B once more, which changes nothing.
    GeometryChanges changes = changesTo(elements, oldGeometries);
    for (GeometryChange& change : changes)
        std::swap(change.oldGeometry, change.newGeometry);
    return swapAction(ReplaceGeometryName, std::move(changes));
}

UndoActionPtr nudgeSelected(const CADDoc* doc, const QPointF& offset)
{
    if (doc->selectedCount() == 0)
        return nullptr;
    // Capturing the offset by reference is enough, because the function is called before this
    // statement ends.
    return createReplaceGeometryAction(
        doc->selectedElements(), [&](const ElementGeometryPtr& geometry) { return geometry->translated(offset); });
}

} // namespace DocActions
