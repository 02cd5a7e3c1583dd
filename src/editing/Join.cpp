/*
 * Joins open paths by growing copies of their outlines, called strands, and leaves the elements
 * alone until an action is applied. Each pass indexes the free ends in a grid and lets a strand
 * absorb later ones. Passes repeat at one tolerance until nothing more joins, then go on with the
 * next wider one. Strands that were absorbed end as deletions and those that grew as replaced
 * geometry, in a single undo step.
 */
#include "editing/Join.h"

#include "document/DocActions.h"
#include "elements/PathGeometry.h"
#include "geometry/PointGrid.h"

#include <algorithm>
#include <array>

namespace {

// With ends 0.02 and 0.07 away from the same end, the 0.025 step joins the nearer one before the
// farther one can compete.
constexpr std::array ToleranceLadder{0.01, 0.025, 0.05, JoinTolerance};
constexpr int MostPasses = 50;
/// Keeps the look-up from missing an end that the rounding of path::canJoin would accept.
constexpr double LookUpSlack = 1.001;

/// An element's outline while it grows.
struct Strand {
    DocElementExPtr element;
    path outline;
    GeometryTabs tabs;
    bool changed = false;
    // Absorbed strands stay in the list, because the grid refers to strands by index.
    bool absorbed = false;

    bool hasFreeEnds() const { return !absorbed && !outline.isClosed(); }
};

using Strands = std::vector<Strand>;

Strands strandsOf(const ElementList& elements)
{
    Strands strands;
    for (const DocElementExPtr& element : elements)
        strands.push_back({element, element->geometry()->firstPath(), element->geometry()->tabs()});
    return strands;
}

/// Where the strands end. Valid for those that have not grown since it was made.
class EndIndex {
public:
    EndIndex(const Strands& strands, double tolerance)
        : m_strands(strands), m_tolerance(tolerance), m_grid(tolerance * LookUpSlack)
    {
        for (int i = 0; i < std::ssize(strands); ++i) {
            // Closed and absorbed strands are left out of the grid, so they are never offered as
            // partners.
            if (!strands[i].hasFreeEnds())
                continue;
            for (const Point2d& end : endsOf(strands[i].outline))
                m_grid.Add(end, i);
        }
    }

    /// The first strand beyond the index `after` that the outline can be joined to.
    std::optional<int> partnerOf(const path& outline, int after) const
    {
        std::optional<int> first;
        for (const Point2d& end : endsOf(outline)) {
            for (const int i : m_grid.Near(end)) {
                // The grid may return the strands in any order, so the lowest index beyond `after`
                // is picked out here.
                const bool earlier = i > after && (!first || i < *first);
                // An absorption since the index was made shows here, because the strands are held
                // by reference.
                if (earlier && !m_strands[i].absorbed && outline.canJoin(m_strands[i].outline, m_tolerance))
                    first = i;
            }
        }
        return first;
    }

private:
    /// In single precision, as paths match their ends.
    static std::array<Point2d, 2> endsOf(const path& outline)
    {
        const auto rounded = [](const Point2d& p) { return Point2d(static_cast<float>(p.x), static_cast<float>(p.y)); };
        return {rounded(outline.startPoint()), rounded(outline.endPoint())};
    }

    // The list must outlive this index and keep its order.
    const Strands& m_strands;
    double m_tolerance;
    kr::PointGrid m_grid;
};

void absorb(Strand& strand, Strand& other, double tolerance)
{
    // The tolerance must be the one that partnerOf() tested with, so that join() accepts the same
    // pair of ends.
    strand.outline.join(other.outline, tolerance);
    strand.tabs.insert(strand.tabs.end(), other.tabs.begin(), other.tabs.end());
    strand.changed = true;
    other.absorbed = true;
    other.outline.clear();
}

/// Lets each strand absorb the later ones that it meets, in their order. False when none did.
bool joinPass(Strands& strands, double tolerance)
{
    const EndIndex ends(strands, tolerance);
    bool joined = false;
    for (int i = 0; i < std::ssize(strands); ++i) {
        Strand& strand = strands[i];
        if (!strand.hasFreeEnds())
            continue;
        // The search goes on with the new ends, but only beyond the strand just absorbed. If
        // strand 0 meets 2, and the far end of 2 meets 1, then 1 has to wait for the next pass,
        // which makes a new index.
        for (auto next = ends.partnerOf(strand.outline, i); next; next = ends.partnerOf(strand.outline, *next)) {
            absorb(strand, strands[*next], tolerance);
            strand.outline.closeIfEndsMeet(tolerance);
            joined = true;
        }
        // Closing alone does not count as joined: it creates no new free end, so it gives no
        // reason for another pass.
        if (strand.outline.closeIfEndsMeet(tolerance))
            strand.changed = true;
    }
    return joined;
}

void joinWithin(Strands& strands, double tolerance)
{
    for (int pass = 0; pass < MostPasses; ++pass) {
        if (!joinPass(strands, tolerance))
            return;
    }
}

} // namespace

ElementList openPathElements(const ElementList& elements)
{
    ElementList open = elements;
    open.removeIf([](const DocElementExPtr& element) { return isClosedGeometry(element->geometry()); });
    return open;
}

bool anyEndsMeet(const ElementList& openPaths, double tolerance)
{
    const Strands strands = strandsOf(openPaths);
    const EndIndex ends(strands, tolerance);
    for (int i = 0; i < std::ssize(strands); ++i) {
        // Looking beyond i is enough, since a pair is found from its earlier member. The elements
        // must hold path geometry, as the cast is used unchecked.
        if (asPathGeometry(openPaths[i]->geometry())->canClose(tolerance) || ends.partnerOf(strands[i].outline, i))
            return true;
    }
    return false;
}

UndoActionPtr createCloseAction(const DocElementExPtr& openPath)
{
    path outline = openPath->geometry()->firstPath();
    if (!outline.closeIfEndsMeet(JoinTolerance))
        outline.close();
    return createReplaceGeometryAction(openPath, PathGeometry::create(outline, openPath->geometry()->tabs()));
}

UndoActionPtr createJoinAction(const CADDoc* doc, const ElementList& openPaths, std::optional<double> widerGap)
{
    Strands strands = strandsOf(openPaths);
    // The strands carry over from step to step, so each wider tolerance works on what the narrower
    // ones have already joined.
    for (const double tolerance : ToleranceLadder)
        joinWithin(strands, tolerance);
    if (widerGap)
        joinWithin(strands, *widerGap);

    ElementList absorbed;
    std::vector<GeometryChange> changes;
    for (const Strand& strand : strands) {
        // This test comes first because a strand may have grown before it was absorbed itself, and
        // its outline is then empty.
        if (strand.absorbed)
            absorbed.append(strand.element);
        else if (strand.changed)
            changes.push_back(
                {strand.element, strand.element->geometry(), PathGeometry::create(strand.outline, strand.tabs)});
    }
    // No changes also means no absorbed elements, since the strand that finally holds an absorbed
    // one is marked as changed.
    if (changes.empty())
        return nullptr;
    return CreateUndo("Join Command", DocActions::deleteElements(absorbed, doc),
                      createReplaceGeometryAction(std::move(changes)));
}
