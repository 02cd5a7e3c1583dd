/*
 * Offers a context menu for the toolpath or group behind one uuid and carries out the entry
 * chosen. The constructor looks the uuid up and fills the menu; every entry is stored with a
 * function, and run() shows the menu and then calls the function of the chosen entry. Some
 * functions start a named command on the window, others push an undoable action on the document.
 */
#include "commands/toolpath/tab/ToolpathTreeMenu.h"

#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "document/ToolpathActions.h"
#include "toolpaths/ToolpathManager.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

class ToolpathTreeMenu {
    Q_DECLARE_TR_FUNCTIONS(ToolpathTreeMenu)

public:
    ToolpathTreeMenu(VelmoraWindow& window, const QString& uuid)
        : m_window(window), m_doc(window.document()), m_uuid(uuid)
    {
        // Toolpaths are tried first, so a uuid is looked up among the groups only when no toolpath
        // has it. If neither matches, the menu stays empty, which run() tests for.
        if (const IToolpath* toolpath = m_doc->toolpathManager()->toolpathByUuid(uuid))
            addToolpathEntries(toolpath->isEnabled());
        else if (const ToolpathGroupPtr group = m_doc->toolpathManager()->groupByUuid(uuid))
            addGroupEntries(group->isEnabled());
    }

    /// An entry takes effect once the menu has closed: editing a toolpath can go on for long.
    void run(const QPoint& screenPosition)
    {
        if (m_menu.isEmpty())
            return;
        // exec() returns null when the menu is dismissed. No entry is stored under null, so
        // value() gives an empty function, which tests false.
        if (const auto effect = m_effects.value(m_menu.exec(screenPosition)))
            effect();
    }

private:
    static QString toggleText(bool enabled) { return enabled ? tr("Disable") : tr("Enable"); }

    void addToolpathEntries(bool enabled)
    {
        addCommand(tr("Edit Operation"), "EditToolpath");
        addCommand(tr("Delete"), "DeleteToolpath");
        // The state is captured when the menu is built, so the action matches the text that was
        // shown.
        addEdit(toggleText(enabled),
                [this, enabled] { return DocActions::setToolpathEnabledAction(m_doc, m_uuid, !enabled); });
        addCommand(tr("Duplicate Toolpath"), "DuplicateToolpath");
    }

    void addGroupEntries(bool enabled)
    {
        addEdit(toggleText(enabled),
                [this, enabled] { return DocActions::setToolpathGroupEnabledAction(m_doc, m_uuid, !enabled); });
        addCommand(tr("Delete"), "DeleteToolpathGroup");
        addEdit(tr("Move Up"), [this] { return moveGroupBy(-1); });
        addEdit(tr("Move Down"), [this] { return moveGroupBy(1); });
        addEdit(tr("Create New Toolpath Group"), [this] { return DocActions::addToolpathGroupAction(m_doc, {}); });
        addCommand(tr("Rename Toolpath Group"), "RenameToolpathGroup");
    }

    // The effect keeps only the pointer, so the command name must outlive the menu. The string
    // literals passed in this class do.
    void addCommand(const QString& text, const char* command)
    {
        m_effects.insert(m_menu.addAction(text), [this, command] { m_window.runCommand(command, m_uuid); });
    }

    // The effect holds its own copy of makeAction and calls it only when the entry is chosen, so
    // no undo action is created for the other entries.
    void addEdit(const QString& text, const std::function<UndoActionPtr()>& makeAction)
    {
        m_effects.insert(m_menu.addAction(text), [this, makeAction] { m_doc->pushUndo(makeAction()); });
    }

    // The target is an absolute index: for a group at index 2, Move Up passes 1 and Move Down
    // passes 3.
    UndoActionPtr moveGroupBy(int places) const
    {
        const ToolpathManager* toolpaths = m_doc->toolpathManager();
        const int index = toolpaths->groupIndex(toolpaths->groupByUuid(m_uuid));
        return DocActions::moveToolpathGroupAction(m_doc, m_uuid, index + places);
    }

    VelmoraWindow& m_window;
    CADDoc* m_doc;
    QString m_uuid;
    QMenu m_menu;
    QHash<const QAction*, std::function<void()>> m_effects;
};

} // namespace

void runToolpathTreeMenu(VelmoraWindow& window, const QString& uuid, const QPoint& screenPosition)
{
    ToolpathTreeMenu(window, uuid).run(screenPosition);
}
