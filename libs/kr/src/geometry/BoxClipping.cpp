/*
 * Cuts strokes, filled outlines and single segments at the border of a box. Strokes and segments
 * share one calculation: stretchInside finds the parameter range of a segment inside the box, and
 * cutPoint turns a parameter back into a point. Strokes are then walked vertex by vertex,
 * collecting a piece until the line leaves the box. Filled outlines go through the integer path
 * operations instead, because their cut edges must be closed along the border.
 */
#include "geometry/Booleans.h"
#include "geometry/Bounds2d.h"

#include <algorithm>
#include <optional>

namespace {

/// Crossings closer than this (mm) are one: the segment only touches a corner.
constexpr double SameCrossing = 1e-9;

/// The stretch of a segment that lies in the box, as parameters from 0 to 1.
struct Stretch {
    // Both axes narrow the same range in turn, so it ends as their common part. Equal values mean
    // that the segment meets the box in one point.
    double enter = 0.0;
    double leave = 1.0;

    /// Keeps what lies between `low` and `high` on one axis. False when nothing is left.
    bool narrow(double from, double to, double low, double high)
    {
        // A segment at right angles to this axis has no crossing to compute, and the division
        // below would be by zero.
        if (from == to)
            return low <= from && from <= high;
        const double atLow = (low - from) / (to - from);
        const double atHigh = (high - from) / (to - from);
        // Going from 0 to 10 with limits 2 and 6 gives 0.2 and 0.6. Going from 10 to 0 gives 0.8
        // and 0.4, so min and max sort out which limit is met first.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    }
};

template <class P>
std::optional<Stretch> stretchInside(const Bounds2d& box, const P& a, const P& b)
{
    Stretch stretch;
    // Points that are not finite are refused first, before they can reach the divisions.
    if (a.IsFinite() && b.IsFinite() && stretch.narrow(a.x, b.x, box.min.x, box.max.x) &&
        stretch.narrow(a.y, b.y, box.min.y, box.max.y))
        return stretch;
    return std::nullopt;
}

/// The point of the segment at `t`, which rounding must not push out of the box.
template <class P>
P cutPoint(const Bounds2d& box, const P& a, const P& b, double t)
{
    P p = a + (b - a) * t;
    p.x = std::clamp(p.x, box.min.x, box.max.x);
    p.y = std::clamp(p.y, box.min.y, box.max.y);
    return p;
}

template <class P>
int edgeCrossings(const Bounds2d& box, const P& a, const P& b, P& first, P& second)
{
    const auto stretch = stretchInside(box, a, b);
    if (!stretch)
        return 0;
    int count = 0;
    // Leaving comes before entering, which puts the crossing nearer to b in first. From (-5,5) to
    // (15,5) through a box from 0 to 10, t = 0.75 gives (10,5), then t = 0.25 gives (0,5).
    for (const double t : {stretch->leave, stretch->enter}) {
        const P p = cutPoint(box, a, b, t);
        if (t > 0.0 && t < 1.0 && (count == 0 || p.XY().Distance(first.XY()) > SameCrossing))
            (count++ == 0 ? first : second) = p;
    }
    return count;
}

template <class Polyline>
void appendPiecesInside(const Bounds2d& box, const Polyline& stroke, std::vector<Polyline>& pieces)
{
    Polyline piece;
    for (int i = 0; i < stroke.Size(); ++i) {
        // The first vertex is paired with itself, so it can open a piece but not produce a
        // crossing.
        const auto& from = stroke[std::max(i - 1, 0)];
        const auto& to = stroke[i];
        const bool inside = box.Contains(to.x, to.y);
        const auto stretch = stretchInside(box, from, to);
        const auto at = [&](double t) { return cutPoint(box, from, to, t); };

        if (inside) {
            // An empty piece means that the line comes from outside, so its entry point goes
            // first. At enter = 1 that point is the vertex itself and would be doubled.
            if (piece.IsEmpty() && i > 0 && stretch && stretch->enter < 1.0)
                piece.AddPoint(at(stretch->enter));
            piece.AddPoint(to);
        } else if (!piece.IsEmpty()) {
            // At leave = 0 the previous vertex lies on the border and already ends the piece.
            if (stretch && stretch->leave > 0.0)
                piece.AddPoint(at(stretch->leave));
            pieces.push_back(std::exchange(piece, {}));
        } else if (stretch && at(stretch->enter).XY().Distance(at(stretch->leave).XY()) > SameCrossing) {
            // Neither end is inside, yet the segment passes through the box, which makes a piece
            // of two points.
            pieces.push_back({at(stretch->enter), at(stretch->leave)});
        }
    }
    if (!piece.IsEmpty())
        pieces.push_back(std::move(piece));
}

template <class Polyline>
void clipPolylines(const Bounds2d& box, std::vector<Polyline>& strokes)
{
    if (!box.valid)
        return;
    const auto isOutside = [&](const auto& p) { return !box.Contains(p.x, p.y); };
    std::vector<Polyline> pieces;
    for (Polyline& stroke : strokes) {
        if (!stroke.IsEmpty() && stroke.First() == stroke.Last()) {
            // The search can skip the first vertex because the last one repeats it.
            const auto outside = std::find_if(stroke.begin() + 1, stroke.end(), isOutside);
            if (outside == stroke.end() && (stroke.Size() > 1 || !isOutside(stroke.First()))) {
                pieces.push_back(std::move(stroke));
                continue;
            }
            // Starting outside the box, no piece is cut in two at the ring's seam.
            stroke.RotateStart(static_cast<int>(outside - stroke.begin()));
            stroke.Close();
        }
        appendPiecesInside(box, stroke, pieces);
    }
    strokes = std::move(pieces);
}

} // namespace

void Bounds2d::ClipPolylines(std::vector<CPolyline2d>& polylines) const
{
    clipPolylines(*this, polylines);
}

void Bounds2d::ClipPolylines(std::vector<CPolyline>& polylines) const
{
    clipPolylines(*this, polylines);
}

void Bounds2d::ClipRegions(std::vector<CPolyline2d>& outlines) const
{
    if (!valid)
        return;
    const auto rectangle = kr::ToClipperPaths(CPolyline2d{min, {max.x, min.y}, max, {min.x, max.y}});
    std::vector<CPolyline2d> clipped;
    for (const CPolyline2d& outline : outlines) {
        // Each outline is intersected on its own: in a common even-odd call, two outlines would
        // cancel out where they overlap.
        for (const auto& path : kr::Intersect(kr::ToClipperPaths(outline), rectangle))
            clipped.push_back(kr::FromClipperPath(path));
    }
    // The list is replaced only at the end, so an exception during conversion leaves it unchanged.
    outlines = std::move(clipped);
}

int Bounds2d::EdgeCrossings(const Point2d& a, const Point2d& b, Point2d& first, Point2d& second) const
{
    return edgeCrossings(*this, a, b, first, second);
}

int Bounds2d::EdgeCrossings(const Point& a, const Point& b, Point& first, Point& second) const
{
    return edgeCrossings(*this, a, b, first, second);
}
