/*
 * Follows a bitmap through the whole trace: outlines are taken from the pixels, thinned to fewer
 * points, fitted with lines or curves and joined into a path. Tracing uses up its bitmap, so tests
 * that need the pixels afterwards keep a copy. Results are checked against the original pixels or
 * against areas and distances known from the drawn shape.
 */
#include "richtrace/Trace.h"

#include "cad2d/path.h"
#include "richtrace/Simplify.h"

#include <QImage>
#include <QPainterPath>

#include <doctest/doctest.h>

#include <random>

using namespace RichTrace;
using doctest::Approx;

namespace {

const std::atomic<bool> NotCancelled = false;

template <typename IsSet>
Image drawn(int width, int height, IsSet isSet)
{
    Image image;
    image.Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.Set(x, y, isSet(x, y));
    }
    return image;
}

// Takes the image by value because tracing erases it. The polygon is simplified in place and must
// be so before curves are fitted.
std::vector<Segment> traceOnlyShape(Image image, const CurveOptions& options = {})
{
    const std::vector<Outline> outlines = TraceAll(image, 1, NotCancelled);
    REQUIRE(outlines.size() == 1);
    Polygon polygon = ToPoints(outlines[0]);
    REQUIRE(SimplifyPolygon(polygon, {}));
    return FitCurves(polygon, options);
}

} // namespace

TEST_CASE("filling the traced outlines gives the bitmap back")
{
    std::mt19937 random(3);
    for (const int width : {1, 7, 32, 33, 70}) {
        for (const unsigned percent : {20U, 50U, 85U}) {
            const Image original = drawn(width, 23, [&](int, int) { return random() % 100 < percent; });
            Image consumed = original;
            QPainterPath filled;
            // With curves off the path keeps to the pixel edges. The painter path's default
            // odd-even fill turns the inner outlines into holes.
            for (const Outline& outline : TraceAll(consumed, 0, NotCancelled))
                filled.addPath(ToPainterPath(FitCurves(ToPoints(outline), {.curves = false})));

            int wrong = 0;
            for (int y = 0; y < original.Height(); ++y) {
                // Samples pixel centres, since a point on an edge could fall to either side.
                for (int x = 0; x < width; ++x)
                    wrong += filled.contains(QPointF(x + 0.5, y + 0.5)) != original.Get(x, y);
            }
            CHECK(wrong == 0);
            IPoint left;
            CHECK_FALSE(FindStartPoint(consumed, left));
        }
    }
}

TEST_CASE("holes follow their outline, diagonal neighbours are joined and runts are dropped")
{
    const std::vector<std::string> rows{"...x", "xxx.", "....", "xxxx", "x..x", "xxxx", "...."};
    QImage picture(4, 7, QImage::Format_ARGB32);
    // The two colours differ by a single step of red, which puts them on either side of the
    // threshold.
    for (int i = 0; i < 28; ++i)
        picture.setPixel(i % 4, i / 4, rows[i / 4][i % 4] == 'x' ? qRgb(127, 128, 128) : qRgb(128, 128, 128));

    using Sizes = std::vector<std::pair<std::size_t, double>>;
    const auto trace = [&](int minimumArea, bool cancelled) {
        Image image;
        REQUIRE(FromQImage(picture, image));
        Sizes sizes;
        for (const Outline& outline : TraceAll(image, minimumArea, std::atomic<bool>(cancelled)))
            sizes.emplace_back(outline.size(), Area(outline));
        return sizes;
    };
    // Sizes count steps along pixel edges. The ring has 14 around an area of 12, its hole 6 around
    // 2. The bar and the pixel touching its corner form one outline, 8 + 4 = 12 steps around 4.
    CHECK(trace(1, false) == Sizes{{14, 12}, {6, 2}, {12, 4}});
    CHECK(trace(3, false) == Sizes{{14, 12}, {12, 4}});
    CHECK(trace(1, true).empty());
}

TEST_CASE("a chamfer between long perpendicular edges becomes a corner")
{
    Polygon polygon{{0, 10}, {0, 1}, {1, 0}, {10, 0}};
    VertexList vertices{0, 1, 2, 3};
    SquareCorners(polygon, vertices);
    // Point 1 drops out of the list, and point 2 moves to where the lines x = 0 and y = 0 meet.
    // The list holds indexes into the polygon.
    CHECK(vertices == VertexList{0, 2, 3});
    CHECK(polygon[2] == Point2d(0, 0));
}

TEST_CASE("a block is traced as four lines and a disc as a few curves")
{
    const auto block = traceOnlyShape(drawn(60, 50, [](int x, int y) { return x >= 5 && x < 55 && y >= 5 && y < 45; }));
    // One more than the four sides; the extra segment also counts as a line, as does the single
    // line in the disc below.
    CHECK(block.size() == 5);
    CHECK(std::ranges::all_of(block, &Segment::isLine));
    CHECK(ToPath(block).toPolyline(0.01).Area() == Approx(2000).epsilon(0.03));

    const Point2d centre(60, 60);
    const auto disc =
        traceOnlyShape(drawn(120, 120, [&](int x, int y) { return centre.DistanceTo(x + .5, y + .5) < 50; }));
    CHECK(disc.size() < 16);
    CHECK(std::ranges::count_if(disc, &Segment::isLine) == 1);
    const path outline = ToPath(disc);
    CHECK(outline.isClosed());
    for (const Point2d& point : outline.toPolyline(0.1))
        CHECK(std::abs(point.Distance(centre) - 50) < 2.0);
}

TEST_CASE("too few points give no shape")
{
    // Two points enclose no area, so both steps must decline without failing.
    Polygon polygon{{0, 0}, {9, 9}};
    CHECK_FALSE(SimplifyPolygon(polygon, {}));
    CHECK(FitCurves(polygon, {}).empty());
}
