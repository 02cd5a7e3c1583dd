/*
 * Builds undoable changes of group and layer from plain lists of memberships. Each action gets one
 * list for the state after it and one for the state before, and the same function assigns either
 * of them. No element changes until the action runs.
 */
#include "editing/Grouping.h"

#include "cad2d/Uuid.h"
#include "document/CADDoc.h"

#include <algorithm>

namespace {

struct Membership {
    DocElementExPtr element;
    QList<QString> groups;
    QString layerId;
};

std::vector<Membership> membershipsOf(const ElementList& elements)
{
    std::vector<Membership> memberships;
    for (const DocElementExPtr& element : elements)
        memberships.push_back({element, element->groups(), element->layerId()});
    return memberships;
}

DocumentFunction assigning(std::vector<Membership> memberships)
{
    return [memberships = std::move(memberships)](CADDoc* doc) {
        // Selecting anew takes in the groups as they then are, and spares the listeners a signal for each element.
        const ElementList selection = doc->selectedElements();
        doc->clearSelection();
        for (const auto& [element, groups, layerId] : memberships) {
            element->setGroups(groups);
            // The layer is kept by id and looked up when the action runs. An element already on it
            // is left alone.
            if (element->layerId() != layerId)
                element->setLayer(doc->layerOrActive(layerId));
        }
        doc->setSelection(selection);
        doc->markNeedsSave();
    };
}

} // namespace

bool canGroup(const ElementList& elements)
{
    return elements.size() >= 2 && std::ranges::any_of(elements, [&](const DocElementExPtr& element) {
               // An ungrouped first element answers true at once, so topGroupId() is asked of
               // grouped elements only.
               return !isGrouped(element) || topGroupId(element) != topGroupId(elements.first());
           });
}

UndoActionPtr groupElements(const ElementList& elements)
{
    if (!canGroup(elements))
        return nullptr;

    const QString groupId = newUuidString();
    std::vector<Membership> grouped = membershipsOf(elements);
    for (Membership& membership : grouped) {
        // The last group in the list is the outermost: an element in [A] becomes [A, G], and
        // ungrouping gives [A] again.
        membership.groups.append(groupId);
        membership.layerId = elements.first()->layerId();
    }
    // The elements are still unchanged here, so reading their memberships again gives the state to
    // undo to.
    return CreateUndoRedo("Group Selected", assigning(std::move(grouped)), assigning(membershipsOf(elements)));
}

UndoActionPtr ungroupElements(const ElementList& elements)
{
    std::vector<Membership> ungrouped = membershipsOf(elements);
    for (Membership& membership : ungrouped)
        membership.groups = withoutLastGroup(membership.groups);
    return CreateUndoRedo("Ungroup Selected", assigning(std::move(ungrouped)), assigning(membershipsOf(elements)));
}
