// The driver's window: starting and stopping it, and letting it run.

#include "support/ui/WindowDriver.h"

#include "app/LeftPane.h"
#include "app/Style.h"
#include "app/VelmoraApp.h"
#include "commands/framework/CadCommandEx.h"
#include "elements/NewElements.h"
#include "forms/ProgressDialog.h"
#include "support/ui/EventLoopFiber.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Used by waitUntil(), where running out fails the test, and by stop(), where it ends the whole
// process.
constexpr std::chrono::seconds Patience(60);
/// What a turn sets off (a deletion, the end of a wait, the next command) takes a few more to play out.
constexpr int QuietTurns = 5;
/// Enough for the document's change timer to fire.
constexpr int QuietTicks = 3;

void prepareApplication()
{
    // Qt's own dialogs are widgets, so dialog() can see them and their fields can be found by
    // object name, as chooseFile() does.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // stop() destroys the window while later drivers in the same process still need the
    // application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    applyIdentityAndStyle();
    loadFonts();
}

// waitsForUser() asks this once no modal dialog is active, so it catches a progress dialog that
// exists without being the active modal widget, such as one not yet shown.
bool isWorkingBehindDialog()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](QWidget* widget) { return qobject_cast<ProgressDialog*>(widget) != nullptr; });
}

} // namespace

// The old XDG_CONFIG_HOME is read in the initialiser list, before the body overwrites it, so that
// the destructor can put it back. The new value has to be in place before start() creates the
// window.
WindowDriver::WindowDriver(WindowParts parts)
    : m_previousConfigHome(qgetenv("XDG_CONFIG_HOME")), m_parts(std::move(parts))
{
    VelmoraApp::shutDown();
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    // A function-local static is initialised once, so the second and later drivers of a process
    // skip the preparation.
    [[maybe_unused]] static const bool prepared = (prepareApplication(), true);
    QGuiApplication::clipboard()->clear();
    // The screen's own pointer must not send events of its own.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    // Must exist before start(), which already turns the loop while it waits for the window.
    m_loop = std::make_unique<EventLoopFiber>();
    start();
}

WindowDriver::~WindowDriver()
{
    stop();
    // A program that a later test starts would otherwise wait for this process to say what it has copied.
    QGuiApplication::clipboard()->clear();
    qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
}

// m_home and m_parts outlive the window, so the second one is built from the same parts and finds
// the same configuration folder.
void WindowDriver::restart()
{
    stop();
    start();
}

void WindowDriver::start()
{
    m_window = std::make_unique<VelmoraWindow>(m_parts);
    m_window->show();
    // A window is exposed some time after show() returns, so the loop has to turn until then.
    waitUntil([this] { return m_window->windowHandle()->isExposed(); });
    settle();
}

// Dismisses one thing per pass and then gives the loop ten turns (2 * 5), because closing a dialog
// can let a command go on and open the next one. The window is destroyed after everything has
// unwound, since commands and posted actions still use it.
void WindowDriver::stop()
{
    const QDeadlineTimer deadline(Patience);
    while (dismissOneThing()) {
        if (deadline.hasExpired())
            qFatal("A command or dialog does not end when it is told to");
        for (int turn = 0; turn < 2 * QuietTurns; ++turn)
            m_loop->turn();
    }
    m_window.reset();
    // Objects that were handed to deleteLater() go now, before the application is shut down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_loop->turn();
    VelmoraApp::shutDown();
}

/// False when nothing is left to dismiss.
bool WindowDriver::dismissOneThing()
{
    // Goes from front to back: a popup lies over any dialog, and a dialog over the command that
    // opened it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (auto* progress = qobject_cast<ProgressDialog*>(dialog())) {
        progress->reject();
    } else if (auto* box = qobject_cast<QDialog*>(dialog())) {
        // The qualified call bypasses any override of done(), so the dialog gets no chance to ask
        // back or refuse.
        box->QDialog::done(QDialog::Rejected);
    } else if (!m_window->isIdle()) {
        // Posted, not called, so that it runs inside the program's loop. The plain window pointer
        // holds because stop() resets m_window after the loop has come to rest.
        m_loop->post([window = m_window.get()] {
            emit window->endCommands();
            window->leftPane()->release();
        });
    } else if (m_buttons != Qt::NoButton) {
        // A test may end between mouseDown() and mouseUp(). postMouse() clears the left button
        // alone, so the next line clears the rest; otherwise this branch would be taken again and
        // again.
        postMouse(m_window.get(), QEvent::MouseButtonRelease, {}, Qt::LeftButton, {});
        m_buttons = {};
    } else {
        // With nothing left to close, a nested loop or a waiting action still needs turns to
        // finish, so stop() must go on.
        return m_loop->isNested() || m_loop->hasPendingAction();
    }
    return true;
}

DocElementExPtr WindowDriver::add(const ElementGeometryPtr& geometry)
{
    const DocElementExPtr element = makeElement(newUuid(), geometry);
    doc().addElement(element);
    settle();
    return element;
}

void WindowDriver::select(const ElementList& elements)
{
    perform([this, elements] { doc().setSelection(elements); });
}

void WindowDriver::run(const std::string& name, const QStringList& parameters)
{
    perform([=, this] { m_window->enqueueCommand(name, parameters); });
}

QString WindowDriver::activeCommand() const
{
    const CadCommandEx* command = m_window->commandManager().activeCommand();
    return command ? command->name() : QString();
}

QWidget* WindowDriver::form() const
{
    return m_window->leftPane()->form();
}

QWidget* WindowDriver::dialog() const
{
    return QApplication::activeModalWidget();
}

QWidget* WindowDriver::frontWindow() const
{
    return dialog() ? dialog() : m_window.get();
}

// When the action opens a modal dialog, it stays suspended in there while settle() returns, and
// the test carries on with the dialog open.
void WindowDriver::perform(std::function<void()> action)
{
    m_loop->post(std::move(action));
    settle();
}

void WindowDriver::waitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the first turn, so one that already holds costs no turn.
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        if (deadline.hasExpired())
            FAIL("Waited in vain. Active command: '" << activeCommand() << "'; message: '" << message() << "'");
        m_loop->turn();
    }
}

// Demands an unbroken quiet stretch; a single busy check, or a window that still had to be
// activated, starts both counts afresh. Quiet from the start at tick 40, it returns at the sixth
// check at the earliest, and not before tick 43.
void WindowDriver::settle()
{
    int quietTurns = 0;
    int quietSince = m_loop->ticks();
    waitUntil([&] {
        if (!waitsForUser() || !activateFrontWindow()) {
            quietTurns = 0;
            quietSince = m_loop->ticks();
        }
        return ++quietTurns > QuietTurns && m_loop->ticks() >= quietSince + QuietTicks;
    });
}

bool WindowDriver::waitsForUser() const
{
    if (m_loop->hasPendingAction())
        return false;
    if (dialog())
        return m_stopsAtProgress || !qobject_cast<ProgressDialog*>(dialog());
    if (isWorkingBehindDialog())
        return false;
    // No popup, no active command and yet not idle means that work is still queued, so the driver
    // must not hand back control.
    return QApplication::activePopupWidget() || m_window->commandManager().activeCommand() || m_window->isIdle();
}

/// Does the job of the window manager that a virtual screen lacks. True once the window in front has the focus.
bool WindowDriver::activateFrontWindow()
{
    QWidget* front = frontWindow();
    if (QApplication::activePopupWidget() || !front->isVisible() || QApplication::activeWindow() == front)
        return true;
    // Activation takes effect in a later turn, so false makes settle() check again.
    front->activateWindow();
    return false;
}

void WindowDriver::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    QDir().mkpath(folder);
    // An open popup is a window of its own and would be missing from a picture of the window
    // behind it.
    QWidget* popup = QApplication::activePopupWidget();
    REQUIRE((popup ? popup : frontWindow())->grab().save(QDir(folder).filePath(name + ".png")));
}
