// How the waterline operation joins contours into stacks, and in which order it cuts those.

#include "operations/krOpWaterline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "machining/CTool.h"
#include "operations/DropContext.h"
#include "operations/MoveLinker.h"
#include "operations/TimingLine.h"

namespace {

// In stepdowns: the clearance given to the linker, 3 mm for a stepdown of 2 mm.
constexpr double ClearanceInStepdowns = 1.5;
// A bound for OrderStacks(), whose passes need not settle by themselves.
constexpr int MostOrderingPasses = 300;

} // namespace

// Fills in the link from each contour to the one below it. Without depthFirst no link is made, and
// every contour stays in its layer as the top of a stack.
void krOpWaterline::LinkByDepth(std::vector<layer_t>& layers, const cam::DropContext& context,
                                kr::progress& progress) const
{
    const kr::Stopwatch stopwatch;
    if (depthFirst) {
        const double radius = tool->GetDiameterMM() / 2.0;
        for (layer_t& layer : layers) {
            for (const auto& profile : layer.profiles) {
                profile->box = profile->path.GetBounds();
                profile->box.ExpandXY(radius);
                // The simplified copy serves only to compare levels; the path keeps its points for
                // cutting.
                profile->outline = profile->path;
                profile->outline.Simplify(context.tolerance);
            }
        }
        const int deepest = static_cast<int>(layers.size()) - 1;
        progress.Begin(std::max(deepest, 0));
        // Has to run from the bottom up. A contour that is taken leaves its layer's list, so going
        // down it would be gone before it could take one from the next level itself. Going up, it
        // already carries its whole chain.
        for (int lower = deepest; lower > 0 && progress.Step(); --lower)
            LinkLayers(layers[lower], layers[lower - 1], radius);
    }
    PrintTimingLine("Waterline Depth Link", stopwatch);
    progress.Finish();
}

/// Hangs under each upper contour the lower one that keeps closest to it, if any stays within the tool's radius.
void krOpWaterline::LinkLayers(layer_t& lower, layer_t& upper, double radius)
{
    const kr::Stopwatch stopwatch;
    for (const auto& above : upper.profiles) {
        double lowestCost = std::numeric_limits<double>::infinity();
        for (const auto& candidate : lower.profiles) {
            // A cheap test ahead of the costly distance. Both boxes are widened by the radius, so
            // contours within reach of each other pass it.
            if (!candidate->box.OverlapsXY(above->box))
                continue;
            const double gap = candidate->outline.MaxDistanceXY(above->outline, radius);
            // Weighs the gap by the shorter of the two lengths. Under a contour 100 long, one of
            // length 100 at gap 1 costs 100, and one of length 20 at gap 2 costs 40 and wins.
            const double cost = std::min(above->path.LengthXY(), candidate->path.LengthXY()) * gap;
            if (gap < radius && cost < lowestCost) {
                lowestCost = cost;
                above->below = candidate;
            }
        }
        // A lower contour can hang under one upper contour only, so those earlier in the list
        // choose first. If none was found the link is null and nothing is erased.
        std::erase(lower.profiles, above->below);
    }
    PrintTimingLine("Depth Link Layer", stopwatch);
}

void krOpWaterline::CutStacks(std::vector<layer_t>& layers, const cam::DropContext& context, kr::progress& progress)
{
    MoveLinker linker;
    linker.AddLinkMethod(fullRetractsOnly ? std::make_shared<NoLinker>()
                                          : MakeClearanceLinker(context, ClearanceInStepdowns * stepdown.ToMM()));

    progress.Begin(static_cast<int>(layers.size()));
    // By now each layer lists only contours that no higher one has taken, so each starts a stack.
    // A stack is cut down to its end before the next layer's stacks begin.
    for (layer_t& layer : layers) {
        if (progress.Killed())
            return;
        std::vector<stack_t> stacks;
        for (const auto& profile : layer.profiles) {
            // Starts afresh, so that no link is made between two stacks; they are still to be put
            // in order.
            linker.Reset();
            AddProfileChain(*profile, linker, context);
            // Read after AddProfileChain(), which has simplified the path by then.
            const CPolyline& outline = profile->path;
            stacks.push_back({{}, outline, kr::ToClipperPaths(outline), outline.GetBounds()});
            linker.GetMoves(stacks.back().moves);
        }
        OrderStacks(stacks, progress);
        for (const stack_t& stack : stacks)
            moves.insert(moves.end(), stack.moves.begin(), stack.moves.end());
        progress.Step();
    }
    progress.Finish();
}

void krOpWaterline::AddProfileChain(profile_t& top, MoveLinker& linker, const cam::DropContext& context)
{
    for (profile_t* profile = &top; profile; profile = profile->below.get()) {
        profile->path.Simplify(context.SimplifyTolerance());
        // A path of one point has nothing to cut, but the chain goes on below it.
        if (profile->path.Size() > 1)
            linker.AddPath(profile->path);
        profile->path.Simplify(context.tolerance);
    }
}

// Sorts by the plain relation first, then repeats passes that pull forward any stack due before an
// earlier one, until a pass changes nothing, the limit is reached or the run is killed.
void krOpWaterline::OrderStacks(std::vector<stack_t>& stacks, const kr::progress& progress)
{
    std::ranges::stable_sort(
        stacks, [](const stack_t& a, const stack_t& b) { return StackBefore(a, b, Containment::Ignored); });

    // With containment the relation is no longer an order that could be sorted by.
    bool changed = true;
    for (int pass = 0; changed && pass < MostOrderingPasses; ++pass) {
        changed = false;
        for (auto place = stacks.begin(); place != stacks.end() && !progress.Killed(); ++place) {
            for (auto later = place + 1; later != stacks.end(); ++later) {
                if (!StackBefore(*place, *later, Containment::InnerFirst)) {
                    // Puts the later stack here and shifts those between back by one in unchanged
                    // order: A B C with C due first becomes C A B.
                    std::rotate(place, later, later + 1);
                    changed = true;
                }
            }
        }
    }
}

/// Higher before lower, open before closed, inner before outer, small before large, and then from the left.
bool krOpWaterline::StackBefore(const stack_t& a, const stack_t& b, Containment containment)
{
    if (a.outline.First().z != b.outline.First().z)
        return a.outline.First().z > b.outline.First().z;
    if (a.outline.IsClosed() != b.outline.IsClosed())
        return b.outline.IsClosed();
    // True unless a alone contains b. Two contours whose boxes overlap without either containing
    // the other give true whichever way they are asked, so they keep the order they have.
    if (a.outline.IsClosed() && containment == Containment::InnerFirst && a.box.OverlapsXY(b.box))
        return !kr::Contains(a.paths, b.paths) || kr::Contains(b.paths, a.paths);

    const auto rank = [](const stack_t& stack) {
        // The sign of an area depends only on the direction of the path, so it is dropped.
        return std::tuple(std::abs(kr::PathsArea(stack.paths)), stack.box.min.x, stack.box.min.y);
    };
    return rank(a) < rank(b);
}
