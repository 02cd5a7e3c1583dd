// How the waterline operation finds the contours of one level.

#include "operations/krOpWaterline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cam3d/cl_net.h"
#include "foundation/progress.h"
#include "geometry/Angles.h"
#include "machining/PathChainer.h"
#include "machining/Tolerance.h"
#include "operations/DropContext.h"

namespace {

using Piece = std::vector<kr::cl_point>;

/// In diagonals of the net's cells.
constexpr double JoinReach = 1.1;
// In tolerances: how far to either side of a contour the ground is probed.
constexpr double ProbeInTolerances = 5.0;
/// In cutter radii: a shorter flat stretch is not worth lifting the cutter for.
constexpr double ShortestFlat = 3.0;
/// A contour with more than this share of steep points is cut whole.
constexpr double MostlySteep = 0.75;

CPolyline toPolyline(Piece::const_iterator first, Piece::const_iterator end)
{
    CPolyline path;
    cam::ToPolyline(std::ranges::subrange(first, end), path);
    return path;
}

bool isClosed(const Piece& piece)
{
    return Point(piece.front().position).IsExactlyEqual(piece.back().position);
}

bool isFlat(const kr::cl_point& point)
{
    return point.noCut;
}

// Lets each inner point vote by comparing the drop heights on both sides of the path, and reverses
// the piece if most votes go against its direction. Equal heights count against it, and a balanced
// vote keeps it. Points without a heading, at a repeated position or an exact turn back, do not
// vote.
void putHigherGroundOnTheRight(Piece& piece, const cam::DropContext& context)
{
    int votesToKeep = 0;
    for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
        const Point2d place = piece[i].position.XY();
        Point2d in = place - piece[i - 1].position.XY();
        Point2d onward = piece[i + 1].position.XY() - place;
        if (!in.Normalize() || !onward.Normalize())
            continue;
        Point2d heading = in + onward;
        if (!heading.Normalize())
            continue;
        // Turns the heading a quarter to the right: heading (0, 1) gives side (1, 0). At a
        // tolerance of 0.01 the probes lie 0.05 to the right and left.
        const Point2d side = Point2d(heading.y, -heading.x) * (ProbeInTolerances * context.tolerance);
        votesToKeep += context.DropAt(place + side).position.z > context.DropAt(place - side).position.z ? 1 : -1;
    }
    if (votesToKeep < 0)
        std::ranges::reverse(piece);
}

/// So that the loops of a stack start above one another.
void restartAtLowerLeft(Piece& loop)
{
    // The closing point repeats the first one. It has to go before the rotation, or it would end
    // up as a double in the middle; the new first point is repeated instead. The vertex index is
    // applied to the loop itself, so toPolyline() must keep one vertex per point.
    loop.pop_back();
    const CPolyline path = toPolyline(loop.begin(), loop.end());
    std::ranges::rotate(loop, loop.begin() + path.ClosestVertexXY(path.GetBounds().min.XY()));
    loop.push_back(loop.front());
}

void markFlat(Piece& piece, double minAngle, double shortestFlat)
{
    // Slopes are compared with a scaled cosine, so a larger value means flatter ground. A minimum
    // angle of 60 degrees puts the limit at half the scale.
    const double flatFrom = std::cos(kr::DegreesToRadians(minAngle)) * kr::cl_point::SlopeScale;
    for (kr::cl_point& point : piece)
        point.noCut = point.slope >= flatFrom;

    // Turns short flat runs back into steep ones. With a cutter radius of 3 mm, a run under 9 mm
    // is cut along with its neighbours; a single flat point has no length and so always is.
    for (auto rest = piece.begin(); rest != piece.end();) {
        const auto first = std::find_if(rest, piece.end(), isFlat);
        rest = std::find_if_not(first, piece.end(), isFlat);
        if (toPolyline(first, rest).Length() < shortestFlat)
            std::for_each(first, rest, [](kr::cl_point& point) { point.noCut = false; });
    }
}

} // namespace

void krOpWaterline::CalculateLayer(layer_t& layer, const kr::cl_net& net, const cam::DropContext& context) const
{
    kr::progress& progress = *layer.progress;
    progress.Begin(3);
    if (progress.Killed())
        return;
    PathChainer::Points crossings;
    net.Crossings(crossings, layer.z);
    context.KeepMachinable(crossings, boundaries);
    if (!progress.Step())
        return;

    // Two crossings on the edges of one cell are at most its diagonal apart. A step of 0.1 gives
    // about 0.141, and chains are joined across about 0.156.
    const double diagonal = context.step * std::numbers::sqrt2 + kr::ShapeEpsilon;
    std::vector<PathChainer::Points> chains;
    PathChainer().Chain(crossings, chains, JoinReach * diagonal);
    if (!progress.Step())
        return;

    for (const PathChainer::Points& chain : chains) {
        Piece piece(chain.begin(), chain.end());
        // Repeats the first point exactly, since isClosed() accepts nothing less. Two points are
        // left open, as closing them would only run the same line back.
        if (piece.size() > 2 && !isClosed(piece) && piece.front().position.Distance(piece.back().position) < diagonal)
            piece.push_back(piece.front());
        for (CPolyline& part : SplitBySlope(std::move(piece), context))
            layer.profiles.emplace_back(std::make_shared<profile_t>())->path = std::move(part);
    }
    progress.Done();
}

std::vector<CPolyline> krOpWaterline::SplitBySlope(Piece piece, const cam::DropContext& context) const
{
    if (piece.size() < 3)
        return {};
    putHigherGroundOnTheRight(piece, context);
    // The start is moved before flat runs are measured, because markFlat() and the split below
    // read the loop as a line from front to back.
    if (isClosed(piece))
        restartAtLowerLeft(piece);
    markFlat(piece, minAngle, ShortestFlat * context.cutter.GetMaxRadius());

    // Of 100 points, 76 steep ones keep the contour whole, flat points included, while 75 have it
    // split into its steep runs.
    const auto steepPoints = std::ssize(piece) - std::ranges::count_if(piece, isFlat);
    if (double(steepPoints) > MostlySteep * double(piece.size()))
        return {toPolyline(piece.begin(), piece.end())};

    std::vector<CPolyline> parts;
    for (auto rest = piece.begin(); rest != piece.end();) {
        const auto first = std::find_if_not(rest, piece.end(), isFlat);
        rest = std::find_if(first, piece.end(), isFlat);
        if (first != rest)
            parts.push_back(toPolyline(first, rest));
    }
    return parts;
}
