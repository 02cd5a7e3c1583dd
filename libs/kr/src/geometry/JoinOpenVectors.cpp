#include "geometry/JoinOpenVectors.h"

#include "geometry/Owners.h"
#include "geometry/PointGrid.h"
#include "geometry/RemoveDuplicates.h"
#include "geometry/SegmentIndex.h"

#include <algorithm>
#include <optional>

namespace {

/// An outline that stays within this many tolerances of another is its near duplicate, not its continuation.
constexpr double NearDuplicateTolerances = 10.0;
/// A chain that stays within this many tolerances of its own head can look like a near duplicate of any it meets.
constexpr double ShortChainTolerances = 2.0 * NearDuplicateTolerances;
constexpr double SimplificationsPerTolerance = 5.0;
constexpr int None = -1;

/// Links strokes end to end without moving their points, so that joining and reversing cost nothing.
/// Stroke i has the ends 2i (its first point) and 2i + 1 (its last); chain i starts out as stroke i.
class Joiner {
public:
    Joiner(const std::vector<CPolyline>& strokes, double tolerance)
        : strokes(strokes), tolerance(tolerance), links(2 * strokes.size(), None), owners(strokes.size()),
          ends(tolerance), segments(strokes, tolerance * NearDuplicateTolerances)
    {
        for (int end = 0; end < static_cast<int>(links.size()); end += 2) {
            chains.push_back({end, end + 1, true});
            ends.Add(pointAt(end), end);
            ends.Add(pointAt(end + 1), end + 1);
        }
    }

    /// Short strokes wait for the second round, so that a stray speck on a corner does not lead the outline astray.
    void joinAll(std::vector<CPolyline>& closed)
    {
        for (const bool secondRound : {false, true}) {
            shortChainsJoin = secondRound;
            while (pass(closed)) {
            }
        }
    }

    std::vector<CPolyline> openOutlines() const
    {
        std::vector<CPolyline> outlines;
        for (const Chain& chain : chains) {
            if (chain.open)
                outlines.push_back(outlineOf(chain));
        }
        return outlines;
    }

private:
    struct Chain {
        int head;
        int tail;
        bool open; ///< Neither closed nor absorbed by another chain.

        void reverse() { std::swap(head, tail); }
    };

    static int strokeOf(int end) { return end / 2; }
    static bool isStart(int end) { return end % 2 == 0; }
    /// Where the chain goes on after the stroke that it enters at `end`.
    int following(int end) const { return links[end ^ 1]; }

    Point2d pointAt(int end) const
    {
        const CPolyline& stroke = strokes[strokeOf(end)];
        return (isStart(end) ? stroke.First() : stroke.Last()).XY();
    }

    bool meet(int a, int b) const { return pointAt(a).Distance(pointAt(b)) < tolerance; }

    CPolyline outlineOf(const Chain& chain) const
    {
        std::vector<Point> points;
        for (int end = chain.head; end != None; end = following(end)) {
            const std::vector<Point>& stroke = strokes[strokeOf(end)].Points();
            if (isStart(end))
                points.insert(points.end(), stroke.begin(), stroke.end());
            else
                points.insert(points.end(), stroke.rbegin(), stroke.rend());
        }
        return CPolyline(std::move(points));
    }

    /// Closes or extends every open chain once. False when that changed nothing.
    bool pass(std::vector<CPolyline>& closed)
    {
        bool changed = false;
        for (int i = 0; i < static_cast<int>(chains.size()); ++i) {
            if (chains[i].open && (tryClose(chains[i], closed) || extend(i)))
                changed = true;
        }
        return changed;
    }

    bool tryClose(Chain& chain, std::vector<CPolyline>& closed) const
    {
        const bool endsCoincide = pointAt(chain.head) == pointAt(chain.tail);
        if (!endsCoincide && !meet(chain.head, chain.tail))
            return false;
        CPolyline outline = outlineOf(chain);
        if (!endsCoincide) {
            if (outline.Size() <= 2)
                return false;
            outline.Close();
        }
        closed.push_back(std::move(outline));
        chain.open = false;
        return true;
    }

    /// Lets the chain take, in the order of the list, every other that continues it.
    bool extend(int index)
    {
        bool grew = false;
        for (auto other = nextNeighbour(index, None); other; other = nextNeighbour(index, *other)) {
            if (!runsAlong(index, *other) && !runsAlong(*other, index) && tryJoin(index, *other))
                grew = true;
        }
        return grew;
    }

    /// The first open chain after `previous` with an end near one of this chain's.
    std::optional<int> nextNeighbour(int index, int previous)
    {
        std::optional<int> next;
        for (const int ownEnd : {chains[index].head, chains[index].tail}) {
            for (const int end : ends.Near(pointAt(ownEnd))) {
                const int other = owners.Of(strokeOf(end));
                if (links[end] == None && other != index && other > previous && chains[other].open)
                    next = std::min(next.value_or(other), other);
            }
        }
        return next;
    }

    bool isShort(const Chain& chain) const
    {
        const Point2d head = pointAt(chain.head);
        const auto isNearHead = [&](const Point& p) {
            return head.Distance(p.XY()) < tolerance * ShortChainTolerances;
        };
        for (int end = chain.head; end != None; end = following(end)) {
            if (!std::ranges::all_of(strokes[strokeOf(end)], isNearHead))
                return false;
        }
        return true;
    }

    bool runsAlong(int index, int other)
    {
        if (shortChainsJoin && isShort(chains[index]))
            return false;
        const auto belongsToOther = [this, other](int stroke) { return owners.Of(stroke) == other; };
        for (int end = chains[index].head; end != None; end = following(end)) {
            if (!segments.Covers(strokes[strokeOf(end)], belongsToOther))
                return false;
        }
        return true;
    }

    bool tryJoin(int index, int otherIndex)
    {
        Chain& chain = chains[index];
        Chain& other = chains[otherIndex];
        const auto reachesOther = [&](int end) { return meet(end, other.head) || meet(end, other.tail); };
        if (!reachesOther(chain.tail)) {
            if (!reachesOther(chain.head))
                return false;
            chain.reverse();
        }
        if (!meet(chain.tail, other.head))
            other.reverse();

        links[chain.tail] = other.head;
        links[other.head] = chain.tail;
        chain.tail = other.tail;
        other.open = false;
        owners.Absorb(index, otherIndex);
        return true;
    }

    const std::vector<CPolyline>& strokes;
    double tolerance;
    std::vector<Chain> chains;
    std::vector<int> links; ///< For each end, the end it is joined to.
    kr::Owners owners;      ///< For each stroke, its chain.
    kr::PointGrid ends;
    kr::SegmentIndex segments;
    bool shortChainsJoin = false;
};

} // namespace

void JoinOpenVectors(std::vector<CPolyline>& open, std::vector<CPolyline>& closed, double tolerance)
{
    RemoveDuplicates(open, tolerance);
    RemoveDuplicates(closed, tolerance);
    std::erase_if(open, [](const CPolyline& stroke) { return stroke.IsEmpty(); });

    const std::vector<CPolyline> strokes = std::move(open);
    Joiner joiner(strokes, tolerance);
    joiner.joinAll(closed);
    open = joiner.openOutlines();

    for (std::vector<CPolyline>* outlines : {&open, &closed}) {
        RemoveDuplicates(*outlines, tolerance);
        for (CPolyline& outline : *outlines)
            outline.Simplify(tolerance / SimplificationsPerTolerance);
    }
}
