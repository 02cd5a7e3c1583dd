#include "cam3d/ArtDropCutterTarget.h"

#include <algorithm>
#include <cmath>

#include "cam3d/GridSpan.h"
#include "cam3d/HeightPyramid.h"

namespace art {
namespace {

using Contact = kr::cl_point::Contact;

/// Whether the cutter's end is so narrow that it could sink between samples. Its widest part is never narrower.
bool needsCells(const kr::drop_cutter& cutter, double cellSize)
{
    constexpr double FewestCellsPerRadius = 3.0;
    return cutter.GetRadius() / cellSize < FewestCellsPerRadius;
}

/// How far from the axis cells are tested. Farther up, a cone or a shaft is wide enough to rest on samples.
double cellTestRadius(const kr::drop_cutter& cutter, double cellSize)
{
    constexpr double ConeSinkLimit = 0.04;
    const double forCone = cellSize * cutter.GetConeSlope() * cellSize / ConeSinkLimit;
    return std::min(cutter.GetMaxRadius(), std::max(2.0 * cellSize + cutter.GetRadius(), forCone));
}

/// A cutter on its way up, and what holds it.
class ReliefDrop {
public:
    ReliefDrop(const relief& heights, double cellSize, const kr::drop_cutter& cutter, const Point& start)
        : tip(start), heights(heights), cellSize(cellSize), cutter(cutter)
    {
    }

    void restOnSamples(const HeightPyramid& pyramid)
    {
        const double floor = tip.z - cutter.GetOffset();
        const double height = pyramid.restingHeight(cutter, tip.XY(), floor);
        if (height > floor) {
            tip.z = height + cutter.GetOffset();
            contact = Contact::Vertex;
        }
    }

    void restOnCells()
    {
        const double radius = cellTestRadius(cutter, cellSize);
        const kr::GridSpan columns = cellsAround(tip.x, radius, heights.width());
        const kr::GridSpan rows = cellsAround(tip.y, radius, heights.height());
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column) {
                const double distance = Point2d(gap(tip.x, column), gap(tip.y, row)).Length();
                if (distance <= radius)
                    restOnCell(column, row, distance);
            }
        }
    }

    /// Beyond the grid the relief stands as high as its border: each border sample reaches out to below the axis.
    /// So a cutter past the stock's edge rests as it would on the edge, and cannot sink beside it and cut into it with
    /// its flank. Within the grid the border already lies nearer the axis than any point beyond it, so nothing changes.
    void restOnBorderBeyond(bool withEdges)
    {
        const int lastColumn = heights.width() - 1;
        const int lastRow = heights.height() - 1;
        const bool besideColumns = tip.x < 0.0 || tip.x > lastColumn * cellSize;
        const bool besideRows = tip.y < 0.0 || tip.y > lastRow * cellSize;
        const int column = tip.x < 0.0 ? 0 : lastColumn;
        const int row = tip.y < 0.0 ? 0 : lastRow;
        if (besideColumns) {
            restOnBorder(tip.y, heights.height(), withEdges,
                         [&](int i) { return Point(tip.x, i * cellSize, heights.row(i)[column]); });
        }
        if (besideRows) {
            restOnBorder(tip.x, heights.width(), withEdges,
                         [&](int i) { return Point(i * cellSize, tip.y, heights.row(row)[i]); });
        }
        if (besideColumns && besideRows && cutter.DropOnVertex(tip, {tip.x, tip.y, heights.row(row)[column]}))
            contact = Contact::Vertex;
    }

    Point tip; ///< measured from sample (0, 0)
    Contact contact = Contact::None;

private:
    static constexpr double EdgeThreshold = 0.05;

    /// The samples of one border, and the edges between them, moved out to the axis. One more on either side of the
    /// cutter's reach holds the edges that enter it.
    template <typename SampleAt>
    void restOnBorder(double along, int count, bool withEdges, SampleAt sampleAt)
    {
        const double reach = cutter.GetMaxRadius();
        const kr::GridSpan span =
            kr::GridSpan::Within(std::floor((along - reach) / cellSize), std::ceil((along + reach) / cellSize), count);
        for (int i = span.first; i <= span.last; ++i) {
            const Point sample = sampleAt(i);
            if (cutter.DropOnVertex(tip, sample))
                contact = Contact::Vertex;
            if (withEdges && i > span.first && cutter.DropOnSegment(tip, sampleAt(i - 1), sample, EdgeThreshold))
                contact = Contact::Edge;
        }
    }

    kr::GridSpan cellsAround(double centre, double radius, int count) const
    {
        return kr::GridSpan::Within(std::floor((centre - radius) / cellSize), std::floor((centre + radius) / cellSize),
                                    count);
    }

    double gap(double centre, int cell) const
    {
        return kr::DistanceToInterval(centre, cell * cellSize, (cell + 1) * cellSize);
    }

    /// Beyond the last column or row the sample repeats, which leaves those cells only their border edge.
    Point sample(int column, int row) const
    {
        column = std::min(column, heights.width() - 1);
        row = std::min(row, heights.height() - 1);
        return {column * cellSize, row * cellSize, heights.row(row)[column]};
    }

    /// The cell's other two edges belong to its neighbours.
    void restOnCell(int column, int row, double distance)
    {
        const Point corner = sample(column, row);
        const Point right = sample(column + 1, row);
        const Point above = sample(column, row + 1);
        const Point opposite = sample(column + 1, row + 1);
        const std::optional<double> underside = cutter.HeightAt(distance);
        if (!underside || std::max({corner.z, right.z, above.z, opposite.z}) + cutter.GetOffset() - *underside <= tip.z)
            return;

        for (const Point& end : {above, opposite, right}) {
            if (cutter.DropOnSegment(tip, corner, end, EdgeThreshold))
                contact = Contact::Edge;
        }
        for (const Point& side : {right, above}) {
            if (cutter.DropOnTriangle(tip, corner, side, opposite))
                contact = Contact::Facet;
        }
    }

    const relief& heights;
    double cellSize;
    const kr::drop_cutter& cutter;
};

} // namespace

ArtDropCutterTarget::ArtDropCutterTarget(ConstReliefPtr map, double cellSize, double originX, double originY)
    : heights(std::move(map)), cellSize(cellSize), origin(originX, originY),
      pyramid(std::make_unique<HeightPyramid>(*heights, cellSize))
{
}

ArtDropCutterTarget::~ArtDropCutterTarget() = default;

bool ArtDropCutterTarget::Drop(kr::cl_point& point, const kr::drop_cutter& cutter) const
{
    if (!heights->hasSamples())
        return false;
    ReliefDrop drop(*heights, cellSize, cutter, Point(point.position) - Point(origin));
    drop.restOnSamples(*pyramid);
    const bool exact = needsCells(cutter, cellSize);
    if (exact)
        drop.restOnCells();
    drop.restOnBorderBeyond(exact);
    if (drop.contact == Contact::None)
        return false;

    point.position.z = static_cast<float>(drop.tip.z);
    point.contact = drop.contact;
    point.noContact = false;
    return true;
}

} // namespace art
