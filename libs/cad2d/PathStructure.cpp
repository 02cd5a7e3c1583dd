// The node path: inserting and deleting nodes, cutting, reversing and joining.

#include "cad2d/path.h"

#include "geometry/Bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int NewtonSteps = 15;

// `splitAt` and `setStartNode` use this to turn a node in the middle of a path into a first one.
// No segment arrives at a start, so the handles of the old segment are collapsed onto the point.
void makeStart(path::node& node)
{
    node.type = path::NodeType::MoveTo;
    node.control1 = node.end;
    node.control2 = node.end;
}

path::node closingMark()
{
    return {{}, {}, {}, path::NodeType::Close};
}

/// A line is its chord wherever its handles have been left.
bool followsChord(const path& outline, int index)
{
    // A cubic whose handles lie on its chord counts as well. `nearestOnSegment` and `splitSegment`
    // must both decide by this test, because it settles whether `t` means a chord fraction or a
    // curve parameter.
    return outline.at(index).type != path::NodeType::CubicTo || outline.isStraight(index);
}

/// The point of a segment nearest to the target; `t` is its chord fraction or, on a curve, its parameter.
Point2d nearestOnSegment(const path& outline, int index, const Point2d& target, double& t)
{
    const Point2d from = outline.at(index - 1).end;
    const path::node& segment = outline.at(index);
    if (!followsChord(outline, index))
        return BezierClosestPoint(from, segment.control1, segment.control2, segment.end, target, t, NewtonSteps);

    const Point2d chord = segment.end - from;
    const double lengthSquared = chord.Dot(chord);
    // Projects the target onto the chord and clamps to its ends. From (0, 0) to (10, 0) with the
    // target (3, 4), t is 30 / 100 = 0.3 and the point is (3, 0). A segment without length gives 0
    // instead of a division by zero.
    t = lengthSquared > 0.0 ? std::clamp((target - from).Dot(chord) / lengthSquared, 0.0, 1.0) : 0.0;
    return from + chord * t;
}

/// Ends are matched in single precision.
float endGap(const Point2d& a, const Point2d& b)
{
    return std::hypot(static_cast<float>(a.x) - static_cast<float>(b.x),
                      static_cast<float>(a.y) - static_cast<float>(b.y));
}

} // namespace

int path::addNodeAt(double x, double y, double tolerance)
{
    if (count() < 2)
        return -1;
    const Point2d target(x, y);
    // A node already in reach is reused, so that repeated calls do not pile up nodes. The first
    // match in index order wins, not the nearest; at the seam of a closed path that is node 0
    // rather than node n-2.
    for (int index = 0; index < count(); ++index) {
        if (!at(index).isClose() && at(index).end.Distance(target) < tolerance)
            return index;
    }

    int best = -1;
    double bestT = 0.0;
    double bestDistance = std::numeric_limits<double>::max();
    // Segment `index` runs from node `index - 1` to node `index`, so the search starts at 1. It
    // stops at the closing mark, which has no point of its own.
    for (int index = 1; index < count() && !at(index).isClose(); ++index) {
        double t = 0.0;
        const double distance = nearestOnSegment(*this, index, target, t).Distance(target);
        if (distance < bestDistance) {
            best = index;
            bestT = t;
            bestDistance = distance;
        }
    }
    // The middle test also turns away a zero or NaN tolerance. Without it, a point exactly on the
    // path would pass with a tolerance of 0, since 0 > 0 is false.
    if (best < 0 || !(tolerance > 0.0) || bestDistance > tolerance)
        return -1;
    splitSegment(best, bestT);
    return best;
}

void path::splitSegment(int index, double t)
{
    const Point2d from = at(index - 1).end;
    // A copy, not a reference: the insertions below shift the nodes and may reallocate them.
    const node segment = at(index);
    if (followsChord(*this, index)) {
        const Point2d point = from + (segment.end - from) * t;
        nodes.insert(index, {point, point, point, NodeType::LineTo});
        // After the insertion the new node is at `index` and the old one at `index + 1`. Both need
        // their handles set again, since each now ends a shorter chord.
        makeStraight(index);
        makeStraight(index + 1);
        return;
    }
    const auto [before, after] = BezierSplit({from, segment.control1, segment.control2, segment.end}, t);
    // The old node becomes the second half and keeps its end, smooth value and selection. It is
    // changed while it is still at `index`; the insertion then pushes it to `index + 1`.
    nodes[index].control1 = after[1];
    nodes[index].control2 = after[2];
    nodes.insert(index, {before[1], before[2], before[3], NodeType::CubicTo});
}

int path::insertNodeAt(double x, double y, double tolerance)
{
    const int index = addNodeAt(x, y, tolerance);
    if (index < 0)
        return index;
    const auto moveOntoTarget = [target = Point2d(x, y)](node& moved) {
        const Point2d offset = target - moved.end;
        moved.control1 = moved.control1 + offset;
        moved.control2 = moved.control2 + offset;
        moved.end = target;
    };
    moveOntoTarget(nodes[index]);
    // The start of a closed path is held twice, by node 0 and node n-2. Both must move, or the
    // outline would no longer end on its start.
    if (arrivingNode(index) != index)
        moveOntoTarget(nodes[arrivingNode(index)]);
    return index;
}

path path::splitAt(int index)
{
    path rest;
    // The last node is refused because no segment follows it. A refusal returns an empty path and
    // leaves this one as it was.
    if (isClosed() || index < 0 || index > count() - 2)
        return rest;
    // Nothing lies before node 0, so the whole path is handed over and this one is left empty.
    if (index == 0) {
        rest.nodes.swap(nodes);
        return rest;
    }
    // The cut node goes into both parts: five nodes cut at 2 give 2, 3, 4 here and leave 0, 1, 2.
    // The tail must be copied before the resize drops it.
    rest.nodes = nodes.mid(index);
    makeStart(rest[0]);
    nodes.resize(index + 1);
    return rest;
}

bool path::setStartNode(int index)
{
    if (!isClosed())
        return false;
    // A path opened at node 0 already starts and ends there, so dropping the mark is enough. An
    // index out of range or on the mark is treated the same way and still returns true.
    if (index <= 0 || index >= count() - 1 || !at(index).isDrawing()) {
        removeClose();
        return true;
    }
    // With nodes 0 to 3 and the mark at 4, index 2 gives 2, 3, mark, 0, 1. Removing the mark and
    // the old start leaves 2, 3, 1; node 3 still ends on the old start point. A copy of node 2
    // then closes the round: 2, 3, 1, 2.
    std::rotate(nodes.begin(), nodes.begin() + index, nodes.end());
    nodes.removeIf([](const node& each) { return !each.isDrawing(); });
    // Copied before `makeStart`, so that the last node keeps the type and handles of the segment
    // that arrives at the point.
    const node closing = at(0);
    appendNode(closing);
    makeStart(nodes[0]);
    return true;
}

/// Passes the start on to the first unselected node. A closed path, given without its closing mark, is led back there.
void path::deleteLeadingSelected(bool closed)
{
    while (count() > 1 && at(0).selected) {
        nodes.removeFirst();
        if (closed) {
            // This node ended on the start just removed, so it goes too, and a new one leads back
            // to the next start.
            nodes.removeLast();
            if (isEmpty())
                return;
            const Point2d start = startPoint();
            // The new last node takes over the start's selection, so both nodes of the seam agree
            // when the loop tests the start again.
            appendNode({start, start, start, NodeType::CubicTo, Smooth::Symmetric, at(0).selected});
        }
        nodes[0].type = NodeType::MoveTo;
        applySmooth(0);
    }
}

bool path::deleteSelected()
{
    const auto selected = [](const node& each) { return each.selected; };
    // Without a selection the path is left untouched, and the result is true only if it is empty.
    if (std::none_of(begin(), end(), selected))
        return isEmpty();

    const bool closed = isClosed();
    // The mark comes off first, because `deleteLeadingSelected` expects the last node to be the
    // one that ends on the start. It must be back before the smoothing below, where `nextNode`
    // steps round the start only on a closed path.
    removeClose();
    deleteLeadingSelected(closed);
    nodes.removeIf(selected);
    if (isEmpty())
        return true;
    if (closed)
        appendNode(closingMark());
    nodes[0].type = NodeType::MoveTo;

    for (int index = 0; index < count(); ++index) {
        if (int next = index; at(index).isDrawing() && nextNode(next))
            applySmooth(next);
    }
    return true;
}

bool path::reverse()
{
    if (count() < 2)
        return true;
    path reversed;
    reversed.nodes.reserve(size());
    const int lastPoint = drawingNodeCount() - 1;
    reversed.moveTo(at(lastPoint).end);
    for (int index = lastPoint; index > 0; --index) {
        const node& segment = at(index);
        // A segment run backwards swaps its handles and ends where it used to start. The type
        // comes from the segment itself, not from the node it now ends on: A, B, C becomes C, B,
        // A, with the old B to C segment first.
        reversed.appendNode({segment.control2, segment.control1, at(index - 1).end, segment.type});
    }
    if (isClosed())
        reversed.appendNode(closingMark());
    nodes.swap(reversed.nodes);
    return true;
}

bool path::nearestEnds(const path& other, double tolerance, bool& reverseOther, bool& otherAfter) const
{
    if (isClosed() || other.isClosed() || count() < 2 || other.count() < 2)
        return false;

    struct Meeting {
        float gap;
        bool reverseOther;
        bool otherAfter;
    };
    // Two starts or two ends meet only if the other path is reversed. The other path comes after
    // this one whenever this one's end is part of the pair. On a tie the earlier entry wins.
    const Meeting nearest = std::ranges::min({Meeting{endGap(startPoint(), other.startPoint()), true, false},
                                              Meeting{endGap(endPoint(), other.endPoint()), true, true},
                                              Meeting{endGap(startPoint(), other.endPoint()), false, false},
                                              Meeting{endGap(endPoint(), other.startPoint()), false, true}},
                                             {}, &Meeting::gap);
    reverseOther = nearest.reverseOther;
    otherAfter = nearest.otherAfter;
    // The outputs are set even when this is false. The comparison is strict, so a tolerance of 0
    // matches nothing, not even ends that coincide.
    return nearest.gap < tolerance;
}

bool path::canJoin(const path& other, double tolerance) const
{
    bool reverseOther = false;
    bool otherAfter = false;
    return nearestEnds(other, tolerance, reverseOther, otherAfter);
}

bool path::join(const path& other, double tolerance)
{
    bool reverseOther = false;
    bool otherAfter = false;
    if (!nearestEnds(other, tolerance, reverseOther, otherAfter))
        return false;

    path part = other;
    if (reverseOther)
        part.reverse();
    // `append` adds at the end, so this path must hold the part that comes first; after the swap
    // `part` holds the old nodes of this one.
    if (!otherAfter)
        nodes.swap(part.nodes);
    append(part);
    if (endGap(startPoint(), endPoint()) <= tolerance)
        close();
    return true;
}

void path::removeClose()
{
    if (isClosed())
        nodes.removeLast();
}

void path::removeLast()
{
    if (!isEmpty())
        nodes.removeLast();
}

void path::removeNodes(qsizetype index, qsizetype count)
{
    // A count that reaches past the end is trimmed. Comparing it with `size() - index` avoids a
    // sum that could overflow.
    if (index >= 0 && index < size() && count > 0)
        nodes.remove(index, std::min(count, size() - index));
}
