/*
 * Reorders paths, or whole groups of paths, by giving a `SimpleLinker` nothing but their start and
 * end points and then moving the items into the order it returns. All the public functions end in
 * `reorder`; those for groups go through `reorderGroups`, which first removes what has no ends.
 */
#include "cam2d/OrderPaths.h"

#include "cam2d/SimpleLinker.h"

#include <algorithm>

namespace cam {

namespace {

template <class Polyline>
SimpleLinker::Element endsOf(const Polyline& path)
{
    // An empty path has no first or last point to read, so a default element stands in for it.
    if (path.IsEmpty())
        return {};
    return {path.First().XY(), path.Last().XY()};
}

template <class Polyline>
SimpleLinker::Element endsOf(const std::vector<Polyline>& group)
{
    // A group is entered where its first path starts and left where its last path ends. It must
    // not be empty.
    return {endsOf(group.front()).start, endsOf(group.back()).end};
}

/// Rewrites a list of paths or of groups in the linker's order.
template <class Item>
void reorder(std::vector<Item>& items, bool allowReverse = false)
{
    SimpleLinker linker;
    linker.allowReverse = allowReverse;
    for (int index = 0; index < std::ssize(items); ++index)
        linker.elements.emplace_back(endsOf(items[index])).index = index;
    linker.calculate();

    std::vector<Item> ordered;
    ordered.reserve(items.size());
    for (const SimpleLinker::Element& element : linker.elements) {
        // The index leads from an element back to its item. Each may turn up only once, since the
        // item is moved out here.
        Item& item = ordered.emplace_back(std::move(items[element.index]));
        // Groups are ordered without reversal: this would turn round the order of their paths, but
        // not the paths themselves.
        if (element.reversed)
            std::reverse(item.begin(), item.end());
    }
    items = std::move(ordered);
}

template <class Group>
void reorderGroups(std::vector<Group>& groups)
{
    std::erase_if(groups, [](const Group& group) { return group.empty(); });
    reorder(groups);
}

} // namespace

void OrderPaths(std::vector<CPolyline>& paths)
{
    if (paths.size() < 2)
        return;
    std::erase_if(paths, [](const CPolyline& path) { return path.IsEmpty(); });
    reorder(paths);
}

void OrderPaths2d(std::vector<CPolyline2d>& paths, bool allowReverse)
{
    reorder(paths, allowReverse);
}

void OrderPaths2dKeepDirection(std::vector<CPolyline2d>& paths)
{
    OrderPaths2d(paths, false);
}

void OrderPaths2dAllowReverse(std::vector<CPolyline2d>& paths)
{
    OrderPaths2d(paths, true);
}

void OrderPathGroups(std::vector<std::vector<CPolyline>>& groups)
{
    reorderGroups(groups);
}

void OrderPathGroups2d(std::vector<std::vector<CPolyline2d>>& groups)
{
    reorderGroups(groups);
}

} // namespace cam
