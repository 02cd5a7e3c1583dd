/*
 * Runs the join and close actions on paths selected in the fixture's document and reads the
 * outcome back by index. An action is built from the selection, pushed as an undo step, and only
 * then is the document checked. A null action means that there was nothing to join.
 */
#include "editing/Join.h"

#include "EditingFixture.h"
#include "editing/CurveRefit.h"

TEST_CASE_FIXTURE(EditingFixture, "a circle in 200 shuffled pieces joins, and refits into a few cubics")
{
    const ElementList pieces = select(shuffledSegments(shapes::disc({0, 0}, 10, 200)));
    doc.pushUndo(createJoinAction(&doc, pieces));
    REQUIRE(doc.elements() == ElementList{pieces.first()});
    CHECK(!shape(0)->isOpen());
    CHECK(area(shape(0)) == Approx(100 * pi).epsilon(0.001));

    const ElementGeometryPtr fitted = refitPathGeometry(shape(0), 0.05);
    CHECK(!fitted->isOpen());
    CHECK(fitted->firstPath().size() <= 12);
    CHECK(curveFitError(shape(0), fitted) <= 0.053);

    doc.undo();
    CHECK(doc.elements().size() == 200);
    // Joining gave the first piece the whole circle, so undo has to restore its two-node geometry
    // as well as the other 199 elements.
    CHECK(pieces.first()->geometry()->firstPath().size() == 2);
}

TEST_CASE_FIXTURE(EditingFixture, "the narrowest gap is joined first, whatever the order of selection")
{
    const ElementList paths =
        select({polyline({{0, 0}, {10, 0}}), polyline({{10, 0.07}, {10, 9}}), polyline({{20, 0}, {10.005, 0}})});
    paths[2]->setGeometry(paths[2]->geometry()->withTabs({{0, 0, {15, 0}}}));
    doc.pushUndo(createJoinAction(&doc, paths));
    // paths[2] ends 0.005 from (10, 0) and paths[1] starts 0.07 from it, so the third path goes
    // into the first, tab included: 10 + 0.005 + 9.995 = 20.
    CHECK(doc.elements() == paths.first(2));
    CHECK(length(shape(0)) == Approx(20));
    CHECK(shape(0)->tabs().size() == 1);
}

TEST_CASE_FIXTURE(EditingFixture, "a gap beyond the ladder is joined only when asked for")
{
    const ElementList paths = select({polyline({{0, 0}, {10, 0}}), polyline({{10.5, 0}, {20, 0}})});
    CHECK(!anyEndsMeet(paths, JoinTolerance));
    CHECK(!createJoinAction(&doc, paths));
    CHECK(anyEndsMeet(paths, 0.6));
    CHECK(createJoinAction(&doc, paths, 0.6));
}

TEST_CASE_FIXTURE(EditingFixture, "a path closes by moving a near end, or alone by a straight segment")
{
    const ElementList paths =
        select({polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0.02}}), polyline({{50, 0}, {60, 0}, {60, 10}})});
    doc.pushUndo(createJoinAction(&doc, paths));
    // The end at (0, 0.02) moves onto the start: four points and the closing node make 5, where an
    // added segment would make 6.
    CHECK(shape(0)->firstPath().size() == 5);
    REQUIRE(openPathElements(paths) == paths.last(1));

    doc.pushUndo(createCloseAction(paths[1]));
    CHECK(!shape(1)->isOpen());
    CHECK(area(shape(1)) == Approx(50));
}
