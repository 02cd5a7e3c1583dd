/*
 * Builds the main window around one document and passes the work on: commands to the runner,
 * opening and closing to the document's life, forms to the left pane, view requests to whichever
 * of drawing and simulation is in front. Signals join the parts: a change of the running command
 * reaches the view, changes of the document reach the title, and clicks in the view come back as
 * commands. The parts refer to one another, so the order in which they are made and destroyed
 * matters.
 */
#include "app/VelmoraWindow.h"

#include "app/BuildInfo.h"
#include "app/ClipboardHandler.h"
#include "app/CommandRunner.h"
#include "app/DocumentLife.h"
#include "app/LeftPane.h"
#include "app/RecentFiles.h"
#include "app/SimulationView.h"
#include "app/StatusBar.h"
#include "app/ToolpathWaits.h"
#include "app/UpdateCheck.h"
#include "app/VelmoraApp.h"
#include "app/WindowMenus.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "forms/MessageBoxes.h"
#include "forms/PopupEscapeFilter.h"
#include "forms/Widgets.h"
#include "relief/vlArtDoc.h"
#include "view/CADView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>

namespace {

constexpr QSize FirstSize(1400, 800);
constexpr int FirstPaneWidth = 340;

} // namespace

VelmoraWindow::VelmoraWindow(WindowParts parts, const QString& fileToOpen)
    : m_parts(std::move(parts)), m_doc(std::make_unique<CADDoc>(VelmoraApp::instance())),
      m_commands(std::make_unique<CommandManager>()), m_runner(std::make_unique<CommandRunner>(*this)),
      m_recentFiles(std::make_unique<RecentFiles>(this)), m_life(std::make_unique<DocumentLife>(*this, *m_runner)),
      m_clipboard(std::make_unique<ClipboardHandler>(*this))
{
    setObjectName("VelmoraWindow");
    setAcceptDrops(true);
    new PopupEscapeFilter(this);
    buildViews();
    addParts();
    addStatusBar();
    m_menus = std::make_unique<WindowMenus>(*this, *m_life, *m_clipboard, m_recentFiles->menu());
    connectDocument();
    connect(this, &VelmoraWindow::endCommands, m_commands.get(), &CommandManager::endAllCommands);
    connect(m_recentFiles.get(), &RecentFiles::chosen, this, &VelmoraWindow::openFile);

    restoreLayout();
    updateTitle();
    m_view->setFocus();
    // Emitted once the tabs and menus exist, since a slot connected after this would miss the
    // document that the window starts with.
    emit newDocument();

    // Opened from the event loop, after the constructor has returned, so that a question or error
    // about the file meets a finished window. If the window goes first, the call is dropped.
    if (!fileToOpen.isEmpty())
        QTimer::singleShot(0, this, [this, fileToOpen] { openFile(fileToOpen); });
}

VelmoraWindow::~VelmoraWindow()
{
    // Each of these refers to those after it, and the document signals as it goes.
    m_menus.reset();
    // The handler of tabChanged uses the view, and must not run while the pane takes its pages
    // down.
    m_leftPane->disconnect(this);
    // The view must let go of the running command before the command manager is destroyed below.
    m_view->setCommand(nullptr);
    delete m_leftPane;
    m_runner.reset();
    m_commands.reset();
    // Left to Qt, child widgets would go in the base class's destructor, after the members. The
    // status bar and the views were given the document, so they are deleted here, while it still
    // exists.
    delete statusBar();
    delete m_splitter;
    // What the document emits while it is destroyed must not reach a window that is already half
    // gone.
    m_doc->disconnect();
}

void VelmoraWindow::buildViews()
{
    m_leftPane = new LeftPane;
    m_view = named<CADView>("designView", m_doc.get());
    m_views = named<QStackedWidget>("views");
    m_views->addWidget(m_view);

    m_splitter = named<QSplitter>("splitter");
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_leftPane);
    m_splitter->addWidget(m_views);
    // The views take the extra width when the window grows; the left pane keeps its own.
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);

    connect(m_commands.get(), &CommandManager::runningChanged, this,
            [this] { m_view->setCommand(m_commands->activeCommand()); });
    connect(m_leftPane, &LeftPane::tabChanged, this,
            [this](LeftPane::Tab tab) { m_view->setRestsSelectOnly(tab == LeftPane::Tab::Toolpaths); });
    // Queued, so that the command does not wait inside the view's own handling of a click.
    connect(
        m_view, &CADView::tryRunCommand, this,
        [this](const QString& name, const QStringList& parameters) {
            // Tested on delivery rather than at the click, as another command may have started in
            // between.
            if (!m_commands->activeCommand())
                executeCommand({name, parameters});
        },
        Qt::QueuedConnection);
}

void VelmoraWindow::addParts()
{
    // Without a factory m_simulationView stays null, and setShowSimulation() then keeps to the
    // drawing.
    if (m_parts.simulationView) {
        m_simulationView = m_parts.simulationView(this);
        m_views->addWidget(m_simulationView->widget());
        // The simulation's widget is the context, so the connection ends with it. The thickness is
        // read when the mesh arrives, not now.
        connect(m_doc->artDoc().get(), &vlArtDoc::renderDataComplete, m_simulationView->widget(),
                [this](const tri_vec_ptr& mesh) { m_simulationView->modelRenderDataReady(mesh, m_doc->thickness()); });
    }
    const std::pair<LeftPane::Tab, const WindowParts::TabFactory&> tabs[] = {
        {LeftPane::Tab::Design, m_parts.designTab},
        {LeftPane::Tab::Model, m_parts.modelTab},
        {LeftPane::Tab::Toolpaths, m_parts.toolpathsTab},
    };
    // A part without a factory simply gets no tab.
    for (const auto& [tab, makePage] : tabs) {
        if (makePage)
            m_leftPane->addTab(tab, makePage(this));
    }
}

void VelmoraWindow::addStatusBar()
{
    auto* bar = new StatusBar(*m_doc);
    setStatusBar(bar);
    connect(m_view, &CADView::pointerMoved, bar, &StatusBar::showHeightAt);
    connect(m_view, &CADView::pointerLeft, bar, &StatusBar::clearHeight);

    auto* updates = new UpdateCheck(BuildInfo::revision(), this);
    connect(updates, &UpdateCheck::updateAvailable, bar, &StatusBar::announceUpdate);
    updates->start(BuildInfo::updateUrl());
}

void VelmoraWindow::connectDocument()
{
    connect(m_doc.get(), &CADDoc::fileChanged, this, &VelmoraWindow::updateTitle);
    connect(m_doc.get(), &CADDoc::fileLoaded, this, &VelmoraWindow::updateTitle);
    // Queued: errors arise in the middle of edits, which a dialog's event loop must not interrupt.
    connect(
        m_doc.get(), &CADDoc::errorReported, this,
        [this](const QString& title, const QString& text) { messageBoxError(title, text, this); },
        Qt::QueuedConnection);
    // Owned by the window through its parent, so no pointer is kept.
    new ToolpathWaits(*m_doc->toolpathManager(), this);
}

void VelmoraWindow::updateTitle()
{
    const QString name = m_doc->hasFileName() ? QFileInfo(m_doc->fileName()).fileName() : tr("Untitled");
    // Qt puts its mark for unsaved changes where the [*] stands, and setWindowModified() needs
    // that placeholder in the title.
    setWindowTitle(tr("%1[*] - Velmora").arg(name));
    setWindowModified(m_doc->needsSave());
}

void VelmoraWindow::restoreLayout()
{
    const QSettings& settings = VelmoraApp::instance()->settings();
    // Fails on the empty array of a first run. The first size is then cut to the screen: with 1366
    // by 728 available, 1400 by 800 becomes just that.
    if (!restoreGeometry(settings.value("windowGeometry").toByteArray()))
        resize(FirstSize.boundedTo(screen()->availableSize()));
    // In a window 1400 wide, the pane gets 340 and the views 1060.
    if (!m_splitter->restoreState(settings.value("windowSplitter").toByteArray()))
        m_splitter->setSizes({FirstPaneWidth, width() - FirstPaneWidth});
}

void VelmoraWindow::saveLayout() const
{
    QSettings& settings = VelmoraApp::instance()->settings();
    settings.setValue("windowGeometry", saveGeometry());
    settings.setValue("windowSplitter", m_splitter->saveState());
}

void VelmoraWindow::enqueueCommand(const CadCommandContext& request)
{
    m_runner->enqueue(request);
}

void VelmoraWindow::enqueueCommand(const std::string& name, const QStringList& parameters)
{
    enqueueCommand(CadCommandContext{QString::fromStdString(name), parameters});
}

void VelmoraWindow::enqueueCommand(const std::string& name, const QString& parameter)
{
    enqueueCommand(name, QStringList{parameter});
}

Result VelmoraWindow::executeCommand(const CadCommandContext& request)
{
    // The caller gets the runner's result, where enqueueCommand() reports nothing back.
    return m_runner->execute(request);
}

Result VelmoraWindow::runCommand(const std::string& name, const QStringList& parameters)
{
    return executeCommand({QString::fromStdString(name), parameters});
}

Result VelmoraWindow::runCommand(const std::string& name, const QString& parameter)
{
    return runCommand(name, QStringList{parameter});
}

bool VelmoraWindow::isIdle() const
{
    return m_runner->isIdle();
}

bool VelmoraWindow::acceptsEdits() const
{
    const CadCommandEx* command = m_commands->activeCommand();
    return !command || command->mode() != CadCommandEx::Mode::Modal;
}

// Only one command at a time can hold the pane, though its holder may dock another form in place
// of the first. A refused form is discarded here, so the caller must not use it after a false
// result.
bool VelmoraWindow::dockPane(QWidget* pane, CadCommandEx* owner)
{
    const CadCommandEx* holder = m_leftPane->formOwner();
    if (holder && holder != owner) {
        messageBoxError(tr("ERROR"),
                        tr("Command '%1' tried to dock pane while '%2' is active. ").arg(owner->name(), holder->name()),
                        this);
        LeftPane::discard(pane);
        return false;
    }
    m_leftPane->release();
    // Keys go to the command by way of the view, unless the form has asked for them.
    QWidget* focus = pane->focusProxy() ? pane : pane->focusWidget();
    m_leftPane->dock(pane, owner);
    (focus ? focus : m_views->currentWidget())->setFocus();
    return true;
}

// Does nothing for null or for a command that doesn't hold the pane, so a command can call it
// without checking. undockPane() reports a wrong owner instead.
void VelmoraWindow::releasePane(CadCommandEx* owner)
{
    if (!owner || m_leftPane->formOwner() != owner)
        return;
    m_leftPane->release();
    m_views->currentWidget()->setFocus();
}

void VelmoraWindow::undockPane(CadCommandEx* owner)
{
    if (m_leftPane->formOwner() == owner)
        releasePane(owner);
    else
        messageBoxError(tr("ERROR"), tr("'%1' tried to undock pane without ownership").arg(owner->name()), this);
}

void VelmoraWindow::fitPaneToContents()
{
    m_leftPane->fitFormToContents();
}

bool VelmoraWindow::isSimulationVisible() const
{
    return m_views->currentWidget() != m_view;
}

// Without a simulation view the drawing stays in front whatever was asked. The signal therefore
// carries what is now visible, not the request, and a menu item can follow it.
void VelmoraWindow::setShowSimulation(bool show)
{
    m_views->setCurrentWidget(show && m_simulationView ? m_simulationView->widget() : m_view);
    emit simulationVisibleChanged(isSimulationVisible());
}

void VelmoraWindow::setShowDrawing(bool show)
{
    setShowSimulation(!show);
    // The simulation is fitted each time it is brought up this way; the drawing keeps the view the
    // user left.
    if (isSimulationVisible())
        fitViewToJob();
}

void VelmoraWindow::fitViewToJob()
{
    // Visible implies that m_simulationView exists, as only setShowSimulation() brings its widget
    // to the front, so it needs no null check.
    if (isSimulationVisible())
        m_simulationView->fitToWindow();
    else
        m_view->fitToJob();
}

void VelmoraWindow::resetView()
{
    if (isSimulationVisible())
        m_simulationView->resetView();
    else
        m_view->resetView();
}

void VelmoraWindow::loadDataError(const QString& message)
{
    // The drawing comes first, because the message box runs an event loop in which the failing
    // view would be painted again.
    setShowDrawing(true);
    messageBoxError(tr("Graphics Error"), message, this);
}

void VelmoraWindow::openGlError(const QString& message)
{
    // Stored in the settings, so it stays off in later sessions too, until it is turned on again.
    VelmoraApp::instance()->setHighResolutionSimulation(false);
    loadDataError(message);
}

void VelmoraWindow::newFile()
{
    m_life->newFile();
}

void VelmoraWindow::openFile(const QString& path)
{
    m_life->openFile(path);
}

void VelmoraWindow::addRecentFile(const QString& path)
{
    m_recentFiles->add(path);
}

// The running command can refuse, and its hooks run only when there is something to undo. The same
// pointer is used on both sides of the change, so undoing must not end the command.
void VelmoraWindow::undo()
{
    CadCommandEx* command = m_commands->activeCommand();
    if ((command && !command->allowsUndo()) || !m_doc->canUndo())
        return;
    if (command)
        command->beforeUndo();
    m_doc->undo();
    if (command)
        command->afterUndo();
}

void VelmoraWindow::redo()
{
    CadCommandEx* command = m_commands->activeCommand();
    // Asks the command about redo separately, so it can allow one direction and refuse the other.
    if ((command && !command->allowsRedo()) || !m_doc->canRedo())
        return;
    if (command)
        command->beforeRedo();
    m_doc->redo();
    if (command)
        command->afterRedo();
}

void VelmoraWindow::messageBox(const QString& title, const QString& text, QWidget* parent)
{
    // Without a parent the active window is taken, so that the message lies over an open dialog
    // and not behind it.
    showMessage(parent ? parent : QApplication::activeWindow(), QMessageBox::Information, title, text);
}

void VelmoraWindow::messageBoxError(const QString& title, const QString& text, QWidget* parent)
{
    showMessage(parent ? parent : QApplication::activeWindow(), QMessageBox::Critical, title, text);
}

bool VelmoraWindow::messageBoxQuestion(const QString& title, const QString& text, QWidget* parent)
{
    return askYesNo(parent ? parent : QApplication::activeWindow(), title, text);
}

void VelmoraWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_life->confirmClose());
    // A close event that arrives when the program is already closing must not save the layout or
    // announce the end again.
    if (!event->isAccepted() || CadCommandEx::isProgramClosing())
        return;
    // Saved before commands end and listeners react, since either may change the panes.
    saveLayout();
    m_commands->beginProgramEnd();
    emit aboutToClose();
}

/// Escape still reaches the command when the focus is in its form, or anywhere else that has no use for the key.
void VelmoraWindow::keyPressEvent(QKeyEvent* event)
{
    CadCommandEx* command = m_commands->activeCommand();
    const bool forCommand = command && event->key() == Qt::Key_Escape;
    // The base class gets every key but Escape, and Escape too when no command runs or the command
    // has no use for it.
    if (!forCommand || !command->onEscapePressed())
        QMainWindow::keyPressEvent(event);
}

void VelmoraWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    // A modal command turns drags away on entry, so the pointer shows the refusal before the drop.
    // setAccepted() keeps the copy action, where acceptProposedAction() would bring back the
    // sender's.
    event->setAccepted(acceptsEdits() && ClipboardHandler::accepts(event->mimeData()));
}

void VelmoraWindow::dropEvent(QDropEvent* event)
{
    // A copy, whatever was proposed: after a move the sender would delete its file.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(m_clipboard->dropEvent(*event));
}
