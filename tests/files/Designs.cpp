/*
 * Fills documents with every kind of element, relief component and toolpath, and reduces documents
 * to forms that can be compared. addEveryElementKind() has to run before addEveryToolpathKind(),
 * which takes an element from the document; SavedDesign runs the former and saves the result.
 * storedForm() serves to compare designs exactly, outlinesOf() and distanceBetween() to compare
 * shapes within a tolerance. The functions that set things up use REQUIRE, so a failure there ends
 * the test case.
 */
#include "Designs.h"

#include "cad2d/Uuid.h"
#include "elements/CircleGeometry.h"
#include "elements/Fonts.h"
#include "elements/LineGeometry.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "elements/TextGeometry.h"
#include "files/NativeSave.h"
#include "files/Sqlite.h"
#include "support/model/Reliefs.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathTypes.h"

#include <QFile>

#include <limits>

namespace {

// Goes one way: for each corner of `outlines` it finds the nearest of `others`, and keeps the
// worst. A line from 0 to 10 strays 0 from one from 0 to 20, but the longer strays 10 from the
// shorter. With no `others` the result is infinite.
double strayFrom(const std::vector<CPolyline2d>& outlines, const std::vector<CPolyline2d>& others)
{
    double stray = 0.0;
    for (const CPolyline2d& outline : outlines) {
        for (const Point2d& point : outline.Points()) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const CPolyline2d& other : others)
                nearest = std::min(nearest, other.Distance(point));
            stray = std::max(stray, nearest);
        }
    }
    return stray;
}

} // namespace

void runSql(const QString& path, const std::string& script)
{
    const auto database = db::Sqlite::open(path.toStdString(), db::Sqlite::Access::ReadWriteCreate);
    database->exec("PRAGMA synchronous = OFF;" + script);
    REQUIRE(database->error() == "");
}

void addEveryElementKind(CADDoc& doc)
{
    doc.setDocumentValues({.material = "Épicéa",
                           .machine = "Tessmar",
                           .machine_type = "router",
                           .width = 80,
                           .height = 60,
                           .thickness = 9.5,
                           .retract = 4,
                           .zero_x = 40,
                           .zero_y = 30,
                           .zero_z = -9.5,
                           .grid_spacing = 2.5},
                          0);
    doc.setTileSettings({.tile_height = 45, .tile_overlap_y = 3, .tile_margin_x = 7});
    doc.setNotes({"Clamp it well.\nÜberall."});
    // The sides differ, so a picture that came back with width and height swapped would not match.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    doc.setBackground(
        {.scale = 2, .rotation = 30, .opacity = 0.25, .position = {5, 6}, .visible = true, .image = picture});

    Layer hidden;
    hidden.name = "Hidden";
    hidden.visible = false;
    hidden.red = 200;
    doc.setLayers({doc.activeLayer(), hidden});

    // The text below needs Roboto when it is laid out.
    REQUIRE(registerEmbeddedFonts());
    const ElementList elements = makeElements({
        RectangleGeometry::create({20, 15}, 24, 16, 2, RectangleCornerType::Fillet)->withTabs({{0.5, 0, {20, 7}}}),
        CircleGeometry::create({55, 15}, 8),
        RegularPolygonGeometry::create({20, 42}, 10, 5, 20),
        PathGeometry::fromPoints({{40, 30}, {60, 32}, {52, 45}, {40, 30}}),
        LineGeometry::create({5, 55}, {35, 57}),
        TextGeometry::fromText(QTransform::fromTranslate(62, 48), 8, 1, "Pb", QFont("Roboto")),
    });
    // Groups the circle and the polygon, which stand at index 1 and 2.
    assignNewGroup(elements.mid(1, 2));
    elements.last()->setLayer(hidden);
    doc.addElements(elements);
}

void addEveryComponentKind(CADDoc& doc)
{
    vlArtDoc& relief = *doc.artDoc();
    relief.setComponents({reliefs::slab(relief, shapes::square({15, 15}, 4), 2),
                          reliefs::waves(relief, shapes::square({22, 15}, 4), 8), reliefs::wedge(relief, 6, 5, 0.5, {}),
                          reliefs::pill({12, 10, 0}, {18, 10, 0}, 1, 2),
                          reliefs::ramp(shapes::square({26, 11}, 3), 0.1), reliefs::funnel({26, 19}, 2, 1.5)},
                         vlArtDoc::Rebuild::Now);
    REQUIRE(reliefs::waitForComposite(relief));
}

void addEveryToolpathKind(CADDoc& doc)
{
    ToolpathManager& manager = *doc.toolpathManager();
    const ToolpathGroupList groups = {manager.addGroup("First"), manager.addGroup("Second")};
    groups.last()->setExpanded(false);
    for (const auto& [typeId, entry] : toolpathTypeTable()) {
        const auto toolpath = createToolpath(&doc, entry.typeId, newUuidString());
        REQUIRE(toolpath);
        toolpath->setElements(doc.elements().first(1));
        // The count is read before the toolpath is added, so in a manager that starts empty they
        // alternate: 0 goes to the first group, 1 to the second, 2 to the first.
        manager.appendToolpath(toolpath, groups[manager.toolpathCount() % 2]);
    }
}

// Each group stands before its own toolpaths, and everything keeps the document's order, so
// designs that differ in order alone do not compare equal.
QJsonArray storedForm(const CADDoc& doc)
{
    QJsonArray form;
    for (const Layer& layer : doc.layers())
        form.append(layerToJson(layer));
    for (const DocElementExPtr& element : doc.elements())
        form.append(elementToJson(element));
    for (const ToolpathGroupPtr& group : doc.toolpathManager()->groups()) {
        form.append(group->toJson());
        for (const ToolpathPtr& toolpath : group->toolpathList())
            form.append(toolpath->toJson());
    }
    return form;
}

std::vector<CPolyline2d> outlinesOf(const ElementList& elements)
{
    std::vector<CPolyline2d> outlines;
    for (const DocElementExPtr& element : elements)
        element->geometry()->appendPolylines(outlines);
    return outlines;
}

double distanceBetween(const std::vector<CPolyline2d>& a, const std::vector<CPolyline2d>& b)
{
    REQUIRE(!a.empty());
    // A missing outline shows in one direction and an extra one in the other, so the larger value
    // counts.
    return std::max(strayFrom(a, b), strayFrom(b, a));
}

SavedDesign::SavedDesign()
{
    // `folder` is declared before `path`, so the folder exists and the path is set when this body
    // runs.
    addEveryElementKind(doc);
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
}
