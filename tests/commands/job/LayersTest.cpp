/*
 * Drives the layer list through the window as a user would and compares what the rows show with
 * what the document holds. The fixture builds a window with three layers. Its helpers turn a row
 * number and a part's object name into clicks, menu picks and typed names, and summary() reads
 * document and rows together into one string. The first test runs a table of changes and undoes
 * each one before the next, so that the entries share one starting state. The other two look at
 * the row menu and at a name that resembles markup.
 */
#include "commands/job/designtab/DesignPane.h"
#include "commands/job/layers/LayerList.h"
#include "commands/job/layers/LayerWidget.h"
#include "document/LayerActions.h"
#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

/// A window with the layers DEFAULT (active), A and B, and nothing to undo.
struct LayersFixture {
    LayersFixture()
    {
        for (const QString name : {"A", "B"})
            doc.pushUndo(LayerActions::CreateLayer(&doc, name));
        // Creating A and B leaves undo steps behind. The tests take an empty undo stack as their
        // start, so these must go.
        doc.clearUndo();
        ui.settle();
    }

    // Looked up afresh on each call, because a change can reorder or rebuild the rows. The cast is
    // unchecked, so index must belong to an existing row.
    LayerWidget* row(int index) const { return static_cast<LayerWidget*>(list->itemWidget(list->item(index))); }
    QWidget* part(int index, const char* name) const { return row(index)->findChild<QWidget*>(name); }
    void click(int index, const char* name) { ui.clickOn(part(index, name), {4, 8}); }
    void doubleClick(int index, const char* name) { ui.doubleClickOn(part(index, name), {4, 8}); }

    void pick(int index, const QString& entry)
    {
        click(index, "layerMenu");
        ui.pick(entry);
    }

    QStringList disabledEntries(int index)
    {
        // Clicking the part opens the menu as a popup, which is then fetched from the application
        // because the row does not hand it out.
        click(index, "layerMenu");
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        REQUIRE(menu);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isEnabled())
                entries.append(action->text());
        }
        // An open popup would catch the next click, so it is closed before the entries are
        // returned.
        menu->close();
        ui.settle();
        return entries;
    }

    void enterName(const QString& name)
    {
        // Typing alone would replace a selected name, but an empty name types nothing. The
        // Backspace is what clears the field for enterName("").
        ui.press("Backspace");
        ui.type(name);
        ui.answer("OK");
    }

    /// The layers in order, as "name" with "*" for active, "-" for hidden and "!" for locked; the rows must agree.
    QString summary() const
    {
        const std::vector<Layer> layers = doc.layers();
        // Both sides must have the same length before the loop uses a row number as an index into
        // layers.
        REQUIRE(list->count() == std::ssize(layers));
        QStringList words;
        for (int i = 0; i < list->count(); ++i) {
            const Layer& layer = layers[i];
            const bool active = layer.uuid == doc.activeLayerId();
            CHECK(row(i)->layer() == layer);
            CHECK(part(i, "layerName")->font().bold() == active);
            words.append(layer.name + (active ? "*" : "") + (layer.visible ? "" : "-") + (layer.locked ? "!" : ""));
        }
        return words.join(' ');
    }

    // The order of these members matters: doc and list are taken from ui, so ui has to be
    // constructed first.
    WindowDriver ui{{.designTab = [](VelmoraWindow* window) { return new DesignPane(window); }}};
    CADDoc& doc = ui.doc();
    LayerList* list = ui.find<LayerList>("layerList");
};

} // namespace

TEST_CASE_FIXTURE(LayersFixture, "each change to the layers is one undo step, and the rows follow undo and redo")
{
    // Each entry pairs the summary expected after a change with the change itself, which starts
    // from "DEFAULT* A B". The entry that calls moveRow goes through the list's own model: row 2
    // is put before row 0, and the document has to follow.
    const std::pair<QString, std::function<void()>> changes[] = {
        {"DEFAULT* A B C",
         [&] {
             ui.clickOn("AddLayer");
             enterName("C");
         }},
        {"DEFAULT* Z B",
         [&] {
             pick(1, "Rename");
             enterName("Z");
         }},
        {"DEFAULT* A B",
         [&] {
             click(1, "layerColor");
             ui.screenshot("layer-color");
             ui.clickOn("DeepSkyBlue");
             // DeepSkyBlue is 0, 191, 255 in RGB, so the green part shows that the colour arrived.
             CHECK(doc.layers()[1].green == 191);
         }},
        {"DEFAULT* A- B", [&] { doubleClick(1, "layerVisible"); }},
        {"DEFAULT* A B!", [&] { pick(2, "Lock"); }},
        {"DEFAULT A B*", [&] { doubleClick(2, "layerName"); }},
        {"DEFAULT A* B",
         [&] {
             // Aimed at the row itself, near its left edge, and it activates the layer just as a
             // double click on the name does.
             ui.doubleClickOn(row(1), {3, 8});
         }},
        {"A DEFAULT* B",
         [&] {
             pick(1, "Move Up");
             CHECK(list->currentRow() == 0);
         }},
        {"DEFAULT* B A", [&] { pick(1, "Move Down"); }},
        {"B DEFAULT* A", [&] { ui.perform([&] { list->model()->moveRow({}, 2, {}, 0); }); }},
        {"DEFAULT* B",
         [&] {
             // The delete button belongs to no row, so this click first picks the layer that it
             // will remove.
             click(1, "layerName");
             ui.clickOn("deleteLayer");
         }},
    };
    const std::vector<Layer> before = doc.layers();
    for (const auto& [expected, change] : changes) {
        change();
        CHECK(summary() == expected);
        ui.menu("Edit", "Undo");
        ui.menu("Edit", "Redo");
        CHECK(summary() == expected);
        ui.menu("Edit", "Undo");
        CHECK(summary() == "DEFAULT* A B");
        CHECK(doc.layers() == before);
        // An empty stack after a single Undo proves that the change was one step. It is required,
        // since a leftover step would spoil the start of the next entry.
        REQUIRE_FALSE(doc.canUndo());
    }

    // An empty name adds no layer and renames none, so nothing is recorded.
    ui.clickOn("AddLayer");
    enterName("");
    pick(1, "Rename");
    enterName("");
    CHECK_FALSE(doc.canUndo());

    ui.menu("File", "New");
    ui.answer("Discard");
    CHECK(summary() == "DEFAULT*");
}

TEST_CASE_FIXTURE(LayersFixture, "the row menu moves and selects elements, and keeps a layer to draw on")
{
    const DocElementExPtr rectangle = ui.add(RectangleGeometry::create({50, 50}, 40, 30));
    ui.select({rectangle});
    pick(1, "Move selection to layer");
    CHECK(rectangle->layerId() == doc.layers()[1].uuid);
    // Cleared first, so that the selection checked below can only come from the menu entry.
    ui.select({});
    pick(1, "Select all on layer");
    CHECK(doc.isSelected(rectangle));

    pick(1, "Hide");
    doubleClick(2, "layerLock");
    // A is hidden by now, and the double click leaves DEFAULT active, as the summary shows.
    doubleClick(1, "layerName");
    CHECK(summary() == "DEFAULT* A- B!");
    // With A hidden and B locked, DEFAULT is the last layer that can be drawn on, so it cannot be
    // hidden, locked or deleted.
    CHECK(disabledEntries(0).join(", ") ==
          "Activate, Select all on layer, Move selection to layer, Hide, Lock, Delete, Move Up");
    CHECK(disabledEntries(2).join(", ") == "Activate, Select all on layer, Move selection to layer, Delete, Move Down");
}

TEST_CASE_FIXTURE(LayersFixture, "a layer's name is never taken as markup")
{
    const QString name = "<b>deep</b> pockets, with a name that is much too long for the list to show in full";
    doc.setLayerName(doc.layers()[1].uuid, name);
    doubleClick(2, "layerVisible");
    ui.select({ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.screenshot("layers");

    const auto* label = static_cast<QLabel*>(part(1, "layerName"));
    CHECK(label->textFormat() == Qt::PlainText);
    CHECK(label->text().endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis U+2026, the label must be the beginning of the
    // name, which means that the text was cut at the right.
    CHECK(name.startsWith(label->text().chopped(1)));
    CHECK(label->text().startsWith("<b>deep</b>"));
    // Qt shows a tooltip that looks like rich text as markup, so the name has to be escaped there,
    // unlike in the plain text label.
    CHECK(label->toolTip().contains(name.toHtmlEscaped()));
    CHECK(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    CHECK(row(1)->width() <= list->viewport()->width());
}
