/*
 * Cuts a grid of heights with a moving cutter and measures what was removed. For one straight
 * move, a Sweep gives the lowest height that the cutter's surface reaches over a point; feeding
 * lowers the cells near the move to it, while a rapid first adds up the volume in its way and then
 * feeds. Both start at the tip where the last move ended, so the order of moves matters. Queries
 * then count cells, and those that take outlines first sort the cells into inside, outside and
 * border.
 */
#include "support/Stock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <variant>

namespace {

// Infinity needs no special case in the callers: std::min keeps the old height, and a depth
// measured against it is clamped to 0.
constexpr double NoContact = std::numeric_limits<double>::infinity();
constexpr double FarAbove = 1000.0;
/// Stored moves are floats, so heights this close count as equal.
constexpr double HeightSlack = 1e-4;
/// How far a rapid may graze a wall or a floor.
constexpr double Graze = 0.003;

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

/// One straight move of a cutter.
class Sweep {
public:
    Sweep(const Cutter& cutter, const Point& from, const Point& to)
        : cutter(cutter), from(from), length(std::hypot(to.x - from.x, to.y - from.y))
    {
        if (length < 1e-9) {
            // A plunge or lift has no heading, so it counts as a cutter standing still at the
            // lower of its two heights.
            this->from.z = std::min(from.z, to.z);
            length = 0.0;
            return;
        }
        heading = {(to.x - from.x) / length, (to.y - from.y) / length};
        slope = (to.z - from.z) / length;
    }

    /// The lowest height that the cutter's surface reaches over a point during the move.
    double heightOver(const Point2d& p) const
    {
        // Splits the offset from the start into a part in the direction of the move and a signed
        // part across it. For a move from (0, 0) to (10, 0), the point (3, 2) has along 3 and
        // aside 2.
        const double along = (p.x - from.x) * heading.x + (p.y - from.y) * heading.y;
        const double aside = (p.y - from.y) * heading.x - (p.x - from.x) * heading.y;
        if (std::abs(aside) > cutter.radius)
            return NoContact;
        const double halfChord = std::sqrt(cutter.radius * cutter.radius - aside * aside);
        // Places are measured from where the cutter is level with the point. They must lie within
        // the chord and within the move: with radius 2.5, aside 2 and along -1, the half chord is
        // 1.5 and a long move leaves only 1 to 1.5. An empty range means that the cutter never
        // gets over the point.
        const double first = std::max(-halfChord, -along);
        const double last = std::min(halfChord, length - along);
        if (first > last)
            return NoContact;
        // The height is convex along the move, so the best allowed place is the one nearest the free optimum.
        const double past = std::clamp(deepestPlace(aside, halfChord), first, last);
        return from.z + slope * (along + past) + profile(past * past + aside * aside);
    }

private:
    /// How far past the point the cutter is when it cuts deepest there.
    double deepestPlace(double aside, double halfChord) const
    {
        // This is where the derivative of the height along the move is zero. With slope -0.75 and
        // half chord 5 it gives 0.75 * 5 / 1.25 = 3, so a descending ball cuts deepest after it
        // has passed the point.
        if (cutter.shape == Cutter::Shape::Ball)
            return -slope * halfChord / std::sqrt(1.0 + slope * slope);
        if (cutter.shape == Cutter::Shape::Bull)
            return deepestBy(aside, halfChord);
        // A minimum between the chord's ends exists only while the move is less steep than the
        // cone. Otherwise, and for a flat end with its cone slope of 0, the lowest place is the
        // end of the chord where the tip is lower.
        if (std::abs(slope) < cutter.coneSlope)
            return -slope * std::abs(aside) / std::sqrt(cutter.coneSlope * cutter.coneSlope - slope * slope);
        return slope > 0.0 ? -halfChord : halfChord;
    }

    /// A torus has no closed form here; the height along the move is convex, so a ternary search finds it.
    double deepestBy(double aside, double halfChord) const
    {
        const auto height = [&](double past) { return slope * past + profile(past * past + aside * aside); };
        double low = -halfChord;
        double high = halfChord;
        // Each step keeps two thirds of the range, so 60 steps leave about 3e-11 of the chord. On
        // a tie either third may go, because the height is convex.
        for (int step = 0; step < 60; ++step) {
            const double a = low + (high - low) / 3.0;
            const double b = high - (high - low) / 3.0;
            if (height(a) < height(b))
                high = b;
            else
                low = a;
        }
        return (low + high) / 2.0;
    }

    // The surface's height above the tip, by squared distance from the axis. A bull end of radius
    // 3 with corner radius 1 gives 0 up to distance 2, and 1 - sqrt(1 - 0.36) = 0.2 at distance
    // 2.6.
    double profile(double squaredDistance) const
    {
        switch (cutter.shape) {
        case Cutter::Shape::Bull: {
            const double beyond = std::sqrt(squaredDistance) - (cutter.radius - cutter.cornerRadius);
            if (beyond <= 0.0)
                return 0.0;
            return cutter.cornerRadius -
                   std::sqrt(std::max(0.0, cutter.cornerRadius * cutter.cornerRadius - beyond * beyond));
        }
        case Cutter::Shape::Ball:
            // Rounding can put a point at the rim slightly beyond the radius; without the max the
            // root would be NaN.
            return cutter.radius - std::sqrt(std::max(0.0, cutter.radius * cutter.radius - squaredDistance));
        case Cutter::Shape::Vee:
            return cutter.coneSlope * std::sqrt(squaredDistance);
        case Cutter::Shape::Flat:
            break;
        }
        return 0.0;
    }

    Cutter cutter;
    Point from;
    double length;
    // These defaults stay for a cutter that stands still. With length 0 the clamp allows only past
    // = -along, so the profile is taken at the point's true distance.
    Point2d heading{1.0, 0.0};
    double slope = 0.0;
};

// Joins the last point to the first, so outlines need not repeat their start. One that does yields
// an extra edge of no length, which crosses no row.
template <typename Visit>
void forEdges(const std::vector<CPolyline2d>& outlines, Visit visit)
{
    for (const CPolyline2d& outline : outlines) {
        for (int i = 0; i < outline.Size(); ++i)
            visit(outline[i], outline[(i + 1) % outline.Size()]);
    }
}

} // namespace

Cutter Cutter::vee(double diameter, double halfAngleDegrees)
{
    return {Shape::Vee, diameter / 2.0, 1.0 / std::tan(halfAngleDegrees * std::numbers::pi / 180.0)};
}

// Rounding up lets the grid reach up to a cell beyond `max`. The heights are sized from `columns`
// and `rows`, so those members must stay declared before them.
Stock::Stock(const Point2d& min, const Point2d& max, const Cutter& cutter, double cellSize, double top)
    : origin(min), cellSize(cellSize), top(top), columns(static_cast<int>(std::ceil((max.x - min.x) / cellSize))),
      rows(static_cast<int>(std::ceil((max.y - min.y) / cellSize))),
      heights(static_cast<std::size_t>(columns) * rows, top), cutter(cutter), tip(min.x, min.y, top + FarAbove)
{
}

Stock Stock::around(const std::vector<CPolyline2d>& outlines, const Cutter& cutter, double cellSize)
{
    Bounds2d box;
    for (const CPolyline2d& outline : outlines)
        box.Include(outline.GetBounds());
    // A whole number of cells keeps the samples off the outlines of shapes with round sizes.
    box = box.Expanded(std::ceil((2.0 * cutter.radius + 1.0) / cellSize) * cellSize);
    return Stock(box.min, box.max, cutter, cellSize);
}

/// Visits at least the cells whose centres lie within `reach` of the segment.
template <typename Visit>
void Stock::forCellsNear(const Point2d& a, const Point2d& b, double reach, Visit visit) const
{
    // Clamping before the cast keeps indices valid and distant offsets within int. A segment off
    // the block therefore still visits cells at its rim, and visitors must test for contact
    // themselves.
    const auto cellOf = [this](double offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / cellSize), 0.0, count - 1.0));
    };
    const int lastRow = cellOf(std::max(a.y, b.y) + reach - origin.y, rows);
    for (int row = cellOf(std::min(a.y, b.y) - reach - origin.y, rows); row <= lastRow; ++row) {
        double x0 = a.x;
        double x1 = b.x;
        if (a.y != b.y) {
            const double y = centreOf(0, row).y;
            // Only the part of the segment within reach of this row counts, which spares a long
            // diagonal its whole bounding box. From (0, 0) to (10, 10) with reach 1, the row at y
            // = 5 gives x from 4 to 6, later widened to 3 to 7.
            x0 = a.x + (b.x - a.x) * std::clamp((y - reach - a.y) / (b.y - a.y), 0.0, 1.0);
            x1 = a.x + (b.x - a.x) * std::clamp((y + reach - a.y) / (b.y - a.y), 0.0, 1.0);
        }
        const int lastColumn = cellOf(std::max(x0, x1) + reach - origin.x, columns);
        for (int column = cellOf(std::min(x0, x1) - reach - origin.x, columns); column <= lastColumn; ++column)
            visit(static_cast<std::size_t>(row) * columns + column, centreOf(column, row));
    }
}

double Stock::volumeInTheWay(const Point& to) const
{
    if (std::min(tip.z, to.z) >= top)
        return 0.0;
    Cutter slim = cutter;
    // The narrower cutter forgives grazed walls, and the same amount taken off each depth forgives
    // floors: a cell cut 0.01 deep counts as 0.007.
    slim.radius -= Graze;
    const Sweep sweep(slim, tip, to);
    double depths = 0.0;
    forCellsNear(tip.XY(), to.XY(), slim.radius, [&](std::size_t cell, const Point2d& centre) {
        depths += std::max(0.0, heights[cell] - sweep.heightOver(centre) - Graze);
    });
    return depths * cellSize * cellSize;
}

void Stock::rapid(const Point& to)
{
    // The volume must be taken before feeding, which lowers the cells and moves the tip. A target
    // that is not finite is left for feed to reject.
    if (to.IsFinite())
        rapidVolume += volumeInTheWay(to);
    feed(to);
}

void Stock::feed(const Point& to)
{
    if (!to.IsFinite())
        throw std::invalid_argument("a move leads to a point that is not finite");
    const double lowestTip = std::min(tip.z, to.z);
    if (lowestTip < top) {
        const Sweep sweep(cutter, tip, to);
        forCellsNear(tip.XY(), to.XY(), cutter.radius, [&](std::size_t cell, const Point2d& centre) {
            // The surface is nowhere below the tip, so a cell already at or under the move's
            // lowest tip height cannot change and needs no sweep.
            if (heights[cell] > lowestTip)
                heights[cell] = std::min(heights[cell], sweep.heightOver(centre));
        });
    }
    tip = to;
}

void Stock::cut(const CPolyline& path)
{
    if (path.IsEmpty())
        return;
    // The tip is set directly, not moved, so the way from the previous path cuts nothing and the
    // first feed is a vertical plunge.
    tip = Point(path.First().XY(), top + FarAbove);
    for (const Point& point : path)
        feed(point);
}

void Stock::cut(const std::vector<CPolyline2d>& paths, double z)
{
    for (const CPolyline2d& path : paths)
        cut(CPolyline(path, z));
}

void Stock::run(const ToolpathMoveList& moves, double clearance)
{
    // With clearance 5, a stored height of 20 becomes 5, while lower heights stay as they are.
    const auto capped = [clearance](double z) { return std::min(z, clearance); };
    const Overloaded machine{
        [&](const MoveRetract&) { rapid(Point(tip.x, tip.y, clearance)); },
        [&](const MoveFeedToClearance&) { feed(Point(tip.x, tip.y, clearance)); },
        [&](const MoveRapidXY& move) { rapid(Point(move.x, move.y, tip.z)); },
        [&](const MoveZ& move) { rapid(Point(tip.x, tip.y, capped(move.z))); },
        [&](const MoveRapid& move) { rapid(Point(move.x, move.y, capped(move.z))); },
        [&](const MoveRapidAtClearance& move) { rapid(Point(move.x, move.y, clearance)); },
        [&](const MovePolyline& move) {
            // The first feed starts wherever the tip was, so a gap before the polyline is cut as
            // well.
            for (const Pointf& point : move.points)
                feed(point);
        },
        [](const MoveSetFeedrate&) {},
        [](const MoveComment&) {},
        [](const MoveToolChange&) {},
    };
    for (const ToolpathMove& move : moves)
        std::visit(machine, move);
}

std::vector<Stock::Side> Stock::sides(const std::vector<CPolyline2d>& outlines, double margin) const
{
    std::vector<Side> result(heights.size());
    for (int row = 0; row < rows; ++row) {
        const double y = centreOf(0, row).y;
        std::vector<double> crossings;
        forEdges(outlines, [&](const Point2d& a, const Point2d& b) {
            // Counting an end on the row as below it makes a corner shared by two edges count
            // correctly, and skips level edges, which would divide by zero.
            if ((a.y > y) != (b.y > y))
                crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        });
        std::ranges::sort(crossings);
        std::size_t passed = 0;
        for (int column = 0; column < columns; ++column) {
            // Crossings and cell centres both ascend, so the count only moves forward. With
            // crossings at 2 and 8, a centre at 5 has passed one and is inside; one at 9 has
            // passed two and is outside.
            while (passed < crossings.size() && crossings[passed] < centreOf(column, row).x)
                ++passed;
            result[static_cast<std::size_t>(row) * columns + column] = passed % 2 ? Side::Inside : Side::Outside;
        }
    }
    forEdges(outlines, [&](const Point2d& a, const Point2d& b) {
        // Uses a flat cutter of radius `margin` as a distance test, where only contact matters and
        // not the height. It runs after the even-odd pass so that Border overrides its result.
        const Sweep band(Cutter::flat(2.0 * margin), Point(a), Point(b));
        forCellsNear(a, b, margin, [&](std::size_t cell, const Point2d& centre) {
            if (band.heightOver(centre) != NoContact)
                result[cell] = Side::Border;
        });
    });
    return result;
}

double Stock::areaOn(Side side, const std::vector<CPolyline2d>& outlines, double margin,
                     const std::function<bool(double)>& test) const
{
    const std::vector<Side> cellSides = sides(outlines, margin);
    double cells = 0.0;
    for (std::size_t cell = 0; cell < heights.size(); ++cell)
        cells += cellSides[cell] == side && test(heights[cell]);
    return cells * cellSize * cellSize;
}

double Stock::cutOutside(const std::vector<CPolyline2d>& outlines, double margin) const
{
    return areaOn(Side::Outside, outlines, margin, [this](double height) { return isCut(height); });
}

double Stock::cutInside(const std::vector<CPolyline2d>& outlines, double margin) const
{
    return areaOn(Side::Inside, outlines, margin, [this](double height) { return isCut(height); });
}

double Stock::leftInside(const std::vector<CPolyline2d>& outlines, double z, double margin) const
{
    // The slack keeps a floor that was cut to `z` but stored slightly higher from counting as
    // left.
    return areaOn(Side::Inside, outlines, margin, [z](double height) { return height > z + HeightSlack; });
}

double Stock::clearedArea() const
{
    return areaWhere([this](const Point2d&, double height) { return isCut(height); });
}

double Stock::clearedArea(double z) const
{
    return areaWhere([z](const Point2d&, double height) { return height <= z + HeightSlack; });
}

double Stock::removedVolume() const
{
    double depths = 0.0;
    for (const double height : heights)
        depths += top - height;
    return depths * cellSize * cellSize;
}

double Stock::areaWhere(const std::function<bool(const Point2d&, double)>& test) const
{
    double cells = 0.0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells += test(centreOf(column, row), heights[static_cast<std::size_t>(row) * columns + column]);
    }
    return cells * cellSize * cellSize;
}

double Stock::heightAt(double x, double y) const
{
    const double column = std::floor((x - origin.x) / cellSize);
    const double row = std::floor((y - origin.y) / cellSize);
    // Compared as doubles before any cast, so a point far away cannot overflow an index.
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return top;
    return heights[static_cast<std::size_t>(row * columns + column)];
}

Point2d Stock::sampleAt(double x, double y) const
{
    // Nothing is clamped here: a point outside the block gets the centre of a cell that the grid
    // does not hold.
    return centreOf(static_cast<int>(std::floor((x - origin.x) / cellSize)),
                    static_cast<int>(std::floor((y - origin.y) / cellSize)));
}

double Stock::lowestHeight() const
{
    return std::ranges::min(heights);
}

Point2d Stock::centreOf(int column, int row) const
{
    return {origin.x + (column + 0.5) * cellSize, origin.y + (row + 0.5) * cellSize};
}

bool Stock::isCut(double height) const
{
    return height < top - HeightSlack;
}
