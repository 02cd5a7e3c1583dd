/*
 * Walks the polyline in XY to the span that contains the wanted length, inserts a point there, and
 * rotates and closes the polyline around it.
 */
#include "cam2d/RestartAtLength.h"

namespace cam {

CPolyline RestartAtLength(const CPolyline& polyline, double length)
{
    double walked = 0.0;
    for (int i = 1; i < polyline.Size(); ++i) {
        const Point& from = polyline[i - 1];
        const double span = from.DistanceXY(polyline[i]);
        if (span > 0.0 && walked + span > length) {
            CPolyline restarted = polyline;
            restarted.InsertAt(i, from + (polyline[i] - from) * (std::max(0.0, length - walked) / span));
            // A closing duplicate would otherwise end up as a doubled point in the middle after
            // the rotation.
            if (restarted.Last() == restarted.First())
                restarted.RemoveLast();
            restarted.RotateStart(i);
            restarted.AddPoint(Point(restarted.First()));
            return restarted;
        }
        walked += span;
    }
    return polyline;
}

} // namespace cam
