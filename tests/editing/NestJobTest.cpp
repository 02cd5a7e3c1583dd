/*
 * Nests fifteen parts on a 400 by 400 sheet and checks the placed shapes in the document. The job
 * is prepared, then searched, and its action is pushed last. Areas are recorded beforehand,
 * because the action changes the elements that they are compared with.
 */
#include "editing/Nest.h"

#include "EditingFixture.h"
#include "foundation/progress.h"
#include "support/NestShapes.h"

namespace {

// For outlines that do not cross, the closest approach lies at a vertex of one of them, so the
// vertices of each are measured against the other.
double gap(const CPolyline2d& a, const CPolyline2d& b)
{
    double least = std::numeric_limits<double>::max();
    for (const auto& [from, to] : {std::pair{&a, &b}, {&b, &a}}) {
        for (const Point2d& p : *from)
            least = std::min(least, p.Distance(to->ClosestPoint(p)));
    }
    return least;
}

} // namespace

TEST_CASE_FIXTURE(EditingFixture, "nested rings, L shapes and discs keep their distance and their areas, and use holes")
{
    constexpr double LeastGap = 6.0 - 0.6;
    ElementList parts;
    for (int i = 0; i < 3; ++i) {
        const Point2d place(-150.0 * (i + 1), 0);
        // All parts start left of the sheet, so one that was not placed fails the room check.
        parts += {circle(place, 50), circle(place, 35),
                  element(PathGeometry::fromPolyline(shapes::ell(90, 70, 25))->translated({place.x, 100})),
                  circle(place + Point2d(0, 250), 20), circle(place + Point2d(0, 300), 25)};
    }
    std::vector<double> areas;
    for (const DocElementExPtr& part : select(parts))
        areas.push_back(area(part->geometry()));

    NestJob job(parts, {.createCopies = false, .spacing = 6.0, .rotations = 8, .seed = 1}, 400, 400);
    REQUIRE(job.prepare(kr::progress::Create()));
    job.search(kr::progress::Create());
    CHECK(job.warning().isEmpty());
    doc.pushUndo(job.action(&doc));

    const QRectF room = QRectF(0, 0, 400, 400).adjusted(LeastGap, LeastGap, -LeastGap, -LeastGap);
    int discsInHoles = 0;
    for (int i = 0; i < parts.size(); ++i) {
        CHECK(area(shape(i)) == Approx(areas[i]).epsilon(1e-4));
        CHECK(room.contains(shape(i)->boundingRect()));
        for (int j = 0; j < i; ++j)
            CHECK(gap(flattened(shape(i)), flattened(shape(j))) >= LeastGap);
        // Each round adds five parts: indices 3 and 4 of it are the loose discs, and index 1 is
        // the ring's inner circle, hence 1, 6 and 11.
        if (i % 5 >= 3) {
            for (const int hole : {1, 6, 11})
                discsInHoles += shape(hole)->painterPath().contains(shape(i)->boundingRect().center());
        }
    }
    CHECK(discsInHoles > 0);
}
