// Finding the points at which vectors can be trimmed.

#include "editing/Trim.h"

#include "editing/Outlines.h"
#include "geometry/BoxIndex.h"
#include "geometry/IntersectionSweep.h"
#include "geometry/PointGrid.h"
#include "geometry/PointIndex2d.h"

#include <algorithm>

namespace {

using Polylines = std::vector<CPolyline2d>;

constexpr double TouchTolerance = 0.01;
/// Points in one cell of this size are one trim point.
constexpr double UniqueCell = 0.0001;

/// Tells which of some polylines a point touches.
class TouchIndex {
public:
    // Each box grows by the tolerance, so a point just outside a polyline's bounds is still
    // offered to the exact test. The boxes stand in the order of the polylines, which lets
    // touches() use a box's number as the polyline's index.
    explicit TouchIndex(const Polylines& polylines) : m_polylines(polylines)
    {
        std::vector<Bounds2d> boxes;
        for (const CPolyline2d& polyline : polylines)
            boxes.push_back(polyline.GetBounds().Expanded(TouchTolerance));
        m_boxes = kr::BoxIndex(boxes);
    }

    template <class Filter>
    bool touches(const Point2d& point, Filter counts) const
    {
        // The boxes only pick candidates; IsNear decides, and only for polylines that the filter
        // lets through.
        return std::ranges::any_of(m_boxes.Containing(point), [&](int i) {
            return counts(m_polylines[i]) && m_polylines[i].IsNear(point, TouchTolerance);
        });
    }

    bool touches(const Point2d& point) const
    {
        return touches(point, [](const CPolyline2d&) { return true; });
    }

private:
    // Held by reference, so the polylines must outlive the index and keep their order.
    const Polylines& m_polylines;
    kr::BoxIndex m_boxes;
};

} // namespace

std::vector<Point2d> findTrimPoints(const ElementList& elements)
{
    const FlatOutlines outlines = flatOutlines(withoutText(elements));
    const TouchIndex open(outlines.open);
    const TouchIndex closed(outlines.closed);

    std::vector<Point2d> ends;
    kr::PointGrid endGrid(TouchTolerance);
    for (const CPolyline2d& polyline : outlines.open)
        ends.insert(ends.end(), {polyline.First(), polyline.Last()});
    for (const Point2d& end : ends)
        endGrid.Add(end, 0);

    std::vector<Point2d> crossings;
    FindPolylineIntersections(outlines.open, outlines.closed, crossings);

    PointIndex2d unique(UniqueCell, static_cast<int>(crossings.size()));
    for (const Point2d& crossing : crossings) {
        // A crossing near an open end is left to the loop over the ends, which adds the end itself
        // if it qualifies. One that touches a closed outline is kept in any case.
        if (endGrid.Near(crossing).empty() || closed.touches(crossing))
            unique.Add(crossing);
    }
    for (const Point2d& end : ends) {
        // This also rules out the polyline whose end it is.
        const auto endsElsewhere = [&](const CPolyline2d& other) {
            // Polylines that start or end at this same point do not count, so two lines joined end
            // to end give no trim point at the joint, unless a third one passes through it.
            return end != other.First() && end != other.Last();
        };
        if (closed.touches(end) || open.touches(end, endsElsewhere))
            unique.Add(end);
    }
    // A member of a local object is not moved on return by itself; without std::move the points
    // would be copied.
    return std::move(unique.points);
}
