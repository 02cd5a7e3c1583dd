// The node path: selecting nodes and moving their points and handles.

#include "cad2d/path.h"

#include "cad2d/QtPoints.h"
#include "geometry/Bezier.h"

namespace {

/// Where the editor shows the handles of a straight segment, as fractions of its chord.
constexpr double FirstHandleAt = 0.33;
constexpr double SecondHandleAt = 0.66;
/// The length of a newly smoothed node's handles, as a fraction of its mean chord.
constexpr double SmoothHandleShare = 0.2;
constexpr double StraightTolerance = 1e-8;

void putHandlesOnChord(path::node& segment, const Point2d& from)
{
    // A chord from (0, 0) to (10, 0) gets the handles (3.3, 0) and (6.6, 0).
    segment.control1 = from + (segment.end - from) * FirstHandleAt;
    segment.control2 = from + (segment.end - from) * SecondHandleAt;
}

// These are the kinds whose two handles lie on one line through the node. Moving one handle must
// then move the other.
bool mirrorsHandles(const path::node& node)
{
    return node.smooth == path::Smooth::Aligned || node.smooth == path::Smooth::Symmetric;
}

} // namespace

template <typename Change>
void path::changeNode(int index, Change change)
{
    if (!isValid(index))
        return;
    // The start of a closed path is stored in node 0 and again in the last node before the closing
    // mark. The change runs on both, so it should assign fixed values that leave the two alike.
    if (isSeam(index)) {
        change(nodes[0]);
        change(nodes[count() - 2]);
    } else {
        change(nodes[index]);
    }
}

// Makes the handles around a node fit its kind. The arriving handle is the node's own control2,
// but the leaving one is control1 of the next node, so two nodes can change.
void path::applySmooth(int index)
{
    if (count() < 2 || !isValid(index))
        return;
    node& current = nodes[index];
    if (current.type == NodeType::LineTo) {
        putHandlesOnChord(current, previousPoint(index));
        current.smooth = Smooth::Sharp;
        return;
    }

    // Done before the search for the next node, so that the end of an open path, which has no
    // leaving handle, is treated too.
    if (current.smooth == Smooth::Sharp)
        current.control2 = current.end;
    int next = index;
    if (!nextNode(next))
        return;
    Point2d& outgoing = nodes[next].control1;
    if (current.smooth == Smooth::Sharp)
        outgoing = current.end;
    if (!mirrorsHandles(current))
        return;

    const Point2d leaving = outgoing - current.end;
    const Point2d arriving = current.end - current.control2;
    // Both handles turn to the mean direction. With the node at (0, 0), leaving (4, 0) and
    // arriving (0, 2), the mean is (2, 1): Symmetric puts the handles at (2, 1) and (-2, -1),
    // while Aligned keeps their lengths of 4 and 2.
    const Point2d mean = (leaving + arriving) / 2.0;
    // Handles that lie on the same spot give a mean of 0, which cannot be divided by. Both then
    // fall onto the node.
    const bool keepLengths = current.smooth == Smooth::Aligned && mean.Length() > 0.0;
    outgoing = current.end + mean * (keepLengths ? leaving.Length() / mean.Length() : 1.0);
    current.control2 = current.end - mean * (keepLengths ? arriving.Length() / mean.Length() : 1.0);
}

void path::smoothAll()
{
    for (node& each : nodes) {
        // LineTo nodes are left out here; applySmooth makes them Sharp.
        if (each.type == NodeType::CubicTo)
            each.smooth = Smooth::Symmetric;
    }
    for (int index = 0; index < count(); ++index)
        applySmooth(index);
}

// Stores the kind and returns the index of the node whose segment arrives at the point. Callers
// must go on with that index, since for the start of a closed path it differs from the one given.
int path::storeSmooth(int index, Smooth value)
{
    if (count() > 3)
        index = arrivingNode(index);
    nodes[index].smooth = value;
    if (isSeam(index))
        nodes[0].smooth = value;
    return index;
}

/// Sets the two handles of a node and makes curves of the segments that they shape.
void path::setCurveHandles(int index, const Point2d& incoming, const Point2d& outgoing)
{
    const auto makeCurve = [](node& segment) {
        if (segment.isDrawing())
            segment.type = NodeType::CubicTo;
    };
    nodes[index].control2 = incoming;
    makeCurve(nodes[index]);
    // nextNode moves the index on, so the lines below write to the following segment. At an open
    // end only the arriving handle is set.
    if (nextNode(index)) {
        nodes[index].control1 = outgoing;
        makeCurve(nodes[index]);
    }
}

void path::setSharp(int index)
{
    if (!isEditable(index))
        return;
    index = storeSmooth(index, Smooth::Sharp);
    const Point2d point = at(index).end;
    // Handles on the node itself leave the curve no tangent to share with its neighbour. The
    // segments keep their types.
    nodes[index].control2 = point;
    if (nextNode(index))
        nodes[index].control1 = point;
}

void path::setCusp(int index)
{
    if (!isEditable(index))
        return;
    index = storeSmooth(index, Smooth::Cusp);
    int next = index;
    nextNode(next);
    const Point2d point = at(index).end;
    // Each handle lies about a third of the way to its neighbour: with neighbours (0, 0) and (3,
    // 6) and the node at (3, 0), they are (2.01, 0) and (3, 1.98).
    setCurveHandles(index, point - (point - previousPoint(index)) * FirstHandleAt,
                    point + (at(next).end - point) * FirstHandleAt);
}

void path::setSmooth(int index)
{
    if (!isEditable(index))
        return;
    index = storeSmooth(index, Smooth::Symmetric);
    int next = index;
    nextNode(next);
    const Point2d before = previousPoint(index);
    const Point2d point = at(index).end;
    const Point2d after = at(next).end;

    // The handles run parallel to the line between the neighbours. With these at (0, 0) and (6, 0)
    // and the node at (3, 4), the mean chord is 5, the length 1, and the handles are (2, 4) and
    // (4, 4).
    const double meanChord = (point.Distance(after) + point.Distance(before)) / 2.0;
    const double length = (meanChord > 0.0 ? meanChord : 1.0) * SmoothHandleShare;
    const double span = before.Distance(after);
    // Neighbours on the same spot give no direction, so the handles are laid along the x axis.
    const Point2d handle = span > 0.0 ? (after - before) * (length / span) : Point2d(length, 0.0);
    setCurveHandles(index, point - handle, point + handle);
}

bool path::isSelected(int index) const
{
    // Either copy of the seam is enough, because selectAll and direct changes to the nodes do not
    // go through changeNode.
    if (isSeam(index))
        return at(0).selected || at(count() - 2).selected;
    return isValid(index) && at(index).selected;
}

void path::setSelected(int index, bool value)
{
    changeNode(index, [&](node& each) { each.selected = value; });
}

void path::selectAll()
{
    for (node& each : nodes) {
        if (!each.isClose())
            each.selected = true;
    }
}

void path::clearSelection()
{
    for (node& each : nodes)
        each.selected = false;
}

Point2d path::nodePoint(int index) const
{
    return isEditable(index) ? at(index).end : Point2d();
}

QPointF path::controlPoint(int index, Handle handle) const
{
    if (!isEditable(index) || (isClosed() && count() < 3))
        return {};
    // Both handles belong to the segment that arrives at the node: Second sits at the node itself,
    // First at the segment's other end.
    const node& holder = at(arrivingNode(index));
    return toQPointF(handle == Handle::First ? holder.control1 : holder.control2);
}

void path::setControlPoint(int index, const Point2d& point, Handle handle)
{
    if (isClosed() && index == count() - 1)
        --index; // the closing mark stands for the seam
    changeNode(index,
               [point, handle](node& each) { (handle == Handle::First ? each.control1 : each.control2) = point; });
}

void path::moveNode(int index, const Point2d& offset)
{
    if (!isEditable(index))
        return;
    // The new places are worked out before anything is written, since a write at the seam changes
    // two nodes.
    const Point2d point = at(index).end + offset;
    const Point2d incoming = at(arrivingNode(index)).control2 + offset;
    // The leaving handle is stored in the next node and has to move along, or the curve after the
    // node would change its tangent.
    if (int next = index; nextNode(next))
        setControlPoint(next, at(next).control1 + offset, Handle::First);
    setControlPoint(index, incoming, Handle::Second);
    changeNode(index, [&](node& each) { each.end = point; });
}

void path::moveControlPoint(int index, const Point2d& point, Handle handle)
{
    if (!isEditable(index))
        return;
    setControlPoint(index, point, handle);
    int neighbour = index;
    if (handle == Handle::First) {
        // The First handle sits at the previous node, so its partner is that node's control2. The
        // Second handle's partner is control1 of the next node.
        if (previousNode(neighbour) && mirrorsHandles(at(neighbour)))
            setControlPoint(neighbour, at(neighbour).end * 2.0 - point, Handle::Second);
    } else if (mirrorsHandles(at(index)) && nextNode(neighbour)) {
        setControlPoint(neighbour, at(index).end * 2.0 - point, Handle::First);
    }
}

bool path::segmentMidpoint(int index, QPointF& out) const
{
    int previous = index;
    if (index == 0 || !isEditable(index) || !previousNode(previous))
        return false;
    const node& segment = at(index);
    // The middle by curve parameter, not by length. With handles at 0.33 and 0.66 of a chord, it
    // lies at 0.496 of it.
    out = toQPointF(BezierPoint(at(previous).end, segment.control1, segment.control2, segment.end, 0.5));
    return true;
}

bool path::isStraight(int index) const
{
    int previous = index;
    if (!isEditable(index) || !previousNode(previous))
        return false;
    const node& segment = at(index);
    // The shape decides, not the type: a CubicTo with its handles on the chord counts as straight.
    return BezierIsFlat(at(previous).end, segment.control1, segment.control2, segment.end, StraightTolerance);
}

bool path::makeStraight(int index)
{
    int previous = index;
    if (!isEditable(index) || !previousNode(previous))
        return false;
    // The start of a closed path must stay its start point; the segment that ends there is the closing one.
    node& segment = nodes[arrivingNode(index)];
    putHandlesOnChord(segment, at(previous).end);
    segment.type = NodeType::LineTo;
    return true;
}

void path::mirrorClosingHandle()
{
    if (count() < 3)
        return;
    const int first = at(0).type == NodeType::MoveTo ? 1 : 0;
    const int closing = drawingNodeCount() - 1;
    // The first segment's handle is kept, and the closing one is mirrored to it at the seam: with
    // the seam at (0, 0), a first handle of (1, 2) gives (-1, -2). A single segment has no partner
    // and is left alone.
    if (first < closing)
        nodes[closing].control2 = at(closing).end * 2.0 - at(first).control1;
}
