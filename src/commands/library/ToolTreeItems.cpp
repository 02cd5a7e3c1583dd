/*
 * Builds and filters the tree of libraries, type groups and tools. A library row makes its groups
 * at once, and groupFor finds them by position, so their order must follow the values of
 * vlTool::Type. Rows share ownership of the library and tool they show, while each parent row owns
 * its child rows. Filtering hides library rows without removing them.
 */
#include "commands/library/ToolTreeItems.h"

#include "app/VelmoraApp.h"
#include "libraries/ToolLibrary2.h"

namespace {

bool passesFilter(const ToolLibrary2& library, const QString& machine, const QString& material)
{
    const QString any = QStringLiteral("Any");
    // Such a library stays in view under every filter; a writable one marked Any has to match like
    // the others.
    if (library.readOnly && library.machines.contains(any) && library.material == any)
        return true;
    return (machine.isEmpty() || library.machines.contains(machine)) &&
           (material.isEmpty() || library.material == material);
}

} // namespace

LibraryTreeItem::LibraryTreeItem(std::shared_ptr<ToolLibrary2> shown) : library(std::move(shown))
{
    // Uses the member, because shown has been moved from.
    setText(0, library->displayName());
    setIcon(0, QIcon(library->readOnly ? ":/qml/icons/lock.png" : ":/qml/icons/user.png"));
    // In the order of vlTool::Type.
    for (const QString& label :
         {QObject::tr("End Mills"), QObject::tr("Ball Mills"), QObject::tr("Vee"), QObject::tr("Engravers")})
        new TypeTreeItem(this, label);
}

QTreeWidgetItem* LibraryTreeItem::groupFor(vlTool::Type type) const
{
    QTreeWidgetItem* group = child(static_cast<int>(type));
    // child() gives null for a type without a group, and such a tool goes to the end mills.
    return group ? group : child(static_cast<int>(vlTool::Type::EndMill));
}

ToolTreeItem::ToolTreeItem(std::shared_ptr<ToolLibrary2> holder, std::shared_ptr<vlTool> shown)
    : library(std::move(holder)), tool(std::move(shown))
{
    setText(0, tool->displayName());
}

LibraryTreeItem* addLibraryItem(QTreeWidget* tree, const std::shared_ptr<ToolLibrary2>& library)
{
    auto* item = new LibraryTreeItem(library);
    // The const view keeps the loop from detaching the list.
    for (const auto& tool : std::as_const(library->tools))
        addToolItem(item, tool);
    tree->addTopLevelItem(item);
    return item;
}

void addToolItem(LibraryTreeItem* libraryItem, const std::shared_ptr<vlTool>& tool)
{
    libraryItem->groupFor(tool->type())->addChild(new ToolTreeItem(libraryItem->library, tool));
}

LibraryTreeItem* targetLibraryItem(QTreeWidgetItem* item)
{
    // A null item passes through the casts and gives null.
    auto* target = dynamic_cast<LibraryTreeItem*>(dynamic_cast<TypeTreeItem*>(item) ? item->parent() : item);
    return target && !target->library->readOnly ? target : nullptr;
}

void filterLibraries(QTreeWidget* tree, const QString& machine, const QString& material)
{
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (auto* item = dynamic_cast<LibraryTreeItem*>(tree->topLevelItem(row)))
            item->setHidden(!passesFilter(*item->library, machine, material));
    }
    VelmoraApp::instance()->setLastFilter(machine, material);
}
