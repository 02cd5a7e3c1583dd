// The node path: access, navigation and the classification of handles.

#include "cad2d/path.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SmoothTolerance = 0.001;

/// Classifies two handles, each given as the vector from its node.
path::Smooth classifyHandles(const Point2d& incoming, const Point2d& outgoing, double tolerance)
{
    const double inLength = incoming.Length();
    const double outLength = outgoing.Length();
    if (inLength < tolerance && outLength < tolerance)
        return path::Smooth::Sharp;
    if (std::abs(inLength - outLength) >= tolerance)
        return path::Smooth::Cusp;

    // Equal handles can still form a corner, which re-smoothing must not round off.
    const double dot = incoming.Dot(outgoing);
    // The distance of the shorter handle's tip from the line of the longer one. For (-5, 0) and
    // (4, 3), both of length 5, it is 15 / 5 = 3, so they form a cusp. The divisor is not zero,
    // because the first test has dealt with two retracted handles.
    const double offLine = std::abs(incoming.Cross(outgoing)) / std::max(inLength, outLength);
    if (dot >= 0.0 || offLine >= tolerance)
        return path::Smooth::Cusp;
    return std::abs(dot) < tolerance ? path::Smooth::Symmetric : path::Smooth::Aligned;
}

} // namespace

Point2d path::startPoint() const
{
    return isEmpty() ? Point2d() : at(0).end;
}

Point2d path::endPoint() const
{
    // The closing mark has no point of its own, so the node before it is read. A closed path of
    // one point and its mark gives the origin.
    if (isClosed())
        return count() > 2 ? at(count() - 2).end : Point2d();
    return isEmpty() ? Point2d() : last().end;
}

bool path::isSeam(int index) const
{
    return isClosed() && count() >= 2 && (index == 0 || index == count() - 2);
}

int path::arrivingNode(int index) const
{
    return isSeam(index) ? count() - 2 : index;
}

bool path::nextNode(int& index) const
{
    if (!isValid(index))
        return false;
    if (!isClosed()) {
        if (index == count() - 1)
            return false;
        ++index;
        return true;
    }
    // Skips the mark and the start node, which draw nothing. With the mark at 4, the step from 3
    // passes 4 and 0 and stops at 1. The index is left alone when the search comes back to where
    // it began.
    for (int next = (index + 1) % count(); next != index; next = (next + 1) % count()) {
        if (at(next).isDrawing()) {
            index = next;
            return true;
        }
    }
    return false;
}

bool path::previousNode(int& index) const
{
    if (!isValid(index))
        return false;
    const bool closed = isClosed();
    // Node 0 then shares its point with node n-2, so the search must begin from there, or it would
    // stop on the same point. With the mark at 4, index 0 leads to 2, while index 1 leads to 3,
    // which ends on the start.
    const bool acrossSeam = closed && index == 0 && count() > 2 && at(count() - 2).end.IsExactlyEqual(at(0).end);
    int previous = acrossSeam ? count() - 2 : index;
    while (closed || previous > 0) {
        previous = (previous + count() - 1) % count();
        if (previous == index)
            break;
        if (closed ? at(previous).isDrawing() : !at(previous).isClose()) {
            index = previous;
            return true;
        }
    }
    return false;
}

Point2d path::previousPoint(int index) const
{
    // The result is ignored on purpose: where no node precedes, the index is unchanged and the
    // node's own point is returned.
    previousNode(index);
    return at(index).end;
}

path::Smooth path::smoothness(int index, double tolerance) const
{
    if (!isValid(index) || at(index).type == NodeType::LineTo)
        return Smooth::Sharp;
    // At the seam the incoming handle is in node n-2, from which `nextNode` finds node 1 with the
    // outgoing one. An index still 0 after this normally belongs to the start of an open path,
    // which has no incoming handle.
    index = arrivingNode(index);
    if (index == 0)
        return Smooth::Symmetric;

    const node& current = at(index);
    // The outgoing handle is stored as `control1` of the next node.
    if (int next = index; nextNode(next))
        return classifyHandles(current.control2 - current.end, at(next).control1 - current.end, tolerance);
    // The last node of an open path has no outgoing handle, so both handles of its own segment are
    // tested instead.
    const bool retracted =
        current.control1.Distance(current.end) < tolerance && current.control2.Distance(current.end) < tolerance;
    return retracted ? Smooth::Sharp : Smooth::Symmetric;
}

void path::updateSmooth()
{
    for (int index = 0; index < count(); ++index)
        updateSmooth(index);
}

void path::updateSmooth(int index)
{
    if (!isEditable(index))
        return;
    const Smooth value = smoothness(index, SmoothTolerance);
    nodes[index].smooth = value;
    // Both nodes of the seam stand for one point and must carry the same value.
    nodes[arrivingNode(index)].smooth = value;
}
