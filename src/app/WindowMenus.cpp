/*
 * Builds the File, Edit, View and Help menus and keeps the editing entries in step with the
 * window. Nearly all entries pass through add(), which ignores them while the left mouse button is
 * down; addCommand() and addPart() build on it and leave out what is not available. Changes of the
 * undo history, selection, running command, left tab and clipboard all end in updateEnabled(),
 * which works out the state of the six editing entries afresh. Those entries must exist by then,
 * so the menus are built before the signals are connected.
 */
#include "app/WindowMenus.h"

#include "app/AboutBox.h"
#include "app/ClipboardHandler.h"
#include "app/CommandPalette.h"
#include "app/DocumentLife.h"
#include "app/LeftPane.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "view/CADView.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

namespace {

/// The platform's keys for an action, led by `key`, which not every desktop provides.
QList<QKeySequence> keysFor(QKeySequence::StandardKey standard, const QKeySequence& key)
{
    // Removing the key before putting it in front keeps it from being listed twice. If the
    // platform binds Ctrl++ and Ctrl+= to zooming in, a leading Ctrl+= gives Ctrl+=, Ctrl++. The
    // menu shows the first one.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    keys.removeAll(key);
    keys.prepend(key);
    return keys;
}

/// A drag changes elements outside the undo history until it ends, so nothing else may edit them meanwhile.
bool isMouseHeld()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

// The new window is a process of its own, started detached so that it outlives this one. It gets
// no arguments, hence no file to open.
void startNewWindow(QWidget* parent)
{
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        VelmoraWindow::messageBoxError(WindowMenus::tr("Error"), WindowMenus::tr("A new window could not be opened."),
                                       parent);
}

// A submenu's title in its parent is the submenu's own action, so that is what has to be hidden.
// Call it after the entries were added, because it looks at the menu only once.
void hideIfEmpty(QMenu* menu)
{
    menu->menuAction()->setVisible(!menu->isEmpty());
}

} // namespace

// The window must already have its document, design view, left pane and command manager, with the
// commands registered, because all of them are used here. The window and the two helpers are held
// by reference and must outlive this object.
WindowMenus::WindowMenus(VelmoraWindow& window, DocumentLife& life, ClipboardHandler& clipboard, QMenu* recentFiles)
    : m_window(window), m_clipboard(clipboard)
{
    addFileMenu(life, recentFiles);
    addEditMenu();
    addViewMenu();
    addHelpMenu();

    connect(window.document(), &CADDoc::undoChanged, this, &WindowMenus::updateEnabled);
    connect(window.document(), &CADDoc::selectionChanged, this, &WindowMenus::updateEnabled);
    connect(&window.commandManager(), &CommandManager::runningChanged, this, &WindowMenus::updateEnabled);
    connect(window.leftPane(), &LeftPane::tabChanged, this, &WindowMenus::updateEnabled);
    // A clipboard change takes the longer way through clipboardChanged(), because its content has
    // to be examined again before Paste can be judged.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &WindowMenus::clipboardChanged);
    // No signal has arrived yet, so this call gives the entries their first state.
    clipboardChanged();
}

// The handlers keep a reference to life, not a copy. Their connections end with this object, so
// life has to last at least as long.
void WindowMenus::addFileMenu(DocumentLife& life, QMenu* recentFiles)
{
    QMenu* menu = m_window.menuBar()->addMenu(tr("&File"));
    add(menu, tr("&New"), {QKeySequence::New}, [&life] { life.newFile(); });
    add(menu, tr("New &Window"), {tr("Ctrl+Shift+N")}, [this] { startNewWindow(&m_window); });
    add(menu, tr("&Open..."), {QKeySequence::Open}, [&life] { life.askAndOpenFile(); });
    // This menu is made and filled elsewhere; adding it here does not transfer its ownership.
    menu->addMenu(recentFiles);
    menu->addSeparator();
    addCommand(menu, tr("&Save"), "SaveVldV7", QKeySequence::Save);
    addCommand(menu, tr("Save &As..."), "SaveAsVldV7", tr("Ctrl+Shift+S"));
    menu->addSeparator();
    addCommand(menu, tr("&Import..."), "Import2d", tr("Ctrl+I"));
    addCommand(menu, tr("Import from &URL List..."), "ImportUrl");
    addPart(menu, tr("&Export SVG..."), m_window.parts().exportSvg);
    menu->addSeparator();
    addCommand(menu, tr("&Print..."), "Print", QKeySequence::Print);
    menu->addSeparator();
    // Closing the window goes through its closeEvent(), as the title bar's button does. The role
    // lets macOS move the entry to the application menu.
    add(menu, tr("&Quit"), {tr("Ctrl+Q")}, [this] { m_window.close(); })->setMenuRole(QAction::QuitRole);
}

// The handlers may keep the document pointer because the window has the same document for its
// whole life. They read the selection when triggered, not when the menu is built.
void WindowMenus::addEditMenu()
{
    CADDoc* doc = m_window.document();
    QMenu* menu = m_window.menuBar()->addMenu(tr("&Edit"));
    m_undo = add(menu, tr("&Undo"), {QKeySequence::Undo}, [this] { m_window.undo(); });
    m_redo = add(menu, tr("&Redo"), {tr("Ctrl+Shift+Z"), tr("Ctrl+Y")}, [this] { m_window.redo(); });
    menu->addSeparator();
    m_cut = add(menu, tr("Cu&t"), {QKeySequence::Cut}, [this, doc] { m_clipboard.cut(doc->selectedElements()); });
    m_copy = add(menu, tr("&Copy"), {QKeySequence::Copy}, [this, doc] { m_clipboard.copy(doc->selectedElements()); });
    m_paste = add(menu, tr("&Paste"), {QKeySequence::Paste}, [this] { m_clipboard.paste(); });
    addCommand(menu, tr("Dup&licate"), "Duplicate", tr("Ctrl+D"));
    m_delete = add(menu, tr("&Delete"), {Qt::Key_Delete, Qt::Key_Backspace},
                   [doc] { doc->pushUndo(DocActions::deleteElements(doc->selectedElements(), doc)); });
    menu->addSeparator();
    add(menu, tr("Select &All"), {QKeySequence::SelectAll}, [doc] { doc->selectAll(); });
    addSelectMenu(menu);
    menu->addSeparator();
    // An entry marked AtOnce is tried at the moment of the key press instead of waiting in the
    // queue. While another command is active, runCommand() lets only an Immediate one through.
    addCommand(menu, tr("Create R&ectangle"), "CreateRectangle", Qt::Key_B, Start::AtOnce);
    addCommand(menu, tr("Re&volve Model..."), "ModelSpin");
    addArrangeMenu(menu);
    addCommand(menu, tr("&Measure"), "Measure", tr("Ctrl+M"), Start::AtOnce);
    menu->addSeparator();
    // The returned post is not needed here. The call is made for its side effect: currentPost()
    // remembers the choice for the next time G-code is written.
    if (m_window.parts().choosePostProcessor)
        add(menu, tr("Select Post Processor"), {}, [this] { m_window.currentPost(VelmoraWindow::AskForPost::Always); });
    addPart(menu, tr("Show Tool Database..."), m_window.parts().showToolDatabase);
}

void WindowMenus::addSelectMenu(QMenu* edit)
{
    QMenu* menu = edit->addMenu(tr("&Select"));
    addCommand(menu, tr("Select &Circles..."), "SelectCircles");
    addCommand(menu, tr("Select &Open Vectors"), "SelectOpenVectors");
    addCommand(menu, tr("Select Open Vectors in &Selection"), "SelectOpenVectorsFromCurrent");
    addCommand(menu, tr("Select Small &Regions..."), "SelectSmallRegions");
    // When none of the four commands is registered, the submenu would otherwise open on nothing.
    hideIfEmpty(menu);
}

// The keys here are mostly bare letters, and each command acts at once. The submenu vanishes when
// none of its commands is registered.
void WindowMenus::addArrangeMenu(QMenu* edit)
{
    QMenu* menu = edit->addMenu(tr("Arra&nge"));
    addCommand(menu, tr("&Move"), "Move", Qt::Key_M, Start::AtOnce);
    addCommand(menu, tr("&Rotate"), "Rotate", Qt::Key_R, Start::AtOnce);
    addCommand(menu, tr("&Scale"), "Scale", Qt::Key_T, Start::AtOnce);
    addCommand(menu, tr("Mirror &Horizontal"), "MirrorHorizontal", Qt::Key_H, Start::AtOnce);
    addCommand(menu, tr("Mirror &Vertical"), "MirrorVertical", Qt::Key_V, Start::AtOnce);
    addCommand(menu, tr("&Align"), "Align", Qt::Key_F10, Start::AtOnce);
    addCommand(menu, tr("&Group"), "Group", Qt::Key_G, Start::AtOnce);
    addCommand(menu, tr("&Ungroup"), "Ungroup", Qt::Key_U, Start::AtOnce);
    hideIfEmpty(menu);
}

void WindowMenus::addViewMenu()
{
    CADView* view = m_window.designView();
    QMenu* menu = m_window.menuBar()->addMenu(tr("&View"));
    add(menu, tr("&Fit to Job"), {tr("Ctrl+0")}, [this] { m_window.fitViewToJob(); });
    add(menu, tr("&Reset View"), {}, [this] { m_window.resetView(); });
    add(menu, tr("Zoom &In"), keysFor(QKeySequence::ZoomIn, tr("Ctrl+=")), [view] { view->zoomIn(); });
    add(menu, tr("Zoom &Out"), {QKeySequence::ZoomOut}, [view] { view->zoomOut(); });
    menu->addSeparator();
    // This entry does without add(), since its handler needs the new check state, which toggled()
    // carries straight to the view. The state is set before connecting, so the view is not told
    // what it has just reported.
    QAction* snapping = menu->addAction(tr("&Snapping"));
    snapping->setCheckable(true);
    snapping->setChecked(view->isSnappingEnabled());
    connect(snapping, &QAction::toggled, view, &CADView::setSnappingEnabled);
    menu->addSeparator();
    // The palette is modal and lists the registered names. The chosen command is queued, so it
    // starts only when no command other than an Immediate one is active.
    add(menu, tr("Command &Palette..."), {tr("Ctrl+Shift+P")}, [this] {
        CommandPalette palette(&m_window, m_window.commandManager().names());
        if (palette.exec() == QDialog::Accepted)
            m_window.enqueueCommand(palette.chosenCommand().toStdString());
    });
}

void WindowMenus::addHelpMenu()
{
    QMenu* menu = m_window.menuBar()->addMenu(tr("&Help"));
    add(menu, tr("&About Velmora"), {}, [this] { showAboutBox(m_window); })->setMenuRole(QAction::AboutRole);
}

// Takes over the handler and returns the action, so that callers can keep it, give it a role or
// change its key repeat. The mouse is checked at each trigger, which covers shortcuts as well as
// clicks and spares updating the entries whenever a button goes down.
QAction* WindowMenus::add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> handler)
{
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] {
        if (!isMouseHeld())
            handler();
    });
    return action;
}

// The handler keeps the pointer to the name and not a copy of the text, so pass a string literal
// or something else that lasts as long as the entry.
void WindowMenus::addCommand(QMenu* menu, const QString& text, const char* command, const QKeySequence& key,
                             Start start)
{
    // Looked up once, while the menu is built; a command registered later gets no entry.
    if (!m_window.commandManager().find(command))
        return;
    QAction* action = add(menu, text, {key}, [this, command, start] {
        if (start == Start::AtOnce)
            m_window.runCommand(command);
        else
            m_window.enqueueCommand(command);
    });
    // Holding the key down would otherwise start or queue the command again and again.
    action->setAutoRepeat(false);
}

// An empty function means that the window was not given the part. The handler keeps its own copy
// of the function.
void WindowMenus::addPart(QMenu* menu, const QString& text, const std::function<void(VelmoraWindow*)>& part)
{
    if (part)
        add(menu, text, {}, [this, part] { part(&m_window); });
}

void WindowMenus::clipboardChanged()
{
    // Must come first, because updateEnabled() asks canPaste(), which depends on this check.
    m_clipboard.checkClipboard();
    updateEnabled();
}

// Derives every state from the current situation and keeps none of its own, so it may be called at
// any time and in any order of signals once the Edit menu exists.
void WindowMenus::updateEnabled()
{
    const CADDoc* doc = m_window.document();
    const bool hasSelection = doc->selectedCount() > 0;
    const bool mayEdit = m_window.acceptsEdits();
    // A running command may have steps of its own to take back.
    const bool commandRuns = m_window.commandManager().activeCommand() != nullptr;

    m_undo->setEnabled(doc->canUndo() || commandRuns);
    m_redo->setEnabled(doc->canRedo() || commandRuns);
    // Copy changes nothing in the design and needs only a selection. With three elements selected
    // while a Modal command runs, Copy stays enabled, but Cut, Paste and Delete do not.
    m_cut->setEnabled(hasSelection && mayEdit);
    m_copy->setEnabled(hasSelection);
    m_paste->setEnabled(m_clipboard.canPaste() && mayEdit);
    // Beside the toolpath tree, the Delete key would seem to mean the highlighted toolpath.
    m_delete->setEnabled(hasSelection && mayEdit && m_window.leftPane()->currentTab() != LeftPane::Tab::Toolpaths);
}
