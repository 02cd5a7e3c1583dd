#pragma once

#include "commands/library/SelectToolDialog.h"
#include "toolpaths/vlTool.h"

#include <QDialog>

class LibraryTreeItem;
class QComboBox;
class QMenu;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class ToolLibrary2;
class ToolTreeItem;

/// The window behind selectToolDialog(): the tool libraries as a tree, and the details of the current tool.
///
/// Each edit is written to its library's file at once. One that cannot be written is reported and taken back, so that
/// the tree, the database and the files always agree. The edits are in SpeedFeedDialogEdits.cpp.
class SpeedFeedDialog : public QDialog {
    Q_OBJECT

public:
    SpeedFeedDialog(QWidget* parent, ToolDialogUse use);

    /// Null unless the current row is a tool.
    std::shared_ptr<vlTool> currentTool() const;

private:
    QLayout* makeFilterRow();
    QLayout* makeLibraryColumn();
    QWidget* makeInformationBox();
    QPushButton* addButton(QLayout* row, const QString& text, const QString& objectName,
                           void (SpeedFeedDialog::*action)());
    void listLibraries();
    void restoreFilters();
    void applyFilters();

    ToolTreeItem* currentToolItem() const;
    LibraryTreeItem* currentLibraryItem() const;
    void itemActivated(QTreeWidgetItem* current);
    void itemDoubleClicked(QTreeWidgetItem* item);

    void showToolMenu(const QPoint& position);
    void addNewToolMenu(QMenu& menu, LibraryTreeItem* target);
    void addNewTool(LibraryTreeItem* target, vlTool::Type type, bool metric);
    void pasteTool(LibraryTreeItem* target);
    void appendTool(LibraryTreeItem* target, const std::shared_ptr<vlTool>& tool);
    void editCurrentTool();
    void deleteTool(ToolTreeItem* item);

    void newLibrary();
    void duplicateLibrary();
    void deleteLibrary();
    /// Null when the file cannot be written.
    LibraryTreeItem* createLibrary(const QString& fileName, const QList<std::shared_ptr<vlTool>>& toolsToCopy);
    bool saveOrReport(const ToolLibrary2& library);
    bool confirmDeletion(const QString& question);

    const ToolDialogUse m_use;
    std::shared_ptr<vlTool> m_copiedTool;

    QComboBox* m_machineFilter = nullptr;
    QComboBox* m_materialFilter = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTextBrowser* m_information = nullptr;
    QPushButton* m_duplicateLibraryButton = nullptr;
    QPushButton* m_deleteLibraryButton = nullptr;
    QPushButton* m_editToolButton = nullptr;
    QPushButton* m_selectButton = nullptr;
};
