// The stored names are spelled out here: a round trip would not notice one that changed in both writer and reader.

#include "Designs.h"
#include "files/DocLoaders.h"
#include "toolpaths/IToolpath.h"
#include "toolpaths/ToolpathManager.h"

#include <fmt/format.h>

namespace {

/// As small as a file can be: three tables, uncompressed items, and no key that has a default.
constexpr char HandWritten[] = R"(
    CREATE TABLE sqlar(name, sz, data);
    CREATE TABLE params(key, value TEXT);
    CREATE TABLE items(id INTEGER PRIMARY KEY, uuid, name, type, version DEFAULT 'J1', sz DEFAULT 0, data);
    INSERT INTO sqlar VALUES ('notes.txt', 5, 'Clamp');
    INSERT INTO params VALUES ('version', 100), ('minimum_build_num', 810), ('show_notes', 0), ('active_layer', 'b'),
        ('width', 200), ('height', 100), ('thickness', 10), ('display_mm', 1), ('grid_enabled', 0),
        ('grid_spacing', 5), ('zero_x', 1), ('zero_y', 2), ('zero_z', -10), ('retract', 4), ('material', 'Oak'),
        ('machine', 'Router'), ('machine_type', 'XL');
    INSERT INTO items (uuid, name, type, data) VALUES
        ('', 'DEFAULT', 'layer', '{"name": "DEFAULT"}'),
        ('b', 'Back', 'layer', '{"uuid": "b", "name": "Back", "red": 9}'),
        ('c', 'circle', 'element', '{"id": "c", "center": [30, 20], "radius": 10}'),
        ('r', 'rectangle', 'element', '{"id": "r", "center": [5, 5], "layer": {"uuid": "b"}, "group_id": ["x"]}'),
        ('g', '', 'toolpath_group', '{"uuid": "g", "name": "Top", "enabled": true}'),
        ('t', 'contour', 'toolpath', '{"toolpath_group": "g", "name": "Rim", "elements": [{"uuid": "c"}]}');
)";

} // namespace

TEST_CASE("a file written by hand opens with its values, and with the defaults for what it leaves out")
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("by hand.vld");
    runSql(path, HandWritten);

    CADDoc doc;
    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    REQUIRE(result);
    CHECK(result.warningText() == "");
    CHECK(doc.documentValues() == DocumentValues{.material = "Oak",
                                                 .machine = "Router",
                                                 .machine_type = "XL",
                                                 .width = 200,
                                                 .height = 100,
                                                 .thickness = 10,
                                                 .retract = 4,
                                                 .zero_x = 1,
                                                 .zero_y = 2,
                                                 .zero_z = -10,
                                                 .grid_spacing = 5,
                                                 .grid_enabled = false});
    CHECK(doc.tileSettings() == TileSettings{508, 12.7, 25.4, 0, false});
    CHECK(doc.backgroundSettings().opacity == 0.5);
    CHECK(doc.notes() == "Clamp");
    CHECK_FALSE(doc.showNotes());

    CHECK(doc.activeLayer().name == "Back");
    REQUIRE(doc.elements().size() == 2);
    CHECK(doc.elements()[0]->layer().name == "DEFAULT");
    CHECK(doc.elements()[0]->geometry()->boundingRect() == QRectF(20, 10, 20, 20));
    CHECK(doc.elements()[1]->layer().red == 9);
    CHECK(doc.elements()[1]->groups() == QStringList{"x"});
    CHECK(doc.elements()[1]->geometry()->boundingRect() == QRectF(4.5, 4.5, 1, 1));

    const ToolpathPtr toolpath = doc.toolpathManager()->findToolpath("t");
    REQUIRE(toolpath);
    CHECK(doc.toolpathManager()->groupOf(toolpath.get())->name() == "Top");
    CHECK(toolpath->elementIds() == QStringList{"c"});
    CHECK_FALSE(toolpath->isEnabled());
}

TEST_CASE("a number beyond the coordinate range skips the item that holds it, by name, and the rest opens")
{
    struct Case {
        const char* name;
        const char* type;
        const char* data;
        const char* warning;
        /// The name that the warning gives the item, when it is not the item's own.
        const char* shownAs = nullptr;
    };
    // Each a number that JSON can hold, yet no design can: the importers' limit.
    constexpr char NodeArrays[] = R"("cp1": [[0, 0], [0, 0]], "cp2": [[0, 0], [0, 0]], "point_type": [0, 1])";
    const std::string farPath = std::string(R"({"id": "f", "points": [[0, 0], [9.2e18, 1]], )") + NodeArrays + "}";
    // Every number in range, but not the outline that they make.
    const std::string farOffset =
        std::string(R"({"id": "f", "position": [9e8, 0], "points": [[0, 0], [9e8, 1]], )") + NodeArrays + "}";
    const Case cases[] = {
        {"circle", "element", R"({"id": "f", "center": [1e308, 0], "radius": 10})", "elements"},
        {"circle", "element", R"({"id": "f", "radius": 9.2e18})", "elements"},
        {"circle", "element", R"({"id": "f", "radius": 5, "tabs": [{"u": 0, "index": 0, "pos": [5e9, 0]}]})",
         "elements"},
        {"line", "element", R"({"id": "f", "start": [0, 0], "end": [-1.1e9, 0]})", "elements"},
        {"rectangle", "element", R"({"id": "f", "width": 1e300})", "elements"},
        {"rectangle", "element", R"({"id": "f", "radius": -1e300})", "elements"},
        {"regular_polygon", "element", R"({"id": "f", "rotation": 9.2e18})", "elements"},
        {"path", "element", farPath.c_str(), "elements"},
        {"path", "element", farOffset.c_str(), "elements"},
        {"text", "element", R"({"id": "f", "text": "A", "transform": [1e300, 0, 0, 0, 1, 0, 0, 0, 1]})", "elements"},
        {"Far", "layer", R"({"uuid": "f", "name": "Far", "red": 1e300})", "layers"},
        {"Far", "layer", R"({"uuid": "f", "name": "Far", "green": 256})", "layers"},
        {"contour", "toolpath", R"({"toolpath_group": "g", "name": "Far", "stepdown": 1e300})", "toolpaths", "Far"},
        {"pocket", "toolpath", R"({"toolpath_group": "g", "name": "Far", "tool": {"diameter": 9.2e18}})", "toolpaths",
         "Far"},
    };
    const QTemporaryDir folder;
    for (const Case& entry : cases) {
        const std::string data = entry.data;
        CAPTURE(data);
        const QString path = folder.filePath(QStringLiteral("far %1.vld").arg(&entry - cases));
        runSql(path,
               HandWritten + fmt::format("INSERT INTO items (uuid, name, type, data) VALUES ('f', '{}', '{}', '{}');",
                                         entry.name, entry.type, entry.data));

        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        REQUIRE(result);
        CHECK(result.warningText() == QStringLiteral("These %1 could not be read and were skipped: %2")
                                          .arg(entry.warning, entry.shownAs ? entry.shownAs : entry.name));
        CHECK(doc.elements().size() == 2);
        CHECK(doc.layers().size() == 2);
        CHECK(doc.toolpathManager()->toolpathCount() == 1);
    }
}
