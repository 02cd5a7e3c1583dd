/*
 * Dresses ordinary Qt widgets as titles, links, icon buttons and dialogs, through style sheets,
 * properties and event filters instead of subclasses. The two filters are children of the widget
 * they watch, so nobody has to delete them. Icon buttons rely on the second filter, which passes
 * selected window events to clearStaleButtonState().
 */
#include "forms/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr QSize IconButtonSize(32, 32);
constexpr int ToolTipMilliseconds = 15000;

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* widget, std::function<void()> onClick) : QObject(widget), m_onClick(std::move(onClick))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        // A copy, since the click may lead to the label's deletion.
        const auto onClick = m_onClick;
        onClick();
        // The event stops here, so the label's own handling does not run after a click that may
        // have deleted it. For the same reason no member is touched after the call.
        return true;
    }

private:
    std::function<void()> m_onClick;
};

class StaleButtonStateFilter : public QObject {
public:
    explicit StaleButtonStateFilter(QAbstractButton* button) : QObject(button) { button->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // These are the moments at which a button returns to use: its pane is shown again, its
        // window becomes active, or a modal dialog over it closes.
        if (type == QEvent::Show || type == QEvent::WindowActivate || type == QEvent::WindowUnblocked)
            clearStaleButtonState(static_cast<QAbstractButton*>(watched));
        return false;
    }
};

} // namespace

void setTitleStyle(QLabel* label)
{
    // The margin would otherwise indent the title against the text below it.
    label->setIndent(0);
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 20pt; font-weight: bold; margin-top: 10px;}"));
}

void setPicture(QLabel* label, const QString& path)
{
    // QIcon looks for the @2x file by itself when given the plain name, and the plain file gives
    // the logical size. A 100 by 50 picture on a screen of ratio 2 can so be drawn with 200 by 100
    // pixels.
    const QString plainPath = QString(path).remove(QStringLiteral("@2x"));
    label->setPixmap(QIcon(plainPath).pixmap(QPixmap(plainPath).size(), label->devicePixelRatio()));
}

void makeLinkLabel(QWidget* label, std::function<void()> onClick)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(QStringLiteral("QLabel { color: blue; text-decoration: underline; }"));
    new ClickFilter(label, std::move(onClick));
}

void setIconButton(QPushButton* button, const QString& iconPath)
{
    // The property marks a button that has its filter, so a later call that swaps the icon does
    // not install a second one.
    if (!button->property("isIconButton").toBool()) {
        button->setProperty("isIconButton", true);
        new StaleButtonStateFilter(button);
    }
    button->setText({});
    button->setIcon(QIcon(iconPath));
    button->setIconSize(IconButtonSize);
    button->setFixedSize(IconButtonSize);
    button->setFlat(true);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 4px; }"
                       "QPushButton:hover { background: rgba(128, 128, 128, 15%); }"
                       "QPushButton:pressed, QPushButton:checked { background: rgba(128, 128, 128, 30%); }"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTipDuration(ToolTipMilliseconds);
}

QPushButton* makeIconButton(const QString& objectName, const QString& iconPath, const QString& toolTip)
{
    auto* button = named<QPushButton>(objectName);
    setIconButton(button, iconPath);
    button->setToolTip(toolTip);
    // With its text cleared, the button has nothing else for a screen reader to announce.
    button->setAccessibleName(toolTip);
    return button;
}

void clearStaleButtonState(QAbstractButton* button)
{
    if (button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        return;
    button->setAttribute(Qt::WA_UnderMouse, false);
    // A button that is down while the left mouse button is still held is in the middle of a real
    // press, and keeps its state.
    if (button->isDown() && !QApplication::mouseButtons().testFlag(Qt::LeftButton))
        button->setDown(false);
    button->update();
}

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& objectName)
{
    auto* buttons = named<QDialogButtonBox>(objectName, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void prepareDialog(QDialog* dialog)
{
    // Changing a window flag hides a window that is already visible, so this belongs before
    // showing the dialog, and after filling it, since the size is taken from the contents.
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->adjustSize();
}

void onEscape(QWidget* widget, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(Qt::Key_Escape, widget);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, std::move(handler));
}
