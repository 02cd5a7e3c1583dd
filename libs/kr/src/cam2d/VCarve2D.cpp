#include "cam2d/VCarve2D.h"

#include "cam2d/MedialAxis.h"
#include "cam2d/OrderPaths.h"
#include "foundation/ThreadPool.h"
#include "geometry/Angles.h"
#include "geometry/Regions.h"
#include "machining/CircleRecognition.h"

#include <algorithm>
#include <cmath>

namespace cam {

namespace {

using Group = std::vector<CPolyline>;

constexpr double CoarsestOutlineTolerance = 0.005;
constexpr double MedialLineTolerance = 0.001;
/// Half the width (mm) of a flat bottom too thin to get an outline of its own: its centre line has to carve it.
constexpr double NarrowestFlat = 0.01;

/// Appends the pieces of `line` that are no deeper than `limit`.
void cutOffBelow(const CPolyline& line, double limit, Group& pieces)
{
    for (int i = 0; i < line.Size(); ++i) {
        const Point& point = line[i];
        const bool kept = point.z <= limit;
        const bool previousKept = i > 0 && line[i - 1].z <= limit;
        if (kept && !previousKept)
            pieces.emplace_back();
        if (i > 0 && kept != previousKept) {
            const Point& from = line[i - 1];
            const Point crossing = from + (point - from) * ((limit - from.z) / (point.z - from.z));
            pieces.back().AddPoint(Point(crossing.XY(), limit));
        }
        if (kept)
            pieces.back().AddPoint(point);
    }
}

/// Turns the inscribed radii of the lines into the depths at which the cutter's cone is that wide.
Group toDepths(Group lines, const VCarve2D& settings)
{
    const double slope = std::tan(kr::DegreesToRadians(settings.angle));
    Group cuts;
    for (CPolyline& line : lines) {
        for (Point& point : line) {
            const bool overFlat = settings.flatBottom && point.z > settings.maxDepth * slope + NarrowestFlat;
            point.z = overFlat ? point.z / slope : std::min(settings.maxDepth, point.z / slope);
        }
        if (line.Size() > 1)
            cutOffBelow(line, settings.maxDepth, cuts);
    }
    for (CPolyline& cut : cuts)
        cut.Simplify(settings.tolerance);
    return cuts;
}

} // namespace

bool VCarve2D::Calculate()
{
    enum Stage { FindingRegions, Carving, Converting, StageCount };

    if (!(angle > 0.0))
        return false;
    paths.clear();
    progress->Split(StageCount);

    const std::vector<Region2d> regions = MakeRegions(
        contours, RegionMerge::Merge, std::min(CoarsestOutlineTolerance, tolerance), progress->Child(FindingRegions));
    const auto carving = progress->Child(Carving);
    if (carving->Killed() || regions.empty()) {
        progress->Done();
        return !carving->Killed();
    }

    // Each region has its own slot, so that the result does not depend on which thread finishes first.
    std::vector<Group> groups(regions.size());
    carving->Split(static_cast<int>(regions.size()));
    kr::run_parallel(static_cast<int>(regions.size()), [&](int begin, int end) {
        for (int i = begin; i < end && !carving->Killed(); ++i)
            groups[i] = CarveRegion(regions[i], carving->Child(i));
    });

    for (Group& group : groups)
        group = toDepths(std::move(group), *this);
    progress->Child(Converting)->Done();

    OrderPathGroups(groups);
    for (Group& group : groups)
        std::ranges::move(group, std::back_inserter(paths));
    progress->Done();
    return true;
}

std::vector<CPolyline> VCarve2D::CarveRegion(const Region2d& region, const std::shared_ptr<kr::progress>& stage) const
{
    if (CircleRecognition circle; region.holes.empty() && RecognizeCircle(circle, region.outer, tolerance)) {
        stage->Done();
        const Point centre(circle.centre, circle.radius);
        return {CPolyline{centre, centre}};
    }

    MedialAxis axis;
    axis.Add(region.outer);
    for (const CPolyline2d& hole : region.holes)
        axis.Add(hole);
    axis.Build(std::min(CoarsestOutlineTolerance, tolerance), stage);
    if (stage->Killed())
        return {};

    Group lines = axis.GetMedialLines();
    for (CPolyline& line : lines)
        line.Simplify(MedialLineTolerance);
    OrderPaths(lines);
    return lines;
}

} // namespace cam
