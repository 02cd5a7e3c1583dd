/*
 * Finds the vector nearest to a click, places the trim points on it in order, and cuts out the
 * stretch that holds the click. Two forms of the outline are used together: the flattened points
 * give distances and positions as shares of the length, while the cuts are made on the path
 * itself. trimAt only computes the remaining pieces, and createTrimAction turns them into an
 * undoable edit. The path helpers take their outline by value, so each cut works on a copy and the
 * outline in trimAt stays whole.
 */
#include "editing/Trim.h"

#include "document/DocActions.h"
#include "editing/Outlines.h"
#include "elements/PathGeometry.h"

#include <algorithm>

namespace {

/// A trim point this near to the flattened outline is looked at; it counts when it is within CutTolerance of the path.
constexpr double LookTolerance = 0.05;
constexpr double CutTolerance = 0.02;
constexpr double ShortestPiece = 0.001;
constexpr char TrimTag[] = "Trim";

/// An element that a click may trim.
struct TrimCandidate {
    DocElementExPtr element;
    CPolyline2d points;
    bool closed = false;

    /// The share of the length at which the outline passes nearest to the point; -1 beyond the tolerance.
    double positionOf(const Point2d& point, double tolerance) const
    {
        Point2d nearest;
        double distance = 0.0;
        const double position = points.Project(point, nearest, distance);
        return distance < tolerance ? position : -1.0;
    }
};

/// A trim point on the candidate.
struct Stop {
    // The position serves for ordering against the click; cutting goes by the point.
    double position;
    Point2d point;
};

TrimCandidate buildTrimCandidate(const DocElementExPtr& element)
{
    TrimCandidate candidate{element, {}};
    candidate.points = element->geometry()->polyline(0, candidate.closed);
    return candidate;
}

std::optional<TrimCandidate> nearestCandidate(const ElementList& elements, const Point2d& click, double reach)
{
    std::optional<TrimCandidate> nearest;
    for (const DocElementExPtr& element : withoutText(elements)) {
        TrimCandidate candidate = buildTrimCandidate(element);
        if (candidate.points.Size() < 2)
            continue;
        if (const double distance = candidate.points.Distance(click); distance < reach) {
            // Lowering the reach means that a later element has to be strictly nearer to take
            // over, so the first among equals stays.
            reach = distance;
            nearest = std::move(candidate);
        }
    }
    return nearest;
}

int cutAt(path& outline, const Point2d& point)
{
    return outline.insertNodeAt(point.x, point.y, CutTolerance);
}

// The copy takes the node that the attempt inserts, so testing a point leaves the caller's outline
// unchanged.
bool canCutAt(path outline, const Point2d& point)
{
    return cutAt(outline, point) >= 0;
}

/// In order along the outline.
std::vector<Stop> stopsOn(const TrimCandidate& candidate, const path& outline, const std::vector<Point2d>& trimPoints)
{
    const Bounds2d box = candidate.points.GetBounds().Expanded(LookTolerance);
    std::vector<Stop> stops;
    for (const Point2d& point : trimPoints) {
        // The widened box rejects distant points cheaply, before a projection onto the whole
        // polyline.
        const double position = box.Contains(point.x, point.y) ? candidate.positionOf(point, LookTolerance) : -1.0;
        if (position < 0.0 || !canCutAt(outline, point))
            continue;
        // Where a loop meets itself the cut falls on its first node, whichever end is nearer.
        stops.push_back({point.Distance(outline.startPoint()) < CutTolerance ? 0.0 : position, point});
    }
    std::ranges::stable_sort(stops, {}, &Stop::position);
    return stops;
}

path partBefore(path outline, const Point2d& point)
{
    // splitAt leaves the front part in the outline and returns the rest, which is why this method
    // returns the outline and partAfter the result of the call.
    outline.splitAt(cutAt(outline, point));
    return outline;
}

path partAfter(path outline, const Point2d& point)
{
    return outline.splitAt(cutAt(outline, point));
}

/// What is left of a closed outline without the stretch that runs forward from one point to the other.
path loopWithout(path outline, const Point2d& from, const Point2d& to)
{
    // Cuts this close together would leave no usable loop. The empty path returned here has length
    // 0, so trimAt drops it as too short.
    if (from.Distance(to) < CutTolerance)
        return {};
    // Once the loop starts at the first cut, the stretch to remove is its front part, and
    // everything after the second cut is what remains.
    outline.setStartNode(cutAt(outline, from));
    return partAfter(outline, to);
}

/// What is left when the stretch around `position` goes.
std::vector<path> remainder(const path& outline, const std::vector<Stop>& stops, double position)
{
    const Stop& first = stops.front();
    const Stop& last = stops.back();
    // A click outside the range of the stops lies between the last and the first. On a closed
    // outline that stretch runs through the start: with stops at 0.2 and 0.7 and a click at 0.9,
    // the part from 0.2 to 0.7 is left. An open one just loses the end that was clicked.
    if (position <= first.position || position >= last.position) {
        if (outline.isClosed())
            return {loopWithout(outline, last.point, first.point)};
        return {position <= first.position ? partAfter(outline, first.point) : partBefore(outline, last.point)};
    }

    // The position lies strictly between the first and last stop here, so the search cannot return
    // the first one and stepping back is valid. With stops at 0.2, 0.5 and 0.8 and a click at 0.6,
    // the stretch from 0.5 to 0.8 goes, and an open outline keeps both sides of it.
    const auto to = std::ranges::lower_bound(stops, position, {}, &Stop::position);
    const auto from = to - 1;
    if (outline.isClosed())
        return {loopWithout(outline, from->point, to->point)};
    return {partBefore(outline, from->point), partAfter(partAfter(outline, from->point), to->point)};
}

bool pathIsTooShort(const path& outline)
{
    double length = 0.0;
    // Only the distances between node ends are added up, so a curve counts as its chord.
    for (qsizetype i = 1; i < outline.size(); ++i)
        length += outline.at(i - 1).end.Distance(outline.at(i).end);
    return length < ShortestPiece;
}

} // namespace

std::optional<TrimResult> trimAt(const ElementList& elements, const std::vector<Point2d>& trimPoints,
                                 const Point2d& click, double reach)
{
    const std::optional<TrimCandidate> candidate = nearestCandidate(elements, click, reach);
    if (!candidate)
        return std::nullopt;

    const ElementGeometryPtr geometry = candidate->element->geometry();
    const path outline = geometry->firstPath();
    const std::vector<Stop> stops = stopsOn(*candidate, outline, trimPoints);
    const double position = candidate->positionOf(click, reach);
    // A closed outline needs two stops, since one cut removes nothing from a loop. For an open one
    // a single stop is enough, because its own end bounds the stretch.
    if (position < 0.0 || stops.size() < (candidate->closed ? 2U : 1U))
        return std::nullopt;

    TrimResult result{candidate->element, {}};
    for (const path& piece : remainder(outline, stops, position)) {
        if (!pathIsTooShort(piece))
            result.pieces.push_back(PathGeometry::create(piece, geometry->tabs()));
    }
    return result;
}

UndoActionPtr createTrimAction(const CADDoc* doc, const TrimResult& result)
{
    if (result.pieces.empty())
        return nullptr;
    UndoActionPtr action = createReplaceGeometryAction(result.element, result.pieces.front());
    // A remainder has at most two pieces, so the front and back ones cover them all. Both changes
    // go into one action and are undone together.
    if (result.pieces.size() > 1) {
        action = CreateUndo("Trim open vector", action,
                            DocActions::addGeometries(doc, {result.pieces.back()}, SelectionChange::AddToSelection));
    }
    action->tag = TrimTag;
    return action;
}
