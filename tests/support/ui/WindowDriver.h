#pragma once

#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "support/model/QtPrinting.h"

#include <doctest/doctest.h>

#include <QEvent>
#include <QPointF>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class EventLoopFiber;

/// Plays the user of a real window, with settings and files in a temporary folder:
///
///     WindowDriver ui;
///     ui.run("CreateRectangle");
///     ui.click({10, 10});
///     ui.click({60, 40});
///     ui.menu("File", "New");
///     ui.answer("Discard");
///     CHECK(ui.doc().elements().isEmpty());
///
/// Each action returns when the program is again waiting for the user, be that in a command's form, a modal dialog or
/// a context menu. Between actions the program stands still, and the test may read and change anything directly; only
/// calls that can open a dialog or run a command have to go through perform(). An action that a user could not take
/// (a hidden or disabled button, a click behind a dialog) fails the test.
class WindowDriver {
public:
    explicit WindowDriver(WindowParts parts = {});
    /// Cancels whatever is still open.
    ~WindowDriver();

    VelmoraWindow& window() const { return *m_window; }
    CADDoc& doc() const { return *m_window->document(); }
    CADView& view() const { return *m_window->designView(); }
    /// A path in the test's temporary folder.
    QString file(const QString& name) const { return m_home.filePath(name); }
    /// Quits without saving and starts again with the same settings.
    void restart();

    // Setting the scene

    /// Puts an element into the design without an undo step.
    DocElementExPtr add(const ElementGeometryPtr& geometry);
    void select(const ElementList& elements);

    // Commands

    /// Queues the command, as a button does.
    void run(const std::string& name, const QStringList& parameters = {});
    /// The first name of the active command; empty when there is none.
    QString activeCommand() const;
    /// The docked form, or null.
    QWidget* form() const;

    // The mouse in the design view. Points are scene millimetres. Events carry them unrounded, but snapping applies:
    // hold Alt, or turn the grid off, to land exactly. A point that is out of sight is first scrolled into view.

    void moveTo(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void click(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void doubleClick(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void rightClick(QPointF point);
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {});
    /// The two ends of a drag, for tests that look or act in between.
    void mouseDown(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void mouseUp(QPointF point, Qt::KeyboardModifiers modifiers = {});

    // The keyboard, wherever the focus is

    /// Such as "Esc", "M" or "Ctrl+Z".
    void press(const QString& keys);
    void type(const QString& text);

    // Widgets, by object name. They are looked for in the modal dialog, else in the form, then in the whole window.

    template <class Widget = QWidget>
    Widget* find(const QString& name) const
    {
        return static_cast<Widget*>(findWidget(name, Widget::staticMetaObject));
    }
    /// Whether there is such a widget and the user can see it.
    bool shows(const QString& name) const;
    /// What a label, field, button or combo box reads.
    QString text(const QString& name) const;
    /// A button, check box or radio button by its object name or its caption, or any other widget by its name.
    void clickOn(const QString& nameOrCaption, Qt::KeyboardModifiers modifiers = {});
    /// A point of any widget, in its pixels: for rows of lists and trees, pass the viewport.
    void clickOn(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
    void doubleClickOn(QWidget* widget, QPoint point);
    /// Types over the text of a field or spin box and leaves it.
    void fill(const QString& name, const QString& text);
    void setChecked(const QString& name, bool checked);
    /// An item of a combo box.
    void choose(const QString& name, const QString& item);
    /// "Design", "Model" or "Toolpaths".
    void showTab(const QString& title);

    // Menus. Captions are given without "&" and "...".

    /// The entry may lie in a submenu.
    void menu(const QString& title, const QString& entry);
    /// Null when the menu has no such entry.
    QAction* menuEntry(const QString& title, const QString& entry) const;
    /// An entry of the open context menu.
    void pick(const QString& entry);

    // Modal dialogs

    /// The one in front, or null.
    QWidget* dialog() const;
    /// Clicks the dialog's button with that caption.
    void answer(const QString& caption);
    /// What the message box says, headline and text on separate lines; empty when there is no box.
    QString message() const;
    /// Closes the message box with OK and returns its text without the headline.
    QString dismissMessage();
    /// Answers the file dialog.
    void chooseFile(const QString& path);
    /// Actions normally sit out progress dialogs. After this call they return when one shows, to let a test cancel it.
    void stopAtProgressDialogs() { m_stopsAtProgress = true; }

    // Anything else

    /// Calls `action` from the program's event loop. It may block there, so what it captures must outlast that.
    void perform(std::function<void()> action);
    /// Lets the program run until the condition holds. Fails the test when that takes unreasonably long.
    void waitUntil(const std::function<bool()>& condition);
    /// Lets the program react to what the test has changed directly.
    void settle();
    /// Saves a picture of the dialog, or else of the window, as `name`.png in the folder named by the environment
    /// variable VELMORA_SCREENSHOTS. Does nothing when that is not set.
    void screenshot(const QString& name);

private:
    void start();
    void stop();
    bool waitsForUser() const;
    QList<QWidget*> searchRoots() const;
    QWidget* lookFor(const QString& name, const QMetaObject& type) const;
    QWidget* findWidget(const QString& name, const QMetaObject& type) const;
    void requireUsable(QWidget* widget);
    bool activateFrontWindow();
    QWidget* frontWindow() const;
    bool dismissOneThing();
    QPointF viewportPoint(QPointF scenePoint);
    void postMouse(QWidget* widget, QEvent::Type type, QPointF point, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers);
    void sendMouse(QWidget* widget, QEvent::Type type, QPointF point, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers);
    void letTimePass();
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    QTemporaryDir m_home;
    QByteArray m_previousConfigHome;
    WindowParts m_parts;
    std::unique_ptr<EventLoopFiber> m_loop;
    std::unique_ptr<VelmoraWindow> m_window;
    Qt::MouseButtons m_buttons;
    int m_timestamp = 0;
    bool m_stopsAtProgress = false;
};
