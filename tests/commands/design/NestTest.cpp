#include "elements/TextGeometry.h"
#include "forms/ProgressDialog.h"
#include "support/NestShapes.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"

#include <QLabel>

namespace {

using doctest::Approx;
using namespace vectors;

struct NestWindow : WindowDriver {
    NestWindow()
    {
        doc().setDisplayMM(true);
        doc().setDocumentSize(400, 400, 0);
    }

    DocElementExPtr addOutline(const CPolyline2d& outline) { return add(PathGeometry::fromPolyline(outline)); }

    void nestAll()
    {
        select(doc().elements());
        run("Nest");
    }

    std::vector<ElementGeometryPtr> geometries() const
    {
        std::vector<ElementGeometryPtr> all;
        for (const DocElementExPtr& element : doc().elements())
            all.push_back(element->geometry());
        return all;
    }
};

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

TEST_CASE_FIXTURE(NestWindow, "nested parts keep their distance and their areas, use holes, and go back with one undo")
{
    constexpr double LeastGap = 6.0 - 0.6;
    for (int i = 0; i < 3; ++i) {
        const Point2d place(-150.0 * (i + 1), 0);
        add(CircleGeometry::create(place, 50));
        add(CircleGeometry::create(place, 35));
        add(PathGeometry::fromPolyline(shapes::ell(90, 70, 25))->translated({place.x, 100}));
        add(CircleGeometry::create(place + Point2d(0, 250), 20));
        add(CircleGeometry::create(place + Point2d(0, 300), 25));
    }
    const auto before = geometries();

    nestAll();
    CHECK(text("count") == "15 vectors selected");
    CHECK(text("distance") == "6.0");
    CHECK(text("rotation") == "45°");
    screenshot("nest");
    setChecked("createCopies", false);
    CHECK(!find("layers")->isEnabled());
    clickOn("OK");
    CHECK(message().isEmpty());
    screenshot("nested");

    const auto after = geometries();
    REQUIRE(after.size() == before.size());
    int discsInHoles = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        CHECK(area(after[i]) == Approx(area(before[i])).epsilon(1e-4));
        CHECK(QRectF(0, 0, 400, 400)
                  .adjusted(LeastGap, LeastGap, -LeastGap, -LeastGap)
                  .contains(after[i]->boundingRect()));
        for (std::size_t j = 0; j < i; ++j)
            CHECK(gap(flattened(after[i]), flattened(after[j])) >= LeastGap);
        if (i % 5 >= 3) {
            for (const int hole : {1, 6, 11})
                discsInHoles += after[hole]->painterPath().contains(after[i]->boundingRect().center());
        }
    }
    CHECK(discsInHoles > 0);

    press("Ctrl+Z");
    CHECK((geometries() == before));
    CHECK(!doc().canUndo());
}

TEST_CASE_FIXTURE(NestWindow, "a nest of copies leaves text and the originals alone, and counts what does not fit")
{
    addOutline(shapes::rectangle(-100, 0, 50, 30));
    addOutline(shapes::rectangle(-100, 50, 50, 30));
    addOutline(shapes::rectangle(0, -600, 500, 500));
    add(TextGeometry::fromText({}, 20.0, 1.0, "L", QFont("Roboto")));
    const auto before = geometries();

    nestAll();
    CHECK(dismissMessage() == "Text elements have been removed.  Please convert them to curves for nesting.");
    fill("distance", "-5");
    CHECK(text("distance") == "0.0");
    choose("rotation", "None");
    clickOn("OK");
    CHECK(dismissMessage() == "1 vectors could not be nested");

    const ElementList copies = doc().selectedElements();
    REQUIRE(copies.size() == 2);
    CHECK(isGrouped(copies[0]));
    CHECK(sameTopGroup(copies[0], copies[1]));
    CHECK(elementsBoundingRect(copies) == QRectF(0, 0, 100, 30));
    CHECK(std::equal(before.begin(), before.end(), geometries().begin()));
}

TEST_CASE_FIXTURE(NestWindow, "a nest that places nothing, or is called off, leaves no step to undo")
{
    doc().setDisplayMM(false);
    addOutline(shapes::square({}, 500));
    nestAll();
    CHECK(text("distance") == "0.250");
    fill("distance", "1/2");
    clickOn("Cancel");
    nestAll();
    CHECK(text("distance") == "0.500");
    press("Esc");
    CHECK(activeCommand().isEmpty());

    nestAll();
    clickOn("OK");
    CHECK(dismissMessage() == "1 vectors could not be nested");
    CHECK(!doc().canUndo());
}

TEST_CASE_FIXTURE(NestWindow, "cancelling either progress dialog leaves the design unchanged")
{
    int count = 0;
    QString stage;
    SUBCASE("while preparing")
    {
        count = 1000;
        stage = "Preparing";
    }
    SUBCASE("while searching")
    {
        count = 70;
        stage = "Nesting";
    }
    ElementList discs;
    for (int i = 0; i < count; ++i)
        discs.append(circle({-50, 50.0 * i}, 10 + i * 0.01));
    doc().addElements(discs);
    nestAll();
    stopAtProgressDialogs();
    clickOn("OK");
    waitUntil([&] {
        return qobject_cast<ProgressDialog*>(dialog()) && dialog()->findChild<QLabel*>()->text().startsWith(stage);
    });
    answer("Cancel");
    waitUntil([&] { return activeCommand().isEmpty(); });
    CHECK(doc().elements().size() == count);
    CHECK(!doc().canUndo());
}
