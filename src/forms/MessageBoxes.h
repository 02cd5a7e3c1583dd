#pragma once

// Modal message boxes. Their texts are always plain: many quote a name from a file.

#include <QMessageBox>

/// A box with `title` as its window title and headline, and `text` below. Returns the button that was chosen.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

/// Titled "Error".
void showError(QWidget* parent, const QString& text);
/// Without a title.
void showInfo(QWidget* parent, const QString& text);
/// True for Yes, which is the default.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);
