/*
 * Turns closed contours into ring paths, one ordered group for each pocket that yields any.
 * `Calculate` screens the stepover and hands over to `clearPockets`, which merges overlapping
 * outlines, sorts them by nesting into pockets with islands, and fills each pocket with rings.
 * Paths are ordered within their pocket first, because the ordering of the groups then depends on
 * where each group starts and ends. Groups gather in a local list and reach `results` only at the
 * end, so a cancelled run leaves earlier results as they were.
 */
#include "cam2d/OffsetPocket.h"

#include <deque>

#include <fmt/format.h>

#include "cam2d/OrderPaths.h"
#include "cam2d/PocketRings.h"
#include "cam2d/Stepover.h"
#include "foundation/Log.h"
#include "geometry/Booleans.h"
#include "geometry/Regions.h"

namespace cam {
namespace {

/// The outer contour of a pocket, followed by its islands.
ClipperLib::Paths PocketPaths(const ClipperLib::PolyNode& pocket)
{
    ClipperLib::Paths paths{pocket.Contour};
    kr::OrientPath(paths.back(), false);
    for (const ClipperLib::PolyNode* island : pocket.Childs) {
        paths.push_back(island->Contour);
        kr::OrientPath(paths.back(), true);
    }
    return paths;
}

/// What lies inside an odd number of outlines. Pockets inside islands are pockets of their own, and come last.
std::vector<ClipperLib::Paths> findPockets(const std::vector<CPolyline>& outlines)
{
    ClipperLib::Paths paths;
    for (const CPolyline& outline : outlines)
        paths.push_back(kr::ToClipperPath(outline));
    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(paths, tree);

    std::vector<ClipperLib::Paths> pockets;
    std::deque<const ClipperLib::PolyNode*> waiting(tree.Childs.begin(), tree.Childs.end());
    while (!waiting.empty()) {
        // Taking from the back while adding nested pockets at the front puts every outer level
        // before the next one. With A and B at the top and C inside an island of A, the order is
        // B, A, C. The reference is to the tree node, so it outlives the `pop_back`.
        const ClipperLib::PolyNode& pocket = *waiting.back();
        waiting.pop_back();
        pockets.push_back(PocketPaths(pocket));
        for (const ClipperLib::PolyNode* island : pocket.Childs) {
            if (island->Childs.empty())
                continue;
            kr::LogInfo(fmt::format("Island with {} pockets", island->ChildCount()));
            waiting.insert(waiting.begin(), island->Childs.begin(), island->Childs.end());
        }
    }
    return pockets;
}

} // namespace

bool OffsetPocket::Calculate()
{
    done = false;
    const bool cleared = IsUsableStepover(stepover) && clearPockets();
    // Set after a failed or cancelled run too: it tells that the calculation has ended, and only
    // the return value tells whether it succeeded.
    done = true;
    return cleared;
}

bool OffsetPocket::clearPockets()
{
    progress->Split(3);
    std::vector<CPolyline> outlines(contours.begin(), contours.end());
    MergeOverlapping(outlines, progress->Child(0));
    if (progress->Killed())
        return false;
    const std::vector<ClipperLib::Paths> pockets = findPockets(outlines);
    progress->Child(1)->Done();

    const RingSettings settings{radius, stepover, tolerance, !conventional};
    const auto clearing = progress->Child(2);
    clearing->Begin(static_cast<int>(pockets.size()));
    std::vector<std::vector<CPolyline2d>> groups;
    for (const ClipperLib::Paths& pocket : pockets) {
        std::vector<CPolyline2d> paths = PocketRings(pocket, settings, *clearing);
        OrderPaths2dKeepDirection(paths);
        if (!paths.empty())
            groups.push_back(std::move(paths));
        if (!clearing->Step())
            return false;
    }

    OrderPathGroups2d(groups);
    // Appends, so a second calculation on the same object adds to the groups of the first.
    results.insert(results.end(), std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
    progress->Finish();
    return true;
}

} // namespace cam
