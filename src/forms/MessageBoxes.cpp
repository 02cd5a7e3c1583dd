#include "forms/MessageBoxes.h"

#include <QLabel>

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    // The box belongs to the window: a side form may be deleted while its message is still up.
    QMessageBox box(icon, title, title.isEmpty() ? text : title, buttons, parent ? parent->window() : nullptr);
    if (!title.isEmpty())
        box.setInformativeText(text);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label{min-width: 300px;}"));
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showError(QWidget* parent, const QString& text)
{
    showMessage(parent, QMessageBox::Critical, QObject::tr("Error"), text);
}

void showInfo(QWidget* parent, const QString& text)
{
    showMessage(parent, QMessageBox::Information, {}, text);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return showMessage(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes) == QMessageBox::Yes;
}
