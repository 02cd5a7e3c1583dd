// Following the outlines of a bitmap.

#include "richtrace/Trace.h"

#include "foundation/Log.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace RichTrace {

namespace {

// Directions are numbered clockwise from +y.
constexpr int Directions = 4;
constexpr int East = 1;
constexpr int RightTurn = 1;
constexpr int LeftTurn = 3;
constexpr std::array<IPoint, Directions> Steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
/// The pixels round a corner, clockwise from the one that lies ahead on the left when heading +y.
constexpr std::array<IPoint, Directions> PixelsRoundCorner{{{-1, 0}, {0, 0}, {0, -1}, {-1, -1}}};

/// The direction in which to leave a corner so that the shape stays on the left.
int nextDirection(const Image& image, IPoint corner, int direction)
{
    enum Quadrant { AheadLeft, AheadRight, BehindRight, BehindLeft };
    const auto isSet = [&](Quadrant quadrant) {
        const IPoint offset = PixelsRoundCorner[(direction + quadrant) % Directions];
        return image.Get(corner.x + offset.x, corner.y + offset.y);
    };

    if (!isSet(BehindLeft) || isSet(BehindRight)) {
        kr::LogDebug(fmt::format("RichTrace::TracePath direction error: {}", direction));
        return direction;
    }
    if (isSet(AheadRight))
        return (direction + RightTurn) % Directions;
    return isSet(AheadLeft) ? direction : (direction + LeftTurn) % Directions;
}

bool isCornerOf(const Image& image, IPoint corner)
{
    return corner.x >= 0 && corner.x <= image.Width() && corner.y >= 0 && corner.y <= image.Height();
}

} // namespace

bool FindStartPoint(const Image& image, IPoint& start)
{
    IPoint pixel;
    if (!image.NextSetPixel(pixel))
        return false;
    start = pixel;
    return true;
}

Outline TracePath(const Image& image, IPoint start)
{
    Outline outline{start};
    int direction = East;
    // Only a start that is not on a boundary can lead the walk off the image.
    for (IPoint corner{start.x + 1, start.y}; corner != start && isCornerOf(image, corner);) {
        outline.push_back(corner);
        direction = nextDirection(image, corner, direction);
        corner = {corner.x + Steps[direction].x, corner.y + Steps[direction].y};
    }
    return outline;
}

double Area(const Outline& outline)
{
    if (outline.size() < 4)
        return 0.0;
    double sum = 0.0;
    IPoint previous = outline.back();
    for (const IPoint& point : outline) {
        sum += static_cast<double>(previous.x + point.x) * (previous.y - point.y);
        previous = point;
    }
    return std::abs(sum) / 2.0;
}

bool IsRunt(const Outline& outline, int n)
{
    return std::ssize(outline) <= std::int64_t{4} * n && Area(outline) <= n;
}

std::vector<Outline> TraceAll(Image& image, int minimumArea, const std::atomic<bool>& cancelled)
{
    std::vector<Outline> outlines;
    // Inverting an outline sets no pixel before its start, so each search resumes there.
    for (IPoint start; !cancelled && image.NextSetPixel(start);) {
        Outline outline = TracePath(image, start);
        if (cancelled)
            break;
        image.ToggleInside(outline);
        if (!IsRunt(outline, minimumArea))
            outlines.push_back(std::move(outline));
    }
    return outlines;
}

Polygon ToPoints(const Outline& outline)
{
    Polygon polygon;
    polygon.reserve(outline.size());
    for (const IPoint& point : outline)
        polygon.emplace_back(point.x, point.y);
    return polygon;
}

} // namespace RichTrace
