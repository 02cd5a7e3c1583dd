// Text as input to the shaping commands: one element with several outlines, some of them holes.

#include "commands/design/DesignWindow.h"
#include "elements/Fonts.h"
#include "elements/TextGeometry.h"
#include "support/model/Vectors.h"

namespace {

using doctest::Approx;
using namespace vectors;

ElementGeometryPtr letterO()
{
    // Has to come before the QFont below, since Qt quietly substitutes another family for one it
    // does not know.
    registerEmbeddedFonts();
    return TextGeometry::fromText(QTransform::fromTranslate(40, 40), 120.0, 1.0, "O", QFont("Roboto"));
}

// Gives the bounding width of every outline in ascending order, so that results compare without
// regard to the order of elements or outlines.
std::vector<double> sortedWidths(const ElementList& elements)
{
    std::vector<double> widths;
    for (const DocElementExPtr& element : elements) {
        for (const path& outline : element->geometry()->paths())
            widths.push_back(outline.toPolyline(0.001).GetBounds().Size().x);
    }
    std::ranges::sort(widths);
    return widths;
}

/// A selected O, and a bar that crosses the left of its outer outline only.
struct LetterWindow : DesignWindow {
    LetterWindow() : DesignWindow({element(letterO())}) {}

    void addBar()
    {
        const QRectF box = shape(0)->boundingRect();
        // The bar starts 20 left of the letter and is 23 long, so it ends 3 inside the outer edge.
        // A shape that joins both is therefore outer + 20 wide.
        add(rectangle(box.left() - 20, box.center().y(), 23, 4)->geometry());
        select(doc().elements());
    }

    // Looks at the selection, so a command has to leave its result selected. The expected widths
    // must be in ascending order.
    void checkResultWidths(const std::vector<double>& expected) const
    {
        const std::vector<double> widths = sortedWidths(doc().selectedElements());
        REQUIRE(widths.size() == expected.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            CHECK(widths[i] == Approx(expected[i]).epsilon(0.001));
    }

    // These read inputs, which the base class has set up before members are initialised. The
    // counter is the narrower outline, so it comes first.
    const double counter = sortedWidths(inputs).at(0);
    const double outer = sortedWidths(inputs).at(1);
};

} // namespace

TEST_CASE_FIXTURE(LetterWindow, "a letter's counter is a hole to an offset, and a shape of its own to smoothing")
{
    run("Offset");
    choose("direction", "Outside");
    clickOn("Apply");
    // An outside offset of 6 widens the outer outline by 12 and narrows the hole by 12.
    checkResultWidths({counter - 12, outer + 12});
    press("Ctrl+Z");

    run("Smooth");
    fill("radius", "3");
    clickOn("OK");
    checkResultWidths({counter, outer});
}

TEST_CASE_FIXTURE(LetterWindow, "of the booleans that join shapes, only the plain weld fills a letter's counter")
{
    addBar();
    for (const QString operation : {"union_2", "smartWeld", "weld"}) {
        CAPTURE(operation);
        run("BooleanUnion");
        clickOn(operation);
        clickOn("OK");
        checkResultWidths(operation == "weld" ? std::vector{outer + 20} : std::vector{counter, outer + 20});
        // Brings back the letter and the bar, still selected, for the next operation.
        press("Ctrl+Z");
    }
}

TEST_CASE_FIXTURE(LetterWindow, "text has no corners to fillet and no points to trim")
{
    run("Fillet");
    CHECK(text("numNodes") == "No valid corners found");
    clickOn("Cancel");

    addBar();
    run("Trim");
    CHECK(dismissMessage() == "There were no intersections found between the selected vectors.");
}

TEST_CASE_FIXTURE(LetterWindow, "text that the region builder converts keeps its holding tabs, and bounds faces")
{
    // Taken now, because after the conversion shape(0) is just one of the two outlines.
    const QPointF middle = shape(0)->boundingRect().center();
    // The tab sits on the outline with index 1, so only the second converted element may carry it.
    inputs[0]->setGeometry(shape(0)->withTabs({{0.0, 1, shape(0)->paths().at(1).startPoint()}}));
    run("RegionBuilder");
    answer("No");
    answer("Yes");
    REQUIRE(doc().elements().size() == 2);
    CHECK(shape(0)->tabs().size() == 0);
    CHECK(shape(1)->tabs().size() == 1);

    click(middle);
    clickOn("Done");
    checkResultWidths({counter});
}
