/*
 * Turns loose segments into a network of edges that share exact end points, without duplicates or
 * dangling ends. arrangeSegments() runs the stages in order: snap ends together, merge
 * near-collinear overlaps, snap again, split at meetings, prune. Merging and splitting both get
 * their work from candidatePairs(), which finds segments close enough to matter. Points sit on an
 * integer lattice, so after snapping and rounding, plain equality and hashing tell whether edges
 * meet; the later stages depend on that.
 */
#include "region_builder/Arrangement.h"

#include "region_builder/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace select_areas {

namespace {

constexpr int FewestPairCells = 8;
constexpr int MostPairCells = 256;

template <typename Value>
using PointMap = std::unordered_map<ScaledPoint, Value, ScaledPoint::Hash>;

/// Replaces a point by the first earlier one found within the tolerance.
class PointSnapper {
public:
    // Must be above zero, because snap() divides by it; snapEndpoints() returns before that
    // otherwise.
    explicit PointSnapper(std::int64_t tolerance) : tolerance(tolerance) {}

    ScaledPoint snap(const ScaledPoint& p)
    {
        // Cells are one tolerance wide, so a point within reach is at most one cell away and nine
        // cells suffice. At tolerance 10, (23, -4) falls in cell (2, -1); rounding towards zero
        // instead would make the cells around zero twice as wide.
        const ScaledPoint home{floorDivide(p.x, tolerance), floorDivide(p.y, tolerance)};
        const auto reach = static_cast<double>(tolerance);
        for (std::int64_t row = home.y - 1; row <= home.y + 1; ++row) {
            for (std::int64_t column = home.x - 1; column <= home.x + 1; ++column) {
                const auto cell = cells.find({column, row});
                if (cell == cells.end())
                    continue;
                // Points are compared with representatives only, so a row of close points cannot
                // drift: at tolerance 10, 0 stays, 8 becomes 0, and 16 is too far from 0 and
                // stands for itself.
                for (const ScaledPoint& representative : cell->second) {
                    if ((representative - p).LengthSquared() <= reach * reach)
                        return representative;
                }
            }
        }
        cells[home].push_back(p);
        return p;
    }

private:
    std::int64_t tolerance;
    PointMap<std::vector<ScaledPoint>> cells;
};

void dropCollapsed(Segments& segments)
{
    std::erase_if(segments, [](const Segment& segment) { return segment.a == segment.b; });
}

bool boxesOverlap(const Segment& s, const Segment& u, std::int64_t distance)
{
    return s.bounds().overlaps(u.bounds(), distance);
}

bool runsAlongX(const Segment& s)
{
    return std::abs(s.b.x - s.a.x) >= std::abs(s.b.y - s.a.y);
}

bool isCurvePiece(const Segment& s)
{
    return s.source && !s.source->isStraight();
}

/// The distance of p from the line through s, positive on its left.
double sideOf(const Segment& s, const ScaledPoint& p)
{
    // For s from (0, 0) to (10, 0) and p at (3, 4) the cross product is 40, and divided by the
    // length gives 4. A segment without length has no line, so the plain distance to its point is
    // used.
    const Point2d direction = s.b - s.a;
    return s.a == s.b ? (p - s.a).Length() : direction.Cross(p - s.a) / direction.Length();
}

// Merging

bool mayMerge(const Segment& s, const Segment& u)
{
    // Pieces of curves keep their shape, and two segments of the same command are left apart. A
    // segment without a source may merge with any that is not a curve piece.
    return !isCurvePiece(s) && !isCurvePiece(u) && !(s.source && u.source && s.source->isSameCommand(*u.source));
}

bool hasEndNear(const Segment& s, const Segment& other, std::int64_t distance)
{
    return pointNearSegment(s.a, other.a, other.b, distance) || pointNearSegment(s.b, other.a, other.b, distance);
}

// Testing the two ends is enough, since the distance from a line changes evenly between them.
bool liesOnLineOf(const Segment& s, const Segment& line, std::int64_t distance)
{
    return std::max(std::abs(sideOf(line, s.a)), std::abs(sideOf(line, s.b))) <= static_cast<double>(distance);
}

/// Segments that come this close also overlap along their common line, within the tolerance.
bool nearCollinearOverlap(const Segment& s, const Segment& u, std::int64_t tolerance)
{
    // Both directions are needed. At tolerance 1, a segment from (0, 0) to (10, 1) lies on the
    // line of one from (0, 0) to (100, 0), but the far end of the long one is almost 10 off the
    // line of the short one.
    return liesOnLineOf(u, s, tolerance) && liesOnLineOf(s, u, tolerance) &&
           (boxesOverlap(s, u, 0) || hasEndNear(s, u, tolerance) || hasEndNear(u, s, tolerance));
}

/// The stretch of the mean line that covers both segments.
std::pair<ScaledPoint, ScaledPoint> mergedExtent(const Segment& s, const Segment& u)
{
    const Point2d first = s.b - s.a;
    const Point2d second = u.b - u.a;
    // Segments that run against each other would cancel out, so one is turned round first. The
    // vectors keep their lengths here, which lets the longer segment have more say in the
    // direction.
    Point2d direction = first.Dot(second) < 0.0 ? first - second : first + second;
    if (!direction.Normalize())
        return {s.a, s.b};
    const Point2d centre = (s.a.toPoint() + s.b.toPoint() + u.a.toPoint() + u.b.toPoint()) / 4.0;
    const auto along = [&](const ScaledPoint& p) { return (p.toPoint() - centre).Dot(direction); };
    // Segments from 0 to 10 and from 5 to 20 on one axis have their centre at 8.75, reach from
    // -8.75 to 11.25 around it, and merge into 0 to 20.
    const auto [least, greatest] = std::minmax({along(s.a), along(s.b), along(u.a), along(u.b)});
    return {roundToLattice(centre + direction * least), roundToLattice(centre + direction * greatest)};
}

// Splitting

using SplitList = std::vector<ScaledPoint>;

// An end exactly on the line gives a product of zero and does not count as crossing.
bool straddles(const Segment& s, const Segment& line)
{
    return sideOf(line, s.a) * sideOf(line, s.b) < 0.0;
}

/// The pieces of a path's curves lie close together without meeting, so they are not joined across the tolerance.
/// Where they truly cross, the lattice point nearest to the crossing must still count.
std::int64_t pairTolerance(const Segment& s, const Segment& u, std::int64_t tolerance)
{
    const bool onePath = s.source && u.source && s.source->pathIndex == u.source->pathIndex;
    // One curve piece is enough to lose the tolerance; two straight pieces of the same path keep
    // it.
    if (!onePath || (!isCurvePiece(s) && !isCurvePiece(u)))
        return tolerance;
    return straddles(s, u) && straddles(u, s) ? tolerance : 0;
}

void splitAtEndsOf(const Segment& other, const Segment& s, SplitList& list)
{
    for (const ScaledPoint& end : {other.a, other.b}) {
        // Distance 0 takes only ends that lie on s itself, so ends of a collinear segment beyond
        // it add nothing.
        if (pointNearSegment(end, s.a, s.b, 0))
            list.push_back(end);
    }
}

/// Where the lines meet, if that is within the distance of both segments.
std::optional<ScaledPoint> meetingPoint(const Segment& s, const Segment& u, std::int64_t distance)
{
    const double determinant = (s.b - s.a).Cross(u.b - u.a);
    if (determinant == 0.0)
        return std::nullopt;
    // For s from (0, 0) to (10, 0) and u from (4, -3) to (4, 5) the determinant is 80 and the
    // other cross product 32, so the point is 32/80 along s, at (4, 0).
    const Point2d exact = s.a.toPoint() + (s.b - s.a) * (u.a - s.a).Cross(u.b - u.a) / determinant;
    // Nearly parallel lines can meet very far away, so the range is checked before the point is
    // rounded to integers.
    if (std::max(std::abs(exact.x), std::abs(exact.y)) > static_cast<double>(MaxCoordinate))
        return std::nullopt;
    const ScaledPoint point = roundToLattice(exact);
    if (pointNearSegment(point, s.a, s.b, distance) && pointNearSegment(point, u.a, u.b, distance))
        return point;
    return std::nullopt;
}

// Sorts the points along the longer axis and makes a piece between each two neighbours. The list
// has to hold both ends of the segment. Doubles are removed first, so no piece is without length.
void cutSegment(const Segment& whole, SplitList& points, Segments& pieces)
{
    const bool alongX = runsAlongX(whole);
    std::ranges::sort(points, {}, [&](const ScaledPoint& p) { return alongX ? p : ScaledPoint{p.y, p.x}; });
    points.erase(std::unique(points.begin(), points.end()), points.end());

    // Interpolates along the longer axis, which is not zero for a segment with length. If the
    // range is 0.2 to 0.6, the point halfway gets 0.4. Pieces run in sorted order, so those of a
    // segment that runs the other way get a falling range.
    const auto parameterAt = [&](const ScaledPoint& p) {
        const Point2d part = p - whole.a;
        const Point2d all = whole.b - whole.a;
        return whole.source->t0 + (alongX ? part.x / all.x : part.y / all.y) * (whole.source->t1 - whole.source->t0);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        Segment& piece = pieces.emplace_back(Segment{points[i - 1], points[i], whole.source, whole.isExtension});
        if (piece.source) {
            piece.source->t0 = parameterAt(piece.a);
            piece.source->t1 = parameterAt(piece.b);
        }
    }
}

} // namespace

Segments arrangeSegments(Segments segments, std::int64_t tolerance)
{
    segments = snapEndpoints(std::move(segments), tolerance);
    segments = mergeCollinearOverlaps(std::move(segments), tolerance);
    // Merging moves ends to newly rounded places, so ends that met before may have come apart.
    segments = snapEndpoints(std::move(segments), tolerance);
    return pruneDanglingSegments(splitAtIntersections(segments, tolerance));
}

Segments snapEndpoints(Segments segments, std::int64_t tolerance)
{
    if (tolerance <= 0)
        return segments;
    PointSnapper snapper(tolerance);
    for (Segment& segment : segments) {
        segment.a = snapper.snap(segment.a);
        segment.b = snapper.snap(segment.b);
    }
    // A segment shorter than the tolerance can have both ends snapped to the same point.
    dropCollapsed(segments);
    return segments;
}

// Lists pairs of segments whose boxes may come within reach of each other. They are only
// candidates, so callers test the boxes themselves.
std::vector<std::pair<std::size_t, std::size_t>> candidatePairs(const Segments& segments, std::int64_t reach)
{
    reach = std::clamp<std::int64_t>(reach, 0, MaxCoordinate);
    std::vector<ScaledBounds> boxes;
    boxes.reserve(segments.size());
    for (const Segment& segment : segments) {
        const ScaledBounds box = segment.bounds();
        // Growing one side is enough: of two boxes with a gap up to the reach, the one with the
        // lower coordinates extends across it. The limit on the reach keeps these sums in range.
        boxes.push_back({box.min, {box.max.x + reach, box.max.y + reach}});
    }
    const CellGrid grid(boxes, FewestPairCells, MostPairCells, 1);
    std::vector<ScaledPoint> firstCells;
    firstCells.reserve(boxes.size());
    for (const ScaledBounds& box : boxes)
        firstCells.push_back(grid.cellRange(box).min);

    // Two boxes may share many cells; only the first of those reports the pair.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::int64_t cell = 0; cell < std::ssize(grid.cells); ++cell) {
        const ScaledPoint here{cell % grid.columns, cell / grid.columns};
        const std::vector<std::uint64_t>& listed = grid.cells[cell];
        for (auto i = listed.begin(); i != listed.end(); ++i) {
            for (auto j = std::next(i); j != listed.end(); ++j) {
                const ScaledPoint& a = firstCells[*i];
                const ScaledPoint& b = firstCells[*j];
                // The first cell two boxes share has the larger column and the larger row of their
                // first cells: (2, 1) and (3, 0) report in (3, 1) only.
                if (std::max(a.x, b.x) == here.x && std::max(a.y, b.y) == here.y)
                    pairs.emplace_back(*i, *j);
            }
        }
    }
    return pairs;
}

Segments mergeCollinearOverlaps(Segments segments, std::int64_t tolerance)
{
    if (tolerance <= 0)
        return segments;
    // The pairs are found once, from the positions before merging, but each test uses the current
    // ends, which an earlier merge may have moved.
    for (const auto& [i, j] : candidatePairs(segments, tolerance)) {
        Segment& s = segments[i];
        Segment& u = segments[j];
        if (mayMerge(s, u) && boxesOverlap(s, u, tolerance) && nearCollinearOverlap(s, u, tolerance)) {
            const auto [a, b] = mergedExtent(s, u);
            // Both get the same extent instead of one being erased, since the pairs refer to
            // segments by index. removeDuplicateSegments() drops the twin after splitting.
            s.a = u.a = a;
            s.b = u.b = b;
        }
    }
    dropCollapsed(segments);
    return segments;
}

Segments splitAtIntersections(const Segments& segments, std::int64_t tolerance)
{
    std::vector<SplitList> splits;
    splits.reserve(segments.size());
    // Each list starts with the segment's own ends, so one that meets nothing comes out as a
    // single piece.
    for (const Segment& segment : segments)
        splits.push_back({segment.a, segment.b});

    for (const auto& [i, j] : candidatePairs(segments, tolerance)) {
        const Segment& s = segments[i];
        const Segment& u = segments[j];
        if (!boxesOverlap(s, u, tolerance))
            continue;
        // Segments on exactly one line are cut at each other's ends, which makes their overlap
        // identical. Spans 0 to 10 and 6 to 15 become 0 to 6, 6 to 10 twice, and 10 to 15; the
        // double is then removed.
        if (liesOnLineOf(u, s, 0)) {
            splitAtEndsOf(u, s, splits[i]);
            splitAtEndsOf(s, u, splits[j]);
        } else if (const auto point = meetingPoint(s, u, pairTolerance(s, u, tolerance))) {
            // The point may lie past an end, and the extra piece then closes the gap. At tolerance
            // 5, u from (50, 3) to (50, 40) above s along the X axis meets it at (50, 0) and gains
            // a piece from there to (50, 3).
            splits[i].push_back(*point);
            splits[j].push_back(*point);
        }
    }

    Segments pieces;
    for (std::size_t i = 0; i < segments.size(); ++i)
        cutSegment(segments[i], splits[i], pieces);
    pieces = removeDuplicateSegments(pieces);
    // No two pieces share a key any more, so the sort leaves their order in no doubt.
    std::ranges::sort(pieces, {}, &Segment::key);
    return pieces;
}

// Keeps the first segment of each key, in input order. If that one has no source and a later twin
// does, the twin takes over its place, so the link to the source is not lost.
Segments removeDuplicateSegments(const Segments& segments)
{
    Segments unique;
    std::unordered_map<EdgeKey, std::size_t, EdgeKey::Hash> places;
    for (const Segment& segment : segments) {
        const auto [place, isNew] = places.try_emplace(segment.key(), unique.size());
        if (isNew)
            unique.push_back(segment);
        else if (Segment& stored = unique[place->second]; !stored.source && segment.source)
            stored = segment;
    }
    return unique;
}

// Removes segments with a free end until none is left; an open chain disappears completely, while
// closed loops stay. segmentsAt lists, for each point, the segments still present there.
Segments pruneDanglingSegments(const Segments& segments)
{
    PointMap<std::vector<std::size_t>> segmentsAt;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segmentsAt[segments[i].a].push_back(i);
        segmentsAt[segments[i].b].push_back(i);
    }

    std::vector<bool> pruned(segments.size());
    for (const auto& junction : segmentsAt) {
        // Walks inwards from a free end, dropping segments until a point has none left or more
        // than one. With A-B-C hanging from a loop at C, starting at A removes A-B and B-C and
        // stops at C. Only at() is used, which inserts nothing, so the iteration over the map
        // stays valid.
        for (ScaledPoint end = junction.first; segmentsAt.at(end).size() == 1;) {
            const std::size_t index = segmentsAt.at(end).front();
            pruned[index] = true;
            segmentsAt.at(end).clear();
            end = segments[index].a == end ? segments[index].b : segments[index].a;
            std::erase(segmentsAt.at(end), index);
        }
    }

    // Input order is kept, so the pieces remain sorted by key.
    Segments kept;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!pruned[i])
            kept.push_back(segments[i]);
    }
    return kept;
}

} // namespace select_areas
