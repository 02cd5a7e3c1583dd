// The driver's ways with widgets, menus and dialogs.

#include "support/ui/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Cuts off a shortcut after a tab and drops mnemonics and dots: "&Open...\tCtrl+O" becomes "Open".
QString plainCaption(QString caption)
{
    return caption.section('\t', 0, 0).remove('&').remove("...");
}

/// The way from a menu down to its entry; empty when there is no such entry.
QList<QAction*> pathToEntry(const QWidget* menu, const QString& caption)
{
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        // An action with a submenu is never a match itself; it counts merely as a step on the way
        // to an entry inside.
        if (action->menu()) {
            // Each level puts its own action in front, so the list runs from the outermost submenu
            // to the entry, the order in which pick() walks it.
            if (const QList<QAction*> rest = pathToEntry(action->menu(), caption); !rest.isEmpty())
                return QList{action} + rest;
        } else if (plainCaption(action->text()) == plainCaption(caption)) {
            return {action};
        }
    }
    return {};
}

// Hidden buttons are passed over and case is ignored, so "ok" finds "OK". When several match, the
// first child found wins.
QAbstractButton* buttonWithCaption(const QWidget* root, const QString& caption)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() &&
            plainCaption(button->text()).compare(plainCaption(caption), Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

/// Prefers one that is showing: a form that is on its way out may have the same names as its successor.
QWidget* widgetNamed(QWidget* root, const QString& name, const QMetaObject& type)
{
    QList<QWidget*> candidates = root->findChildren<QWidget*>(name);
    // findChildren() leaves out the root itself, yet a dialog or form may be asked for by its own
    // name.
    if (root->objectName() == name)
        candidates.append(root);
    // This check is what makes the static_cast in find() valid.
    candidates.removeIf([&](QWidget* widget) { return !type.cast(widget); });
    const auto showing = std::ranges::find_if(candidates, &QWidget::isVisible);
    // With none showing, the first hidden one is returned, or null when the list is empty.
    return showing == candidates.end() ? candidates.value(0) : *showing;
}

/// Check boxes and their kin react only at their mark and caption.
QPoint sensitivePoint(const QWidget* widget)
{
    constexpr int MarkInset = 7;
    if (qobject_cast<const QGroupBox*>(widget))
        return {MarkInset, MarkInset};
    const bool hasMark = qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
    // The centre of a wide check box may lie to the right of its caption, where a click does
    // nothing. One that is 20 pixels high is clicked at (7, 10).
    return hasMark ? QPoint(MarkInset, widget->height() / 2) : widget->rect().center();
}

// Goes through all ancestors, since one scroll area may lie inside another and each has to show
// the point.
void scrollIntoView(QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget()) {
            const QPoint point = widget->mapTo(area->widget(), sensitivePoint(widget));
            area->ensureVisible(point.x(), point.y());
        }
    }
}

} // namespace

// The order is the order of preference. An open dialog is the only root, so a lookup cannot reach
// a widget behind it; without one, a name in the form beats the same name elsewhere in the window.
QList<QWidget*> WindowDriver::searchRoots() const
{
    if (dialog())
        return {dialog()};
    return form() ? QList<QWidget*>{form(), m_window.get()} : QList<QWidget*>{m_window.get()};
}

QWidget* WindowDriver::lookFor(const QString& name, const QMetaObject& type) const
{
    for (QWidget* root : searchRoots()) {
        if (QWidget* widget = widgetNamed(root, name, type))
            return widget;
    }
    return nullptr;
}

// FAIL throws, so callers get a widget and need no null check. Use lookFor() where absence is a
// valid answer.
QWidget* WindowDriver::findWidget(const QString& name, const QMetaObject& type) const
{
    QWidget* widget = lookFor(name, type);
    if (!widget)
        FAIL("There is no " << std::string(type.className()) << " '" << name << "'. Message: '" << message() << "'");
    return widget;
}

// Called before input is sent, because a real user could not reach such a widget, and the event
// might vanish without a trace.
void WindowDriver::requireUsable(QWidget* widget)
{
    if (dialog() && widget->window() != dialog())
        FAIL("'" << widget->objectName() << "' is behind a dialog. Message: '" << message() << "'");
    if (!widget->isVisible() || !widget->isEnabled())
        FAIL("'" << widget->objectName() << "' is hidden or disabled");
}

bool WindowDriver::shows(const QString& name) const
{
    const QWidget* widget = lookFor(name, QWidget::staticMetaObject);
    return widget && widget->isVisible();
}

QString WindowDriver::text(const QString& name) const
{
    const QWidget* widget = find(name);
    // Combo boxes have currentText, plain text editors plainText, and labels, fields and buttons
    // text. A missing property yields an invalid value, whereas an empty text is valid and is
    // returned as such.
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant value = widget->property(property); value.isValid())
            return value.toString();
    }
    FAIL("'" << name << "' has no text");
    return {};
}

void WindowDriver::clickOn(const QString& nameOrCaption, Qt::KeyboardModifiers modifiers)
{
    // An object name wins over a caption, provided that its widget is showing; otherwise the
    // caption is tried root by root and the first hit is kept.
    QWidget* widget = shows(nameOrCaption) ? find(nameOrCaption) : nullptr;
    for (const QWidget* root : searchRoots()) {
        if (!widget)
            widget = buttonWithCaption(root, nameOrCaption);
    }
    if (!widget)
        FAIL("Nothing to click is called '" << nameOrCaption << "'. Message: '" << message() << "'");
    scrollIntoView(widget);
    clickOn(widget, sensitivePoint(widget), Qt::LeftButton, modifiers);
}

// Selects the old text and types over it, so that the field sees the same key events as from a
// user.
void WindowDriver::fill(const QString& name, const QString& text)
{
    QWidget* field = find(name);
    requireUsable(field);
    perform([field] { field->setFocus(); });
    press("Ctrl+A");
    // Typing nothing would leave the selected old text in place.
    if (text.isEmpty())
        press("Del");
    type(text);
    perform([this] {
        // Tab would do, but could land on a button, which a later key might press.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Gives the keys that follow a receiver in the form. A dialog is left alone, as the form
        // behind it could not take them.
        if (!dialog() && form())
            form()->setFocus();
    });
}

void WindowDriver::setChecked(const QString& name, bool checked)
{
    // Clicks just when the state differs, since a click toggles. Going through clickOn() also lets
    // the program's own handlers run.
    if (find(name)->property("checked").toBool() != checked)
        clickOn(name);
}

void WindowDriver::choose(const QString& name, const QString& item)
{
    auto* combo = find<QComboBox>(name);
    requireUsable(combo);
    const int index = combo->findText(item);
    if (index < 0)
        FAIL("'" << name << "' has no item '" << item << "'");
    // Setting the index may make the program rebuild its form and delete the combo box, hence the
    // second look at the QPointer. Qt emits activated() for a user's choice but not for
    // setCurrentIndex(), so it is emitted here.
    perform([combo = QPointer(combo), index] {
        combo->setCurrentIndex(index);
        if (combo)
            emit combo->activated(index);
    });
}

void WindowDriver::showTab(const QString& title)
{
    QTabBar* tabs = find<QTabWidget>("leftTabs")->tabBar();
    for (int index = 0; index < tabs->count(); ++index) {
        // Returns from within the loop; reaching the end means that no title matched exactly.
        if (tabs->tabText(index) == title)
            return clickOn(tabs, tabs->tabRect(index).center());
    }
    FAIL("There is no tab '" << title << "'");
}

QAction* WindowDriver::menuEntry(const QString& title, const QString& entry) const
{
    for (const QAction* menu : m_window->menuBar()->actions()) {
        // `title` is compared as given, so it must come without "&"; `entry` is stripped in
        // pathToEntry().
        if (plainCaption(menu->text()) == title) {
            const QList<QAction*> path = pathToEntry(menu->menu(), entry);
            return path.isEmpty() ? nullptr : path.last();
        }
    }
    return nullptr;
}

void WindowDriver::menu(const QString& title, const QString& entry)
{
    requireUsable(m_window->menuBar());
    QAction* action = menuEntry(title, entry);
    if (!action || !action->isEnabled())
        FAIL("The menu '" << title << "' does not offer '" << entry << "'");
    // Triggers the action without opening the menu. It goes through perform() because the entry
    // may open a modal dialog and block.
    perform([action] { action->trigger(); });
}

void WindowDriver::pick(const QString& entry)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QList<QAction*> path = menu ? pathToEntry(menu, entry) : QList<QAction*>();
    if (path.isEmpty() || !path.last()->isEnabled())
        FAIL("No open menu offers '" << entry << "'");
    // For an entry in a submenu, the first pass highlights the submenu's action and presses Return
    // if that has not opened it yet. In the last pass action->menu() is null, so Return triggers
    // the entry itself.
    for (QAction* action : path) {
        perform([menu, action] { menu->setActiveAction(action); });
        menu = action->menu();
        if (!menu || !menu->isVisible())
            press("Return");
    }
}

void WindowDriver::answer(const QString& caption)
{
    if (!dialog())
        FAIL("There is no dialog to answer with '" << caption << "'");
    clickOn(caption);
}

QString WindowDriver::message() const
{
    const auto* box = qobject_cast<QMessageBox*>(dialog());
    // Trimming removes the line break that is left over when there is no informative text.
    return box ? (box->text() + '\n' + box->informativeText()).trimmed() : QString();
}

QString WindowDriver::dismissMessage()
{
    const auto* box = qobject_cast<QMessageBox*>(dialog());
    if (!box)
        FAIL("There is no message");
    // Copied before the answer, because the box may be gone once it is closed. A box without
    // informative text gives its main text instead.
    const QString text = box->informativeText().isEmpty() ? box->text() : box->informativeText();
    answer("OK");
    return text;
}

void WindowDriver::chooseFile(const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(dialog());
    if (!files)
        FAIL("There is no file dialog. Message: '" << message() << "'");
    find<QLineEdit>("fileNameEdit")->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
    // through the base class still runs the file dialog's own version.
    perform([files] { static_cast<QDialog*>(files)->accept(); });
}
