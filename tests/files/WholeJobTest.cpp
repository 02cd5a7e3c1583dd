// A document with many toolpaths and tools, from its vectors to the stock that a real interpreter cuts.

#include "files/GcodeWriter.h"
#include "output/CPostJavaScript.h"
#include "output/PostProcessorList.h"
#include "support/model/Rs274.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/Kinds.h"

using namespace kinds;
using doctest::Approx;

namespace {

constexpr double StockWidth = 90.0;
constexpr double StockHeight = 120.0;

// The JSON passes through a vlTool to have its number changed. That number selects the cutter when
// the program is interpreted, so it has to be one of the keys of the map given to machined.
QJsonObject numbered(int number, const QJsonObject& tool)
{
    vlTool changed = toolFromJson(tool);
    changed.setNumber(number);
    return toolToJson(changed);
}

DocElementExPtr withTabs(const DocElementExPtr& element, const std::vector<Point2d>& places)
{
    GeometryTabs tabs;
    for (const Point2d& place : places)
        tabs.emplace_back().pos = place;
    return vectors::element(element->geometry()->withTabs(tabs));
}

/// How the job is put on the machine. None of it may change what is cut.
struct Setup {
    const char* post = "tessmar.post";
    Point zero;
    bool metric = true;
    // Zero means one untiled program, since machined turns tiling on only for a height above zero.
    double tileHeight = 0.0;
};

struct Job {
    explicit Job(const Setup& setup) : setup(setup)
    {
        DocumentValues values;
        values.width = StockWidth;
        values.height = StockHeight;
        values.thickness = JobThickness;
        values.retract = JobClearance;
        values.zero_x = setup.zero.x;
        values.zero_y = setup.zero.y;
        values.zero_z = setup.zero.z;
        values.display_mm = setup.metric;
        doc.setDocumentValues(values, 0);
    }

    void add(const QString& type, const QJsonObject& keys, const ElementList& elements)
    {
        for (const DocElementExPtr& element : elements) {
            // Two toolpaths may share the same vectors, as both recess pockets do, so an element
            // already in the document is not added again.
            if (!doc.elementById(element->id()))
                doc.addElements({element});
        }
        // The fresh uuid keeps toolpaths apart even when they are made from the same type and
        // nearly the same keys, such as the two inlays.
        const auto toolpath = toolpathFromJson(&doc, with(make(type, keys)->toJson(), {{"uuid", newUuidString()}}));
        toolpath->setElements(elements);
        doc.toolpathManager()->appendToolpath(toolpath);
    }

    std::string program()
    {
        // Toolpaths have to be calculated before they can be written out, so this wait must come
        // before postProcess.
        REQUIRE(waitForToolpaths(doc));
        const auto post = loadPostProcessor(QString(BuiltinPostsFolder) + setup.post,
                                            setup.metric ? kr::Dimension::Millimetres : kr::Dimension::Inches);
        const auto wait = [](const std::shared_ptr<kr::progress>&, QFuture<void> task) { task.waitForFinished(); };
        QString error;
        const QString text = DocWriters::postProcess(wait, &doc, post, error);
        REQUIRE(error.isEmpty());
        return text.toStdString();
    }

    /// Runs the program of every tile on one stock, in the design's coordinates.
    Stock machined(const std::map<int, Cutter>& cutters)
    {
        Stock stock({0, 0}, {StockWidth, StockHeight}, Cutter::flat(6.0), 0.25);
        // The first test lets tile 0 run whatever the count says, and tileCount is next asked
        // after setTileSettings has been applied. An untiled job therefore still runs once.
        for (int tile = 0; tile == 0 || tile < doc.tileCount(); ++tile) {
            doc.setTileSettings({setup.tileHeight, 8.0, 10.0, tile, setup.tileHeight > 0.0});
            rs274::Run run = rs274::interpret(program());
            REQUIRE_MESSAGE(run.accepted, run.complaint);
            // A program counts from the job's zero and, when tiled, from its own tile. Adding both
            // back puts the moves in design coordinates: with tiles 40 high, tile 2 moves up by
            // 80. Without this the tiles would be cut on top of each other.
            for (rs274::Move& move : run.moves)
                move.to = move.to + setup.zero + Point(0.0, tile * setup.tileHeight, 0.0);
            run.cut(stock, cutters);
        }
        return stock;
    }

    // Held by value, because a caller may pass a temporary, as Job job({}) does.
    Setup setup;
    CADDoc doc;
};

Stock machineSign(const Setup& setup)
{
    const QJsonObject large = numbered(1, endMill(6.0));
    const QJsonObject small = numbered(2, endMill(2.0));
    const ElementList recess{vectors::rectangle(20, 25, 30, 40), vectors::circle({35, 50}, 5)};
    const ElementList inlay{vectors::rectangle(20, 72, 24, 28)};
    const QJsonObject plug{
        {"tool", numbered(3, veeBit())}, {"tool_pocket", large}, {"stepover_pocket", 2.5}, {"stepover", 0.25},
        {"inlay_enabled", true},         {"start_depth", "1"},   {"end_depth", "2"}};
    const QJsonObject tabs{{"ignore_tabs", false}, {"tab_width", 8}, {"tab_height", 3}, {"end_depth", "T"}};

    Job job(setup);
    job.add("pocket_toolpath", {{"tool", large}, {"enable_ramping", true}}, recess);
    // The 2 mm cutter follows the 6 mm one over the same recess to clear what the larger radius
    // leaves in the corners.
    job.add("pocket_toolpath", {{"tool", small}, {"stepover", 0.8}, {"enable_rest", true}}, recess);
    // The hole lies inside the recess, so it starts at depth 5, where the pocket's floor already
    // is.
    job.add("drilling_toolpath", {{"tool", small}, {"start_depth", "5"}, {"end_depth", "T"}, {"drill_type", 1}},
            {vectors::circle({30, 32}, 1)});
    job.add("advanced_vcarve_toolpath", with(plug, {{"link_type", 2}}), inlay);
    job.add("advanced_vcarve_toolpath", with(plug, {{"link_type", 1}}), inlay);
    job.add("contour", with(tabs, {{"tool", small}, {"enable_ramping", true}}),
            {withTabs(vectors::rectangle(56, 20, 14, 70), {{56, 20}, {70, 50}})});
    job.add("cutout", with(tabs, {{"tool", large}, {"break_through", "0.5"}}),
            {withTabs(vectors::rectangle(12, 12, 66, 96), {{12, 12}, {12, 50}, {78, 71}})});
    // The keys repeat the numbers given to the tools above, and each shape must match its tool, or
    // the simulated stock would differ from the job.
    return job.machined({{1, Cutter::flat(6.0)}, {2, Cutter::flat(2.0)}, {3, Cutter::vee(12.0, 45.0)}});
}

} // namespace

TEST_CASE("a job cuts the same wherever its zero is, in either unit, whole or in tiles" * rs274::needed())
{
    const Stock intended = machineSign({});
    CHECK(intended.cutByRapids() == 0.0);
    // The cutout goes to the thickness of 10 plus its break-through of 0.5.
    CHECK(intended.lowestHeight() == Approx(-10.5));
    CHECK(intended.heightAt(35, 50) == 0.0);
    // This point is in the recess's corner at (20, 25). A 6 mm cutter gets no closer than a centre
    // at (23, 28), about 3.4 away and beyond its radius of 3, so a depth of 5 here shows that the
    // rest pass ran.
    CHECK(intended.heightAt(20.6, 25.6) == Approx(-5.0));
    CHECK(intended.heightAt(30, 32) == Approx(-10.0));
    // The inlay's start depth of 1 and end depth of 2 add up to 3 at its centre.
    CHECK(intended.heightAt(32, 86) == Approx(-3.0));
    // Each point lies on the path of the cutter's centre beside a tab: 1 inside the contour for
    // the 2 mm tool, 3 outside the cutout for the 6 mm tool. Tabs 3 high in stock 10 thick leave
    // their tops at -7.
    for (const Point2d& tab : {Point2d(58, 21), Point2d(69, 50), Point2d(9, 50), Point2d(81, 71)})
        CHECK(intended.heightAt(tab.x, tab.y) == Approx(-7.0));

    // The zeros are at the centre of the underside, at a corner of the underside and halfway up
    // the left edge on top. Tiles of 40 divide the height of 120 evenly, while tiles of 55 leave a
    // shorter last one.
    for (const Setup& setup : {Setup{"grbl.post", {StockWidth / 2, StockHeight / 2, -JobThickness}, false},
                               Setup{"velliq.post", {0, StockHeight, -JobThickness}, true, 40.0},
                               Setup{"basic-gcode.post", {0, StockHeight / 2, 0}, false, 55.0}}) {
        CAPTURE(std::string(setup.post));
        const Stock stock = machineSign(setup);
        CHECK(stock.cutByRapids() == 0.0);
        // The V-bit's passes leave ridges up to 0.125 high, which lie elsewhere in a tile.
        CHECK(stock.areaWhere([&](const Point2d& place, double height) {
            return std::abs(height - intended.heightAt(place.x, place.y)) > 0.2;
        }) < 1.0);
    }
}

TEST_CASE("tools that share a number are changed when they cut differently")
{
    // Counts tool changes by the text that the default post writes for them. Both tools keep the
    // number they come with, so a second change has to come from a difference in shape: the angle
    // of the V-bits, or flat against ball at the same diameter.
    const auto toolChanges = [](const QJsonObject& first, const QJsonObject& second) {
        Job job({});
        for (const QJsonObject& tool : {first, second})
            job.add("drilling_toolpath", {{"tool", tool}}, {vectors::circle({30, 30}, 1)});
        return QString::fromStdString(job.program()).count("M6T");
    };
    CHECK(toolChanges(veeBit(), veeBit()) == 1);
    CHECK(toolChanges(veeBit(), tool(vlTool::Type::Vee, 12.0, 30.0)) == 2);
    CHECK(toolChanges(endMill(6.0), ballMill(6.0)) == 2);
}
