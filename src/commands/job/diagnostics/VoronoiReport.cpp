/*
 * Turns closed contours into regions, builds a medial axis for each and gathers the resulting
 * lines together with a text of timings and figures. The contours first go into a Clipper tree,
 * which collectRegions() flattens into outlines with their holes; AxisLines then adds up the
 * lines, lengths and runts of all regions. makeVoronoiReport() runs these steps in order and
 * appends to the text after each.
 */
#include "commands/job/diagnostics/VoronoiReport.h"

#include "cam2d/MedialAxis.h"
#include "elements/PathGeometry.h"
#include "foundation/Stopwatch.h"
#include "geometry/Booleans.h"
#include "geometry/Region2d.h"

#include <algorithm>

namespace {

constexpr double JoinTolerance = 0.001;
/// A line whose box is narrower or lower than this many millimetres is a runt.
constexpr double RuntSize = 0.01;
// Each must stay below 100, or the index in distributionText() would run past the last length.
constexpr int Percentiles[] = {10, 25, 50, 75, 90};

/// The lines of all regions' medial axes.
struct AxisLines {
    std::vector<ElementGeometryPtr> geometries;
    /// Of the centre lines only.
    std::vector<double> lengths;
    int runtCount = 0;

    void addRegion(const Region2d& region)
    {
        cam::MedialAxis axis;
        axis.Add(region.outer);
        for (const CPolyline2d& hole : region.holes)
            axis.Add(hole);
        axis.Build(JoinTolerance);

        for (const CPolyline& line : axis.medialLines) {
            addLine(CPolyline2d(line));
            lengths.push_back(line.LengthXY());
        }
        for (const CPolyline& line : axis.cornerLines)
            addLine(CPolyline2d(line));
    }

    void addLine(const CPolyline2d& line)
    {
        const Point2d size = line.GetBounds().Size();
        // One small side is enough, so an exactly horizontal or vertical line counts however long
        // it is. Lines into corners are counted too.
        runtCount += size.x < RuntSize || size.y < RuntSize ? 1 : 0;
        geometries.push_back(PathGeometry::fromPolyline(line));
    }
};

/// Appends the region of an outer contour, after those of the islands in its holes.
void collectRegions(const ClipperLib::PolyNode& outer, std::vector<Region2d>& regions)
{
    // Levels of the tree alternate between outlines and holes. A ring with a disc inside it gives
    // two regions: the disc, then the ring with its one hole.
    Region2d region{kr::FromClipperPath(outer.Contour), {}};
    for (const ClipperLib::PolyNode* hole : outer.Childs) {
        region.holes.push_back(kr::FromClipperPath(hole->Contour));
        for (const ClipperLib::PolyNode* island : hole->Childs)
            collectRegions(*island, regions);
    }
    regions.push_back(std::move(region));
}

QString decimal(double value)
{
    return QString::number(value, 'f', 3);
}

/// Empty when there are no lengths.
QString distributionText(std::vector<double> lengths)
{
    if (lengths.empty())
        return {};
    // The indexes below need ascending order. The vector was taken by value, so the caller's order
    // is not touched.
    std::ranges::sort(lengths);

    QString text;
    for (const int percent : Percentiles) {
        // The index is rounded down: of 7 lengths, 90 percent gives 630 / 100 = 6, the longest,
        // and 10 percent gives 0, the shortest.
        const double length = lengths[lengths.size() * percent / 100];
        text += QString("%1th percentile: %2\n").arg(percent).arg(decimal(length));
    }
    // Of an even number of lengths this takes the upper middle one, index 2 of 4, with no
    // averaging; it equals the 50th percentile.
    return text + QString("Median length: %1\n").arg(decimal(lengths[lengths.size() / 2]));
}

} // namespace

VoronoiReport makeVoronoiReport(const std::vector<CPolyline2d>& contours)
{
    QString text = QString("%1 Vectors selected\n").arg(contours.size());

    const ClipperLib::Paths paths = kr::ToClipperPaths(contours);
    // Started after the conversion to Clipper paths, which is therefore not part of the time.
    const kr::Stopwatch treeTime;
    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(paths, tree);
    text += QString("Create Tree took %1 mS\n").arg(decimal(treeTime.Milliseconds()));

    std::vector<Region2d> regions;
    // The root of the tree has no contour of its own; its children are the outermost outlines.
    for (const ClipperLib::PolyNode* outer : tree.Childs)
        collectRegions(*outer, regions);
    text += QString("Collected %1 Voronoi tasks\n").arg(regions.size());

    const kr::Stopwatch axisTime;
    AxisLines lines;
    for (const Region2d& region : regions)
        lines.addRegion(region);
    text += QString("Voronoi took %1 mS\n").arg(decimal(axisTime.Milliseconds()));

    text += QString("Total runt segments: %1\n").arg(lines.runtCount);
    return {std::move(lines.geometries), text + distributionText(std::move(lines.lengths))};
}
