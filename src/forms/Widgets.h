#pragma once

// Making and dressing the widgets that forms have in common.

#include <QDialogButtonBox>
#include <QString>

#include <functional>
#include <utility>

class QAbstractButton;
class QDialog;
class QLabel;
class QPushButton;

/// A new widget with an object name, by which slots are connected and tests find it.
template <class Widget, class... Arguments>
Widget* named(const QString& objectName, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(objectName);
    return widget;
}

void setTitleStyle(QLabel* label);
/// Shows one of the built-in pictures, sharp at the screen's pixel ratio. `path` may name either density.
void setPicture(QLabel* label, const QString& path);
/// Makes the label look like a link and call `onClick`.
void makeLinkLabel(QWidget* label, std::function<void()> onClick);

/// Makes the button a flat 32 by 32 icon that never takes the focus.
void setIconButton(QPushButton* button, const QString& iconPath);
QPushButton* makeIconButton(const QString& objectName, const QString& iconPath, const QString& toolTip);
/// A button whose click opened a dialog or swapped the pane never sees the pointer leave, and would stay lit.
void clearStaleButtonState(QAbstractButton* button);

/// OK and Cancel, connected to the dialog's accept and reject.
QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& objectName = QStringLiteral("buttonBox"));
/// Fits the dialog to its contents and removes the context-help button.
void prepareDialog(QDialog* dialog);

/// Calls `handler` when Escape is pressed in the widget or one of its children.
void onEscape(QWidget* widget, std::function<void()> handler);
