#pragma once

// What a user does on the Toolpaths tab in every job.

#include "support/ui/WindowDriver.h"
#include "toolpaths/ToolpathManager.h"

#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

/// In the order in which a library lists them.
enum class ToolFamily { EndMills, BallMills };

/// Gives the open toolpath pane the family's first tool in the library for hardwood.
inline void chooseLibraryTool(WindowDriver& ui, ToolFamily family)
{
    ui.clickOn("editToolButton");
    ui.clickOn("Select Tool");
    auto* tree = ui.find<QTreeWidget>("treeWidget");
    const QTreeWidgetItem* library = tree->findItems("Brantle-Tessmar-Hardwood", Qt::MatchExactly).at(0);
    const QTreeWidgetItem* tool = library->child(static_cast<int>(family))->child(0);
    tree->scrollToItem(tool);
    ui.settle();
    ui.clickOn(tree->viewport(), tree->visualItemRect(tool).center());
    ui.clickOn("Select");
    ui.answer("OK");
}

inline void waitUntilReadyToSave(WindowDriver& ui)
{
    ui.waitUntil([&] { return ui.doc().toolpathManager()->isUpToDate() && ui.find("saveGcode")->isEnabled(); });
}

/// In "Metric" or "Inch".
inline void chooseGrbl(WindowDriver& ui, const QString& units)
{
    auto* posts = ui.find<QListWidget>("listWidget");
    ui.clickOn(posts->viewport(), posts->visualItemRect(posts->findItems("GRBL", Qt::MatchExactly).at(0)).center());
    ui.choose("unitsCombo", units);
    ui.answer("OK");
}

/// Only the first save asks for the post-processor and its units.
inline void saveGcode(WindowDriver& ui, const QString& path, const QString& units)
{
    ui.clickOn("Save Toolpaths");
    ui.clickOn("Save as G-code");
    ui.answer("OK");
    ui.chooseFile(path);
    if (ui.shows("unitsCombo"))
        chooseGrbl(ui, units);
    ui.waitUntil([&] { return QFile::exists(path); });
}
