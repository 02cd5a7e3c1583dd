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

/// The node lists of a path of two nodes, all but its end points.
constexpr char NodeArrays[] =
    R"("cp1": [[0, 0], [0, 0]], "cp2": [[0, 0], [0, 0]], "point_type": [0, 1], "smooth": [0, 0])";

/// An item that the reader is to skip, naming it in the one warning, while the rest of HandWritten opens.
struct SkippedItem {
    // Goes into the name column, which holds the kind for elements and toolpaths but the layer's
    // own name for layers.
    const char* name;
    const char* type;
    // Pasted between single quotes in SQL, so it must not hold an apostrophe.
    const char* data;
    // The plural noun in the warning's text, such as "elements".
    const char* warning;
    /// The name that the warning gives the item, when it is not the item's own.
    const char* shownAs = nullptr;
};

// Puts each case into a file of its own, as the one item added to HandWritten. It then expects the
// file to open with that single warning and with everything that HandWritten holds. Taking the
// array by reference keeps its length, which the loop needs.
template <std::size_t Count>
void checkSkippedByName(const SkippedItem (&cases)[Count])
{
    const QTemporaryDir folder;
    for (const SkippedItem& entry : cases) {
        const std::string data = entry.data;
        CAPTURE(data);
        // The entry is a reference into the array, so the subtraction gives its index. Each case
        // needs a new file because HandWritten creates its tables, which fails where they exist.
        const QString path = folder.filePath(QStringLiteral("skipped %1.vld").arg(&entry - cases));
        runSql(path,
               HandWritten + fmt::format("INSERT INTO items (uuid, name, type, data) VALUES ('f', '{}', '{}', '{}');",
                                         entry.name, entry.type, entry.data));

        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        REQUIRE(result);
        // Compares the whole text, so a second warning or a second skipped name would fail too.
        // Toolpaths set shownAs because the warning gives the name from their JSON, while their
        // name column holds the kind.
        CHECK(result.warningText() == QStringLiteral("These %1 could not be read and were skipped: %2")
                                          .arg(entry.warning, entry.shownAs ? entry.shownAs : entry.name));
        // The counts of HandWritten alone: the bad item has neither come in nor taken a sound one
        // with it.
        CHECK(doc.elements().size() == 2);
        CHECK(doc.layers().size() == 2);
        CHECK(doc.toolpathManager()->toolpathCount() == 1);
    }
}

} // namespace

TEST_CASE("a file written by hand opens with its values, and with the defaults for what it leaves out")
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("by hand.vld");
    runSql(path, HandWritten);

    CADDoc doc;
    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    REQUIRE(result);
    // Keys with a default, such as tile_height, may be missing without a word.
    CHECK(result.warningText() == "");
    // Fields not named here take the defaults of the struct, so the comparison also covers values
    // that the file leaves out.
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
    // HandWritten has no tile settings, so these are the defaults, spelled out to notice a change
    // in them.
    CHECK(doc.tileSettings() == TileSettings{508, 12.7, 25.4, 0, false});
    CHECK(doc.backgroundSettings().opacity == 0.5);
    // The stored size of 5 equals the length of "Clamp", which marks the entry as not compressed.
    CHECK(doc.notes() == "Clamp");
    CHECK_FALSE(doc.showNotes());

    // The setting holds the uuid "b", not the name of the layer.
    CHECK(doc.activeLayer().name == "Back");
    REQUIRE(doc.elements().size() == 2);
    // The circle names no layer and so falls to DEFAULT.
    CHECK(doc.elements()[0]->layer().name == "DEFAULT");
    // Centre (30, 20) and radius 10 give a left edge of 20, a top of 10 and sides of 20.
    CHECK(doc.elements()[0]->geometry()->boundingRect() == QRectF(20, 10, 20, 20));
    // The rectangle's own layer entry holds only the uuid; the 9 comes from the layer's row, so
    // the two were matched by uuid.
    CHECK(doc.elements()[1]->layer().red == 9);
    CHECK(doc.elements()[1]->groups() == QStringList{"x"});
    // Without width and height the rectangle is 1 by 1, so centre (5, 5) puts its corner at 4.5.
    CHECK(doc.elements()[1]->geometry()->boundingRect() == QRectF(4.5, 4.5, 1, 1));

    // The toolpath's JSON holds no uuid, so "t" can only come from the uuid column.
    const ToolpathPtr toolpath = doc.toolpathManager()->findToolpath("t");
    REQUIRE(toolpath);
    // The group's name column is empty; "Top" stands only in its JSON.
    CHECK(doc.toolpathManager()->groupOf(toolpath.get())->name() == "Top");
    CHECK(toolpath->elementIds() == QStringList{"c"});
    // A toolpath without an "enabled" key opens switched off, even though its group is enabled.
    CHECK_FALSE(toolpath->isEnabled());
}

TEST_CASE("a number beyond the coordinate range skips the item that holds it, by name, and the rest opens")
{
    // Each a number that JSON can hold, yet no design can: the importers' limit.
    const std::string farPath = fmt::format(R"({{"id": "f", "points": [[0, 0], [9.2e18, 1]], {}}})", NodeArrays);
    // Every number in range, but not the outline that they make.
    const std::string farOffset =
        fmt::format(R"({{"id": "f", "position": [9e8, 0], "points": [[0, 0], [9e8, 1]], {}}})", NodeArrays);
    // The bound lies between 9e8, which passes as a single number, and 1.1e9, which the line's end
    // shows to be too far on the negative side as well. The offset path adds a position of 9e8 to
    // a point at 9e8 and so reaches 1.8e9. The entries keep bare pointers, so farPath and
    // farOffset must live until the check is done.
    const SkippedItem cases[] = {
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
        {"pocket_toolpath", "toolpath", R"({"toolpath_group": "g", "name": "Far", "tool": {"diameter": 9.2e18}})",
         "toolpaths", "Far"},
    };
    checkSkippedByName(cases);
}

TEST_CASE("a flag, a text, a null or a list where a number belongs skips the item that holds it, by name")
{
    // NodeArrays supplies the other lists that a path needs, so that the null is the only thing
    // wrong with it. The doubled braces are fmt's spelling of a single one.
    const std::string nullPoint = fmt::format(R"({{"id": "f", "points": [[0, 0], [null, 1]], {}}})", NodeArrays);
    // Each of these is valid JSON, so parsing alone does not stop them; the reader has to look at
    // the type of the value. They sit at different depths: in a plain key, inside a list of
    // points, within a nested object, or in place of the nested object itself.
    const SkippedItem cases[] = {
        {"circle", "element", R"({"id": "f", "center": [30, 20], "radius": true})", "elements", "circle"},
        {"circle", "element", R"({"id": "f", "center": [null, 20], "radius": 5})", "elements", "circle"},
        {"circle", "element", R"({"id": "f", "center": "30 20", "radius": 5})", "elements", "circle"},
        {"rectangle", "element", R"({"id": "f", "width": "12abc"})", "elements", "rectangle"},
        {"rectangle", "element", R"({"id": "f", "width": []})", "elements", "rectangle"},
        {"rectangle", "element", R"({"id": "f", "layer": {"uuid": "b", "red": true}})", "elements", "rectangle"},
        {"rectangle", "element", R"({"id": "f", "layer": "b"})", "elements", "rectangle"},
        // A rotation that reads as 0 is not written, so the text would pass for an upright rectangle.
        {"rectangle", "element", R"({"id": "f", "rotation": "12"})", "elements", "rectangle"},
        // What a circle writes of its outline, although it is made from its centre and radius.
        {"circle", "element", R"({"id": "f", "radius": 5, "points": [[0, 0], "0 5"]})", "elements", "circle"},
        {"path", "element", nullPoint.c_str(), "elements", "path"},
        {"Odd", "layer", R"({"uuid": "f", "name": "Odd", "blue": "9"})", "layers", "Odd"},
        {"contour", "toolpath", R"({"toolpath_group": "g", "name": "Odd", "speeds": {"rpm": true}})", "toolpaths",
         "Odd"},
        {"contour", "toolpath", R"({"toolpath_group": "g", "name": "Odd", "speeds": true})", "toolpaths", "Odd"},
        {"pocket_toolpath", "toolpath", R"({"toolpath_group": "g", "name": "Odd", "tool": {"diameter": null}})",
         "toolpaths", "Odd"},
        {"pocket_toolpath", "toolpath", R"({"toolpath_group": "g", "name": "Odd", "stepover": "3"})", "toolpaths",
         "Odd"},
    };
    checkSkippedByName(cases);

    // What a reader of depths takes either way, and keys left out, are no such values.
    const QTemporaryDir folder;
    {
        // The start depth is a number and the end depth a text, and both are accepted. The rpm
        // here is a true number, unlike the flag in the cases above, and the pocket has neither
        // tool nor stepover.
        const QString path = folder.filePath("depths.vld");
        runSql(path,
               HandWritten + std::string(R"(INSERT INTO items (uuid, name, type, data) VALUES ('d', 'pocket_toolpath',
            'toolpath', '{"toolpath_group": "g", "name": "Deep", "start_depth": 2, "end_depth": "-5",
            "speeds": {"rpm": 18000}}');)"));
        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        REQUIRE(result);
        CHECK(result.warningText() == "");
        // The toolpath of HandWritten and the pocket added here.
        CHECK(doc.toolpathManager()->toolpathCount() == 2);
    }
}

// There are two outcomes. A setting without which the design cannot open refuses the whole file
// and leaves the document untouched; any other setting keeps its default and is named in a
// warning.
TEST_CASE("a setting that cannot be read in full is never taken as 0 or as the part that reads")
{
    struct Case {
        const char* key;
        const char* stored;
        /// Empty when the file is refused for want of the setting.
        const char* openWarning;
    };
    // The %1 is filled with the key, and the result must match the full warning text.
    constexpr char Defaulted[] =
        "The file's \"%1\" setting holds no value that a design can hold; it keeps its default.";
    // A lenient parser such as C's strtod would take 1.2 from "1.2.3", 12 from "12abc" and 16 from
    // "0x10", and would accept "inf" and "nan". An index of 1.5 is a number but not a whole one.
    const Case cases[] = {
        {"thickness", "abc", ""},
        {"thickness", "1.2.3", ""},
        {"thickness", "", ""},
        {"zero_z", "inf", ""},
        {"zero_z", "nan", ""},
        {"zero_z", "0x10", ""},
        {"grid_enabled", "yes", ""},
        {"tile_height", "12abc", Defaulted},
        {"background_opacity", "1.2.3", Defaulted},
        {"tile_current_index", "1.5", Defaulted},
        {"minimum_build_num", "9e99", Defaulted},
        {"show_notes", "true", Defaulted},
    };
    const QTemporaryDir folder;
    for (const Case& entry : cases) {
        CAPTURE(entry.key);
        CAPTURE(entry.stored);
        const QString path = folder.filePath(QStringLiteral("setting %1.vld").arg(&entry - cases));
        // The params table has no unique key, so without the DELETE the old row would stay beside
        // the new one. For keys that HandWritten lacks, such as tile_height, the DELETE matches
        // nothing.
        runSql(path, HandWritten + fmt::format("DELETE FROM params WHERE key = '{0}'; INSERT INTO params VALUES "
                                               "('{0}', '{1}');",
                                               entry.key, entry.stored));

        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        // An empty string ends at its first character, which marks the cases that refuse the file.
        if (*entry.openWarning == 0) {
            CHECK_FALSE(result);
            CHECK(result.warningText().contains(QStringLiteral("\"%1\" setting").arg(entry.key)));
            // Compared with a new document, so that settings read before the bad one have not
            // leaked in.
            CHECK(doc.documentValues() == CADDoc().documentValues());
            continue;
        }
        REQUIRE(result);
        CHECK(result.warningText() == QString(entry.openWarning).arg(entry.key));
        // A tile_height of "12abc" must not turn into 12, nor an index of "1.5" into 1.
        CHECK(doc.tileSettings() == TileSettings{508, 12.7, 25.4, 0, false});
        CHECK(doc.backgroundSettings().opacity == 0.5);
        // HandWritten stores 0, so the notes stay hidden in every case but the one whose own value
        // cannot be read; there the default, true, applies.
        CHECK(doc.showNotes() == (std::string_view(entry.key) == "show_notes"));
        // The sound settings of the same file still come through.
        CHECK(doc.documentValues().thickness == 10);
    }

    SUBCASE("what SQLite writes of a stored number reads back whole")
    {
        const QString path = folder.filePath("exponents.vld");
        // The unquoted 1.25e1 is a number, which SQLite turns into the text 12.5 for a TEXT
        // column. The quoted '4.0e+02' is kept letter by letter, so the reader itself has to
        // understand the exponent to get 400.
        runSql(path, HandWritten + std::string("DELETE FROM params WHERE key = 'thickness'; INSERT INTO params VALUES "
                                               "('thickness', 1.25e1), ('tile_height', '4.0e+02');"));
        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        REQUIRE(result);
        CHECK(result.warningText() == "");
        CHECK(doc.documentValues().thickness == 12.5);
        CHECK(doc.tileSettings().tile_height == 400);
    }
}
