/*
 * Checks the tracing of bitmap pixels into outlines, from pixel access and the search for a start
 * to whole images with holes. Pictures are written as rows of text, and drawn() turns them into
 * images whose y grows upwards.
 */
#include "richtrace/Trace.h"

#include <doctest/doctest.h>

#include <string>

using namespace RichTrace;

namespace {

/// The rows as they look, so the top one first; an 'x' is a set pixel.
Image drawn(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    Image image;
    image.Create(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, rows[image.Height() - 1 - y][x] == 'x');
    }
    return image;
}

/// The areas of the outlines of a ring and a speck.
std::vector<double> tracedAreas(int minimumArea)
{
    Image image = drawn({"....x", "xxx..", "x.x..", "xxx.."});
    const std::atomic<bool> cancelled = false;
    std::vector<double> areas;
    for (const Outline& outline : TraceAll(image, minimumArea, cancelled))
        areas.push_back(Area(outline));
    return areas;
}

} // namespace

TEST_CASE("RichTrace::Image")
{
    Image image;
    REQUIRE(image.Create(40, 3));
    CHECK_FALSE(image.Get(35, 1));
    image.Set(35, 1, true);
    CHECK(image.Get(35, 1));
    CHECK_FALSE(image.Get(34, 1));
    // Column 75 lies past the width of 40 and must read as unset, not run on into another row.
    CHECK_FALSE(image.Get(75, 0));
    image.Flip(35, 1);
    CHECK_FALSE(image.Get(35, 1));
}

TEST_CASE("RichTrace::IPoint")
{
    CHECK(IPoint() == IPoint{0, 0});
    CHECK(IPoint{1, 2} != IPoint{1, 3});
    CHECK(IPoint{1, 2} != IPoint{0, 2});
}

TEST_CASE("RichTrace::FindStartPoint")
{
    IPoint start;
    CHECK_FALSE(FindStartPoint(drawn({"..", ".."}), start));
    REQUIRE(FindStartPoint(drawn({"x...", "..xx", "...."}), start));
    // The search goes up from the bottom row, so (2, 1) wins over (0, 2), although that lies
    // further left.
    CHECK(start == IPoint{2, 1});
}

TEST_CASE("RichTrace::Trace")
{
    const Outline outline = TracePath(drawn({".xxx", ".xxx", "...."}), {1, 1});
    // The outline follows pixel edges with a point per unit step: a 3 by 2 block has a perimeter
    // of 10 and an area of 6.
    CHECK(outline.size() == 10);
    CHECK(Area(outline) == 6.0);
}

TEST_CASE("RichTrace::TraceAll")
{
    CHECK(tracedAreas(0) == std::vector<double>{9.0, 1.0, 1.0});
}

TEST_CASE("RichTrace::TraceAll with min area")
{
    // An outline must exceed the minimum: 1 drops the hole and the speck, and 9 drops the ring
    // too.
    CHECK(tracedAreas(1) == std::vector<double>{9.0});
    CHECK(tracedAreas(9).empty());
}
