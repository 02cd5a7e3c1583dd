#include "cam2d/PocketRings.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "cam2d/Encloses.h"
#include "cam2d/RingChain.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"

namespace cam {
namespace {

constexpr double CleanDistance = 1.415; // units
constexpr double ThinningTolerance = 0.001;
constexpr double LinkStepovers = 1.5;
constexpr double ArcShareOfTolerance = 1.0 / 6.0;
/// Where the bands that two rings sweep just meet, rounding leaves seams this wide, in units.
constexpr double SeamWidth = 2.0;

/// One connected region of one offset.
struct node {
    void AddRing(const ClipperLib::Path& path);
    void DropEmptyHoleChains() { std::erase_if(holeChains, std::mem_fn(&RingChain::empty)); }
    void Link(const RingLinker& linker, std::vector<const node*>& output);

    ClipperLib::Paths rings; ///< where the next offset starts
    RingChain outerChain;
    std::vector<RingChain> holeChains;
    std::vector<node*> children; ///< the regions of the next offset
};

/// The ring that a path of an offset becomes; empty for a sliver that cleaning leaves with two points or fewer, which
/// is never cut.
ClipperLib::Path cleanedRing(const ClipperLib::Path& path)
{
    ClipperLib::Path cleaned;
    ClipperLib::CleanPolygon(path, cleaned, CleanDistance);
    if (cleaned.size() <= 2)
        cleaned.clear();
    return cleaned;
}

void node::AddRing(const ClipperLib::Path& path)
{
    ClipperLib::Path cleaned = cleanedRing(path);
    if (cleaned.empty())
        return;
    CPolyline2d ring = kr::FromClipperPath(cleaned, false);
    rings.push_back(std::move(cleaned));
    ring.Simplify(ThinningTolerance);
    ring.Close();
    if (ClipperLib::Orientation(path)) {
        ring.MakeCW();
        outerChain.push_back(std::move(ring));
    } else {
        ring.MakeCCW();
        holeChains.push_back({std::move(ring)});
    }
}

void appendHoleChains(node& region, std::vector<RingChain*>& chains)
{
    for (RingChain& chain : region.holeChains)
        chains.push_back(&chain);
}

/// Takes over what it can of the chains of its children, which are linked already; the rest go to the output.
void node::Link(const RingLinker& linker, std::vector<const node*>& output)
{
    std::vector<RingChain*> outers;
    std::vector<RingChain*> holes;
    if (children.empty()) {
        std::ranges::for_each(outerChain, StartAtStraightestVertex);
        for (RingChain& chain : holeChains)
            StartAtStraightestVertex(chain.front());
        appendHoleChains(*this, holes);
        linker.LinkFirstInto(outerChain, holes);
        DropEmptyHoleChains();
        return;
    }

    for (node* child : children) {
        outers.push_back(&child->outerChain);
        appendHoleChains(*child, holes);
    }
    linker.LinkFirstInto(outerChain, outers);
    for (RingChain& chain : holeChains)
        linker.LinkFirstInto(chain, holes);
    for (node* child : children) {
        child->DropEmptyHoleChains();
        if (!child->outerChain.empty() || !child->holeChains.empty())
            output.push_back(child);
    }
}

/// Sorts the contours of an offset into regions: each hole joins the smallest outer contour around it.
std::vector<ClipperLib::Paths> splitIntoRegions(ClipperLib::Paths contours)
{
    const auto holes = std::ranges::stable_partition(contours, ClipperLib::Orientation);
    std::vector<ClipperLib::Paths> regions;
    std::vector<Bounds2d> boxes;
    for (auto outer = contours.begin(); outer != holes.begin(); ++outer) {
        boxes.push_back(kr::PathBounds(*outer));
        regions.emplace_back().push_back(std::move(*outer));
    }

    const kr::BoxIndex index(boxes);
    for (ClipperLib::Path& hole : holes) {
        std::vector<int> owners = index.Containing(kr::FromIntPoint(hole.front()));
        if (owners.size() > 1)
            std::erase_if(owners, [&](int owner) { return !Encloses(regions[owner].front(), hole); });
        const auto owner = std::ranges::min_element(owners, {}, [&](int i) { return boxes[i].Area(); });
        if (owner != owners.end())
            regions[*owner].push_back(std::move(hole));
    }
    return regions;
}

/// All offsets of a pocket. The nodes lie in one list, as a fine stepover nests them too deep for recursion.
class OffsetTree {
public:
    OffsetTree(const ClipperLib::Paths& pocket, const RingSettings& settings) : settings(settings) { addNode(pocket); }

    /// False when cancelled.
    bool grow(const kr::progress& progress)
    {
        toolCentreArea = inset(nodes.front(), settings.radius);
        AddChildNodes(nodes.front(), toolCentreArea);
        // Rings further apart than a radius can leave a core standing, which one ring a radius further in clears.
        const bool lastPass = settings.radius > 0.0 && settings.stepover > settings.radius;
        // Rings more than a diameter apart leave ridges everywhere, as asked; closer ones only here and there.
        const bool leavesRemnants = lastPass && settings.stepover <= 2.0 * settings.radius;
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            if (progress.Killed())
                return false;
            ClipperLib::Paths next = inset(nodes[i], settings.stepover);
            if (next.empty() && lastPass)
                next = inset(nodes[i], settings.radius);
            if (leavesRemnants)
                addRemnantRings(nodes[i], next);
            AddChildNodes(nodes[i], std::move(next));
        }
        return true;
    }

    const std::vector<CPolyline2d>& RemnantRings() const { return remnantRings; }

    /// The nodes whose chains are paths of their own.
    std::vector<const node*> link()
    {
        const RingLinker linker(toolCentreArea, LinkStepovers * settings.stepover);
        std::vector<const node*> output;
        for (node* outermost : nodes.front().children) {
            if (outermost->outerChain.empty())
                continue;
            output.push_back(outermost);
            for (node* region : childrenFirst(outermost))
                region->Link(linker, output);
        }
        return output;
    }

private:
    node& addNode(const ClipperLib::Paths& region)
    {
        node& added = nodes.emplace_back();
        for (const ClipperLib::Path& path : region)
            added.AddRing(path);
        return added;
    }

    void AddChildNodes(node& parent, ClipperLib::Paths offset)
    {
        for (const ClipperLib::Paths& region : splitIntoRegions(std::move(offset)))
            parent.children.push_back(&addNode(region));
        parent.rings = {};
    }

    /// Between a ring and the next ones in, material can stand that neither reaches: a spike in a sharp corner, or the
    /// middle of a stretch too narrow for the next offset. There the cutter's centre may go, but it stays farther than
    /// a radius from both. Each such piece gets rings of its own, a radius apart; it lies inside the ring, so they keep
    /// clear of the walls.
    void addRemnantRings(const node& region, const ClipperLib::Paths& next)
    {
        const double radius = settings.radius * kr::UnitsPerMm;
        const kr::OffsetStyle rounded{.arcTolerance = arcTolerance()};
        // Only the rings that are cut reach anything: a sliver where the next offset pinches off is not one of them.
        // Each corner of the next rings costs the offset a loop that crosses its neighbours. Thinned to the tolerance,
        // they reach a little farther than they do, and only what is thinner than that can go unseen.
        ClipperLib::Paths thinned;
        for (const ClipperLib::Path& path : next) {
            if (const ClipperLib::Path ring = cleanedRing(path); !ring.empty())
                thinned.push_back(kr::ThinPath(ring, settings.tolerance * kr::UnitsPerMm));
        }
        const ClipperLib::Paths reached = kr::OffsetByUnits(thinned, radius, rounded);
        ClipperLib::Paths remnants = kr::Subtract(inset(region, settings.radius), reached, kr::NonZero);
        remnants = kr::OffsetByUnits(kr::OffsetByUnits(remnants, -SeamWidth, rounded), SeamWidth, rounded);
        while (!remnants.empty()) {
            for (const ClipperLib::Path& remnant : remnants) {
                CPolyline2d ring = kr::FromClipperPath(remnant);
                ring.Simplify(ThinningTolerance);
                ClipperLib::Orientation(remnant) ? ring.MakeCW() : ring.MakeCCW();
                remnantRings.push_back(std::move(ring));
            }
            remnants = kr::OffsetByUnits(remnants, -radius, rounded);
        }
    }

    double arcTolerance() const { return settings.tolerance * ArcShareOfTolerance * kr::UnitsPerMm; }

    ClipperLib::Paths inset(const node& region, double distance) const
    {
        // Holes on their own would be taken for outer contours.
        if (region.outerChain.empty())
            return {};
        return kr::OffsetByUnits(region.rings, -distance * kr::UnitsPerMm, {.arcTolerance = arcTolerance()});
    }

    static std::vector<node*> childrenFirst(node* top)
    {
        std::vector<node*> order;
        for (std::vector<node*> waiting{top}; !waiting.empty();) {
            order.push_back(waiting.back());
            waiting.pop_back();
            waiting.insert(waiting.end(), order.back()->children.begin(), order.back()->children.end());
        }
        std::ranges::reverse(order);
        return order;
    }

    const RingSettings& settings;
    std::deque<node> nodes; ///< the pocket itself first, which is never cut
    ClipperLib::Paths toolCentreArea;
    std::vector<CPolyline2d> remnantRings; ///< clockwise round the pieces, counter-clockwise round their holes
};

std::vector<CPolyline2d> EmitChains(const std::vector<const node*>& regions, bool reverse)
{
    std::vector<CPolyline2d> paths;
    for (const node* region : regions) {
        if (!region->outerChain.empty())
            paths.push_back(JoinRings(region->outerChain, reverse));
        for (const RingChain& chain : region->holeChains)
            paths.push_back(JoinRings(chain, reverse));
    }
    return paths;
}

} // namespace

std::vector<CPolyline2d> PocketRings(const ClipperLib::Paths& pocket, const RingSettings& settings,
                                     const kr::progress& progress)
{
    OffsetTree tree(pocket, settings);
    if (!tree.grow(progress))
        return {};
    std::vector<CPolyline2d> paths = EmitChains(tree.link(), settings.reverse);
    for (CPolyline2d ring : tree.RemnantRings()) {
        if (settings.reverse)
            ring.Reverse();
        paths.push_back(std::move(ring));
    }
    return paths;
}

} // namespace cam
