/*
 * Carries out the edits offered in the tool tree: adding, pasting, changing and deleting tools,
 * and creating, duplicating and deleting libraries. A change to a library's tools is made in
 * memory first and then written by saveOrReport; when writing fails, the caller puts the old state
 * back. Rows are added or removed only after the file operation has succeeded. Tools are held by
 * shared pointer, which is why pasting and duplicating make copies.
 */
#include "app/VelmoraApp.h"
#include "commands/library/AddLibraryDialog.h"
#include "commands/library/SpeedFeedDialog.h"
#include "commands/library/ToolDialog.h"
#include "commands/library/ToolTreeItems.h"
#include "forms/MessageBoxes.h"
#include "libraries/ToolDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>

namespace {

constexpr QLatin1String BuiltInLibraryName("Brantle");
constexpr QLatin1String FallbackMachine("Tessmar");

QString pathOf(const ToolLibrary2& library)
{
    return QDir::toNativeSeparators(library.folder + library.fileName);
}

std::shared_ptr<vlTool> editableCopy(const vlTool& tool)
{
    const auto copy = std::make_shared<vlTool>(tool);
    copy->setReadOnly(false);
    return copy;
}

// A filter already on the new library's own value stays; any other goes to its first entry.
void clearFilterUnlessAt(QComboBox* filter, const QString& text)
{
    if (filter->currentText() != text)
        filter->setCurrentIndex(0);
}

} // namespace

// Tools

void SpeedFeedDialog::showToolMenu(const QPoint& position)
{
    // Rows of a writable library and of its groups offer new tools, while a read-only tool can
    // only be copied. The actions may hold raw row pointers because the menu runs and ends inside
    // this call.
    QMenu menu;
    if (LibraryTreeItem* target = targetLibraryItem(m_tree->currentItem())) {
        addNewToolMenu(menu, target);
        if (m_copiedTool)
            menu.addAction(tr("Paste"), this, [this, target] { pasteTool(target); });
    } else if (ToolTreeItem* item = currentToolItem()) {
        const bool editable = !item->tool->isReadOnly();
        if (editable)
            menu.addAction(tr("Edit"), this, &SpeedFeedDialog::editCurrentTool);
        menu.addAction(tr("Copy"), this, [this, item] { m_copiedTool = item->tool; });
        if (editable)
            menu.addAction(tr("Delete"), this, [this, item] { deleteTool(item); });
    }
    if (!menu.isEmpty())
        menu.exec(m_tree->viewport()->mapToGlobal(position));
}

void SpeedFeedDialog::addNewToolMenu(QMenu& menu, LibraryTreeItem* target)
{
    QMenu* types = menu.addMenu(tr("New Tool"));
    const auto addType = [&](const QString& title, vlTool::Type type) {
        QMenu* units = types->addMenu(title);
        // Captured by value: the action runs after addNewToolMenu has returned, when its locals
        // are gone.
        units->addAction(tr("Inch"), this, [this, target, type] { addNewTool(target, type, false); });
        units->addAction(tr("MM"), this, [this, target, type] { addNewTool(target, type, true); });
    };
    addType(tr("End Mill"), vlTool::Type::EndMill);
    addType(tr("Ball Mill"), vlTool::Type::BallMill);
    addType(tr("Vee Mill"), vlTool::Type::Vee);
    addType(tr("Engraver Mill"), vlTool::Type::Engraver);
}

void SpeedFeedDialog::addNewTool(LibraryTreeItem* target, vlTool::Type type, bool metric)
{
    if (const auto tool = newTool(this, type, metric))
        appendTool(target, tool);
}

void SpeedFeedDialog::pasteTool(LibraryTreeItem* target)
{
    // m_copiedTool is the copied row's own tool, so an edit made before pasting is pasted too.
    appendTool(target, editableCopy(*m_copiedTool));
}

void SpeedFeedDialog::appendTool(LibraryTreeItem* target, const std::shared_ptr<vlTool>& tool)
{
    ToolLibrary2& library = *target->library;
    // The tool has to be in the library before it is saved; a failed save takes this last one off
    // again.
    library.tools.append(tool);
    if (saveOrReport(library))
        addToolItem(target, tool);
    else
        library.tools.removeLast();
}

void SpeedFeedDialog::editCurrentTool()
{
    ToolTreeItem* item = currentToolItem();
    if (!item || item->tool->isReadOnly())
        return;

    // The dialog writes into the shared tool itself, so only a copy of the values can bring the
    // old ones back when saving fails.
    const vlTool before = *item->tool;
    if (!editTool(this, item->tool))
        return;
    if (!saveOrReport(*item->library))
        *item->tool = before;
    item->setText(0, item->tool->displayName());
    itemActivated(item);
}

void SpeedFeedDialog::deleteTool(ToolTreeItem* item)
{
    if (!confirmDeletion(tr("Are you sure you want to delete this tool?")))
        return;

    ToolLibrary2& library = *item->library;
    // Keeping the whole list also restores the tool's place in it.
    const auto before = library.tools;
    // Compares pointers, so another tool with equal values stays.
    library.tools.removeAll(item->tool);
    if (!saveOrReport(library)) {
        library.tools = before;
        return;
    }
    // The tree would make a neighbour current, which OK would then choose.
    m_tree->setCurrentItem(item->parent());
    delete item;
}

// Libraries

void SpeedFeedDialog::newLibrary()
{
    const QString fileName = askLibraryFileName(this, {}, {}, {});
    LibraryTreeItem* item = fileName.isEmpty() ? nullptr : createLibrary(fileName, {});
    if (!item)
        return;

    clearFilterUnlessAt(m_materialFilter, item->library->material);
    clearFilterUnlessAt(m_machineFilter, item->library->machines.value(0));
    item->setExpanded(true);
    m_tree->setCurrentItem(item);
}

void SpeedFeedDialog::duplicateLibrary()
{
    const LibraryTreeItem* item = currentLibraryItem();
    if (!item)
        return;

    const ToolLibrary2& source = *item->library;
    // A library named Shop is offered as Shop-Copy, the built-in one as User.
    const QString name = source.name == BuiltInLibraryName ? tr("User") : tr("%1-Copy").arg(source.name);
    const QString fileName = askLibraryFileName(this, name, source.machines.value(0, FallbackMachine), source.material);
    if (!fileName.isEmpty())
        createLibrary(fileName, source.tools);
}

LibraryTreeItem* SpeedFeedDialog::createLibrary(const QString& fileName,
                                                const QList<std::shared_ptr<vlTool>>& toolsToCopy)
{
    const auto library = std::make_shared<ToolLibrary2>(VelmoraApp::toolsFolder(), fileName);
    // New tool objects, or an edit in the duplicate would change the source library as well.
    for (const auto& tool : toolsToCopy)
        library->tools.append(std::make_shared<vlTool>(*tool));
    library->makeWritable();
    if (!saveOrReport(*library))
        return nullptr;

    VelmoraApp::instance()->toolDatabase().libraries().append(library);
    return addLibraryItem(m_tree, library);
}

void SpeedFeedDialog::deleteLibrary()
{
    LibraryTreeItem* item = currentLibraryItem();
    if (!item || item->library->readOnly || !confirmDeletion(tr("Are you sure you want to delete this library?")))
        return;

    if (!VelmoraApp::instance()->toolDatabase().removeLibrary(item->library)) {
        showError(this, tr("The tool library %1 could not be deleted.").arg(pathOf(*item->library)));
        return;
    }
    // No row may be current while its item is deleted, or a neighbour could become current.
    m_tree->setCurrentItem(nullptr);
    delete item;
}

// The message promises that nothing was changed, so a caller must undo its change in memory when
// this returns false.
bool SpeedFeedDialog::saveOrReport(const ToolLibrary2& library)
{
    if (library.save())
        return true;
    showError(this, tr("The tool library %1 could not be written. Nothing was changed.").arg(pathOf(library)));
    return false;
}

bool SpeedFeedDialog::confirmDeletion(const QString& question)
{
    QMessageBox box(QMessageBox::Warning, {}, tr("This Action Cannot be Undone"), QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setInformativeText(question);
    // Enter alone must not delete anything.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
