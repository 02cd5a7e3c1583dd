/*
 * Works the tool dialog as a user would: choosing, filtering, and creating, editing, pasting and
 * deleting tools and libraries. Tools opens the dialog in its constructor and finds tree rows by
 * library name and tool type. Results are checked in the tree, in the tool handed back and,
 * through a second database loaded from the user's folder, on disk. Tests that change something
 * first duplicate the built-in library, whose own tools cannot be edited.
 */
#include "commands/library/SelectToolDialog.h"

#include "app/VelmoraApp.h"
#include "commands/library/ToolInformation.h"
#include "commands/library/ToolTreeItems.h"
#include "libraries/ToolDatabase.h"
#include "support/ui/WindowDriver.h"

#include <QDir>
#include <QLineEdit>
#include <QTextBrowser>

using doctest::Approx;

namespace {

// The tree joins name, machine and material with hyphens. The file name of the same library joins
// them with plus signs, as in ownFile().
const QString BuiltIn = "Brantle-Tessmar-Hardwood";
const QString Own = "User-Tessmar-Hardwood";

/// The window with the tool dialog open.
struct Tools : WindowDriver {
    explicit Tools(ToolDialogUse use = ToolDialogUse::Choose) { open(use); }
    ~Tools()
    {
        // The call made in open() writes to chosen when the dialog returns, so no dialog may
        // outlive this object. Esc is repeated because an inner dialog can lie on top.
        while (dialog())
            press("Esc");
    }

    void open(ToolDialogUse use = ToolDialogUse::Choose)
    {
        perform([this, use] { chosen = selectToolDialog(&window(), use); });
    }

    QTreeWidget* tree() const { return find<QTreeWidget>("treeWidget"); }
    // Gives null when no library has that name, which the deletion test relies on. group() needs a
    // library that exists.
    QTreeWidgetItem* library(const QString& name) const { return tree()->findItems(name, Qt::MatchExactly).value(0); }
    QTreeWidgetItem* group(const QString& name, vlTool::Type type = vlTool::Type::EndMill) const
    {
        // The groups of a library stand in the order of the enum, so the type serves as the child
        // index.
        return library(name)->child(static_cast<int>(type));
    }

    // Scrolls first, since a row outside the visible part cannot be clicked. The point returned is
    // in the viewport's coordinates, which is why the clicks go to the viewport and not to the
    // tree.
    QPoint reveal(QTreeWidgetItem* item)
    {
        REQUIRE(item);
        tree()->scrollToItem(item);
        settle();
        return tree()->visualItemRect(item).center();
    }
    void clickRow(QTreeWidgetItem* item) { clickOn(tree()->viewport(), reveal(item)); }
    void openMenu(QTreeWidgetItem* item) { clickOn(tree()->viewport(), reveal(item), Qt::RightButton); }

    void duplicateBuiltIn()
    {
        // The button copies the library that is selected. OK takes the name that the dialog
        // proposes, which makes the copy the one called Own.
        clickRow(library(BuiltIn));
        clickOn("Duplicate Library");
        answer("OK");
    }

    std::shared_ptr<vlTool> chosen;
};

QString ownFile()
{
    return VelmoraApp::toolsFolder() + "User+Tessmar+Hardwood.csv";
}

/// The tools of the user's library as the next start would find them.
QList<std::shared_ptr<vlTool>> toolsOnDisk()
{
    // A fresh database knows only what is in the files, not what the application holds in memory.
    // One library is expected, so callers must have created it and no other.
    ToolDatabase database;
    database.load({VelmoraApp::toolsFolder()});
    REQUIRE(database.size() == 1);
    return database.first()->tools;
}

std::shared_ptr<vlTool> toolOf(QTreeWidgetItem* item)
{
    // Unchecked cast: item must be a tool's row, not a library or a group.
    return static_cast<ToolTreeItem*>(item)->tool;
}

} // namespace

TEST_CASE("a tool is chosen by Select or a double click, and remembered; a group is no choice")
{
    Tools ui;
    QTreeWidgetItem* row = ui.group(BuiltIn)->child(1);
    const auto tool = toolOf(row);
    ui.clickRow(row);
    ui.screenshot("select-tool");
    CHECK_FALSE(ui.find("editToolButton")->isEnabled());
    ui.clickOn("Select");
    CHECK(ui.chosen == tool);
    CHECK(VelmoraApp::instance()->lastTool() == *tool);

    ui.open();
    // chosen still holds the tool from the first round, so the null below shows that accepting a
    // group cleared it.
    ui.clickRow(ui.group(BuiltIn));
    ui.answer("OK");
    CHECK(ui.chosen == nullptr);

    for (const ToolDialogUse use : {ToolDialogUse::Choose, ToolDialogUse::Manage}) {
        ui.open(use);
        ui.doubleClickOn(ui.tree()->viewport(), ui.reveal(ui.group(BuiltIn)->child(1)));
        // A double click closes the dialog when choosing and leaves it open when managing. Manage
        // has to come last, because the check after the loop reads that open dialog.
        CHECK((ui.dialog() == nullptr) == (use == ToolDialogUse::Choose));
    }
    CHECK_FALSE(ui.find("selectButton")->isEnabled());
}

TEST_CASE("the filters hide other libraries, except the general one, and are remembered")
{
    Tools ui;
    ui.choose("machineComboBox", "Tessmar");
    ui.choose("materialComboBox", "Hardwood");
    // Leaving by Esc keeps the filters too, as the reopened dialog shows.
    ui.press("Esc");
    ui.open();

    QStringList shown;
    for (int row = 0; row < ui.tree()->topLevelItemCount(); ++row) {
        if (!ui.tree()->topLevelItem(row)->isHidden())
            shown.append(ui.tree()->topLevelItem(row)->text(0));
    }
    CHECK(shown == QStringList{"Brantle-Any-Any", BuiltIn});
}

TEST_CASE("a library's texts cannot add markup or links to the tool information")
{
    vlTool tool;
    tool.setDiameter(3.175);
    tool.setVendor("<a href=file:///x>%2");
    // The %2 looks like a placeholder of QString::arg and must come out as it went in, with the
    // tag around it escaped.
    tool.setUrl("https://elsewhere.example/store.brantle.example");
    // The store's name stands in the path here and not as the host, so the address gets no link.
    CHECK_FALSE(toolInformationHtml(tool).contains("<a "));
    CHECK(toolInformationHtml(tool).contains("<b>&lt;a href=file:///x&gt;%2</b>"));
    // 3.175 mm divided by 25.4 is 0.125 in.
    CHECK(toolInformationHtml(tool).contains("<td>0.125 in</td>"));

    tool.setUrl("https://store.brantle.example/1?a&b");
    CHECK(toolInformationHtml(tool).startsWith("<a href=\"https://store.brantle.example/1?a&amp;b\">"));
}

TEST_CASE("a new library needs a free name that will load again")
{
    Tools ui;
    // This filter would hide the Hardwood library made below. Creating it has to set the filter
    // back to All.
    ui.choose("materialComboBox", "Aluminum");
    ui.clickOn("New Library");
    ui.find("machineComboBox")->findChild<QLineEdit*>()->setText("Tessmar");
    ui.find("materialComboBox")->findChild<QLineEdit*>()->setText("Hardwood");
    // Empty, a path out of the folder, and two names with special first characters. The tilde is
    // the mark that a deleted library's file gets.
    for (const QString name : {"", "../up", "~old", "!off"}) {
        ui.fill("nameLineEdit", name);
        CHECK_MESSAGE(ui.text("errorLabel").startsWith("ERROR: "), name);
    }
    ui.screenshot("new-library");
    ui.fill("nameLineEdit", "User");
    ui.answer("OK");

    // toolsOnDisk() requires one library, so an empty list means that the file exists and holds no
    // tools.
    CHECK(toolsOnDisk().isEmpty());
    CHECK(ui.tree()->currentItem() == ui.library(Own));
    CHECK(ui.text("materialComboBox") == "All");

    ui.clickRow(ui.library(BuiltIn));
    ui.clickOn("Duplicate Library");
    CHECK(ui.text("errorLabel") == "ERROR: Library Name Exists.");
    // The name is taken, so OK must not write. The existing library would otherwise have gained
    // the built-in tools.
    ui.answer("OK");
    CHECK(toolsOnDisk().isEmpty());
}

TEST_CASE("a new tool is checked, and reads back from its file as it was typed")
{
    Tools ui;
    ui.duplicateBuiltIn();
    ui.openMenu(ui.library(Own));
    // New Tool, Vee Mill, Inch
    for (const char* key : {"Down", "Right", "Down", "Down", "Right", "Return"})
        ui.press(key);
    CHECK(ui.text("angle") == "90.000");
    CHECK(ui.text("diameter") == "0.1250");
    ui.screenshot("edit-tool");

    ui.fill("angle", "161");
    ui.answer("Ok");
    CHECK(ui.dismissMessage() == "'Included Angle' must be between 0.000 and 160.000 ");
    // The comma here is a decimal one, while the comma in 18,000 below separates thousands.
    ui.fill("angle", "60,5");
    ui.fill("toolNumber", "");
    ui.answer("Ok");
    // An empty number is refused by sending the focus back to its field, and the dialog stays
    // open.
    CHECK(ui.find("toolNumber")->hasFocus());
    ui.fill("toolNumber", "77");
    ui.fill("name", "\"Sign\" bit, new");
    ui.fill("diameter", "0.5");
    ui.fill("slotRpm", "18,000");
    ui.answer("Ok");

    const auto tool = toolsOnDisk().last();
    CHECK(tool->name() == "\"Sign\" bit, new");
    CHECK(tool->number() == 77);
    CHECK(tool->type() == vlTool::Type::Vee);
    // The tool keeps half of the included angle: 60.5 typed gives 30.25.
    CHECK(tool->angle() == Approx(30.25));
    CHECK(tool->diameter() == Approx(12.7));
    CHECK(tool->slotFeedrate() == Approx(254.0));
    CHECK(tool->slotRpm() == 18'000);
}

TEST_CASE("pasted, edited and deleted tools change their own library alone")
{
    Tools ui;
    ui.duplicateBuiltIn();
    // The number of tools before the paste is also the index at which the pasted one lands in the
    // file.
    const qsizetype count = toolsOnDisk().size();
    QTreeWidgetItem* balls = ui.group(Own, vlTool::Type::BallMill);
    const auto original = toolOf(ui.group(BuiltIn, vlTool::Type::BallMill)->child(0));

    ui.openMenu(ui.group(BuiltIn, vlTool::Type::BallMill)->child(0));
    ui.pick("Copy");
    // Pasted on the end mill group, yet the tool appears among the ball mills, because its type
    // decides the group.
    ui.openMenu(ui.group(Own));
    ui.pick("Paste");
    QTreeWidgetItem* pasted = balls->child(balls->childCount() - 1);
    ui.clickRow(pasted);
    ui.clickOn("Edit Tool");
    ui.fill("name", "Mine");
    ui.answer("Ok");
    CHECK(pasted->text(0) == "Mine");
    CHECK(toolsOnDisk().value(count)->name() == "Mine");
    // The paste made a copy. With a shared tool, the rename would have shown in the built-in
    // library as well.
    CHECK(original->name() != "Mine");

    ui.openMenu(pasted);
    ui.pick("Delete");
    ui.answer("Yes");
    CHECK(toolsOnDisk().size() == count);
    CHECK(ui.find<QTextBrowser>("textBrowser")->toPlainText() == "");
    ui.answer("OK");
    CHECK(ui.chosen == nullptr);
}

TEST_CASE("a deleted library is set aside and does not return with the next filter")
{
    Tools ui;
    ui.duplicateBuiltIn();
    CHECK_FALSE(ui.find("deleteLibraryButton")->isEnabled());
    ui.clickRow(ui.library(Own));
    ui.clickOn("Delete Library");
    ui.answer("Yes");
    // Changing a filter must not bring the deleted library back into the tree.
    ui.choose("machineComboBox", "Tessmar");

    CHECK(ui.library(Own) == nullptr);
    // The file is kept under a name with a tilde in front, and nothing else is left in the folder.
    CHECK(QDir(VelmoraApp::toolsFolder()).entryList(QDir::Files) == QStringList{"~User+Tessmar+Hardwood.csv"});
}

TEST_CASE("a change that cannot be written is reported and taken back")
{
    Tools ui;
    ui.duplicateBuiltIn();
    // No file can replace a folder, whoever runs the test.
    REQUIRE(QFile::remove(ownFile()));
    // A folder that is not empty now has the name of the library's file, so the saves below fail.
    REQUIRE(QDir().mkpath(ownFile() + "/blocked"));
    const auto library = VelmoraApp::instance()->toolDatabase().last();
    // This copies the list of pointers, so comparing it later shows that the same tools are there
    // in the same order. Changes inside a tool would not show, which is why one tool is also
    // copied by value below.
    const auto tools = library->tools;
    QTreeWidgetItem* row = ui.group(Own)->child(0);
    const vlTool before = *toolOf(row);

    ui.clickRow(row);
    ui.clickOn("Edit Tool");
    ui.fill("diameter", "2");
    ui.answer("Ok");
    CHECK(ui.dismissMessage().contains("could not be written"));
    // The edit was made and then refused on disk, so the tool in memory must be back at its old
    // values.
    CHECK(*toolOf(row) == before);

    ui.openMenu(row);
    ui.pick("Copy");
    ui.openMenu(ui.library(Own));
    ui.pick("Paste");
    CHECK(ui.dismissMessage().contains("could not be written"));
    ui.openMenu(row);
    ui.pick("Delete");
    ui.answer("Yes");
    CHECK(ui.dismissMessage().contains("could not be written"));
    CHECK(library->tools == tools);

    ui.clickRow(ui.library(Own));
    ui.clickOn("Delete Library");
    ui.answer("Yes");
    CHECK(ui.dismissMessage().contains("could not be deleted"));
    // A library whose file could not be set aside stays in the tree.
    CHECK(ui.library(Own) != nullptr);
}
