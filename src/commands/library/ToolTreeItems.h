#pragma once

// The rows of the tool database's tree: libraries, their four groups, and the tools in those.

#include "toolpaths/vlTool.h"

#include <QTreeWidgetItem>

#include <memory>

class ToolLibrary2;

class LibraryTreeItem : public QTreeWidgetItem {
public:
    /// Comes with its groups, but without tools.
    explicit LibraryTreeItem(std::shared_ptr<ToolLibrary2> shown);

    QTreeWidgetItem* groupFor(vlTool::Type type) const;

    const std::shared_ptr<ToolLibrary2> library;
};

class TypeTreeItem : public QTreeWidgetItem {
public:
    TypeTreeItem(LibraryTreeItem* libraryItem, const QString& label) : QTreeWidgetItem(libraryItem, {label}) {}
};

class ToolTreeItem : public QTreeWidgetItem {
public:
    ToolTreeItem(std::shared_ptr<ToolLibrary2> holder, std::shared_ptr<vlTool> shown);

    const std::shared_ptr<ToolLibrary2> library;
    const std::shared_ptr<vlTool> tool;
};

/// Appends the library with all its tools.
LibraryTreeItem* addLibraryItem(QTreeWidget* tree, const std::shared_ptr<ToolLibrary2>& library);
/// Appends the tool to the group of its type.
void addToolItem(LibraryTreeItem* libraryItem, const std::shared_ptr<vlTool>& tool);

/// The library that takes a tool added at this row: null for a tool's row, and for a read-only library.
LibraryTreeItem* targetLibraryItem(QTreeWidgetItem* item);

/// Shows the libraries for that machine and material, and remembers both. An empty text filters nothing.
void filterLibraries(QTreeWidget* tree, const QString& machine, const QString& material);
