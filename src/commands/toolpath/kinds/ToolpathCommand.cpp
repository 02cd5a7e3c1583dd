/*
 * Does what the toolpath commands have in common before a form opens. A first parameter is taken
 * as the uuid of a toolpath to edit; without one, vectors are picked and checked, and a new
 * toolpath with a fresh uuid goes to create(). The virtual create() and edit() do the rest, and
 * their result is returned as it is.
 */
#include "commands/toolpath/kinds/ToolpathCommand.h"

#include "app/VelmoraWindow.h"
#include "cad2d/Uuid.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathTypes.h"

#include <algorithm>

namespace {

bool isSelectable(const DocElementExPtr& element)
{
    return element->layer().visible && !element->layer().locked;
}

/// Only the bounding box is measured, so a square will do as the mark of a hole.
bool appearsRound(const DocElementExPtr& element)
{
    // Sides of 10 and 8 give 0.8 and pass, while 10 and 7 give 0.7 and fail.
    constexpr double leastSideRatio = 0.75;
    if (!isSelectable(element) || element->geometry()->polylineCount() != 1)
        return false;
    bool closed = false;
    const Bounds2d bounds = element->geometry()->polyline(0, closed).GetBounds();
    // The overload for a list returns its pair by value, so the bindings don't refer to expired
    // temporaries.
    const auto [shorter, longer] = std::minmax({bounds.Width(), bounds.Height()});
    // Testing for zero first rejects points and straight lines, and keeps the division from being
    // 0 / 0.
    return shorter > 0.0 && shorter / longer >= leastSideRatio;
}

} // namespace

std::vector<std::string> ToolpathCommand::commandNames() const
{
    // The result is dereferenced unchecked, so the type id in the traits has to be a known one.
    return {findToolpathType(m_traits.typeId)->commandName};
}

ToolpathManager& ToolpathCommand::manager() const
{
    return *doc()->toolpathManager();
}

Result ToolpathCommand::doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context)
{
    if (!context.parameters.isEmpty()) {
        const ToolpathPtr stored = manager().findToolpath(context.parameters.first());
        // A toolpath of another kind is reported like a missing one. The unchecked casts in the
        // subclasses rely on this test.
        return stored && stored->typeId() == m_traits.typeId ? edit(stored) : Result::error(m_traits.notFoundError);
    }

    ToolpathSelection selection;
    if (const Result picked = pickVectors(context, selection); !picked.isDone())
        return picked;
    const std::shared_ptr<IToolpath> toolpath = createToolpath(doc, m_traits.typeId, newUuidString());
    toolpath->setElementsAndLayers(selection);
    return create(toolpath);
}

Result ToolpathCommand::pickVectors(const CadCommandContext& context, ToolpathSelection& selection) const
{
    // With "shift" the current selection is taken as it is, without asking the user to pick.
    if (context.flag("shift")) {
        const bool closedOnly = m_traits.features == CadCommandUtils::Features::ClosedOnly;
        selection = doc()->getSelectedFeatures(closedOnly ? CADDoc::ClosedOnly::Yes : CADDoc::ClosedOnly::No);
    } else if (!CadCommandUtils::selectFeatures(window(), doc(), selection, m_traits.features) || wasEndedByManager()) {
        return Result::cancelled();
    }

    // Only elements are checked. A selection of nothing but layers passes without a look at what
    // is on them.
    if (!selection.elements.isEmpty())
        return checkElements(doc()->elementsByIds(selection.elements));
    return selection.layers.isEmpty() ? Result::error(m_traits.nothingPickedError) : Result::done();
}

Result ToolpathCommand::checkElements(const ElementList& elements) const
{
    // One suitable element is enough, and the unsuitable ones stay in the selection. An empty list
    // fails, as none_of is true for it.
    if (m_traits.needs == Needs::Selectable && std::ranges::none_of(elements, isSelectable))
        return Result::error(tr("No vectors selected."));
    if (m_traits.needs == Needs::Round && std::ranges::none_of(elements, appearsRound))
        return Result::error(tr("None of the selected vectors appeared to be round."));
    return Result::done();
}
