#include "forms/FileDialogs.h"

#include "forms/MessageBoxes.h"

#include <QFileDialog>
#include <QFileInfo>

QString askSaveFileName(QWidget* parent, const QString& title, const QString& startPath, const QString& filter,
                        const QStringList& suffixes)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, title, startPath, filter);
    if (chosen.isEmpty() || suffixes.contains(QFileInfo(chosen).suffix(), Qt::CaseInsensitive))
        return chosen;

    // The dialog has asked only about the name as it was typed.
    const QFileInfo target(chosen + '.' + suffixes.first());
    const QString question = QObject::tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName());
    if (target.exists() && showMessage(parent, QMessageBox::Warning, title, question,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return {};
    return target.filePath();
}
