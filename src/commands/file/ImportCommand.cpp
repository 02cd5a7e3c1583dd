/*
 * Holds the shared steps around an import: getting a file name beforehand, from the first
 * parameter or a dialog, and afterwards fitting the view and checking the selection for open
 * vectors.
 */
#include "commands/file/ImportCommand.h"

#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"

#include <QFileDialog>

QString ImportCommand::dxfFilter()
{
    return tr("DXF Files (*.dxf)");
}

Result ImportCommand::noFileName()
{
    return Result::error(tr("No filename given."));
}

QString ImportCommand::askForFile(const QString& filter) const
{
    const QString path =
        QFileDialog::getOpenFileName(window(), tr("Open File"), VelmoraApp::instance()->lastImportFolder(), filter);
    // Events keep flowing while the dialog is open, so the program may have begun to close. The
    // exception unwinds the run to runGuarded(), which reports it as cancelled.
    if (isProgramClosing())
        throw program_end_exception();
    return path;
}

QString ImportCommand::fileToImport(const CadCommandContext& context, const QString& filter) const
{
    // value(0) is empty when there are no parameters, so a missing and an empty one both lead to
    // the dialog.
    const QString given = context.parameters.value(0);
    return given.isEmpty() ? askForFile(filter) : given;
}

void ImportCommand::presentImport() const
{
    window()->fitViewToJob();
    // Equal counts mean that no selected vector is open.
    if (doc()->selectedCount() == doc()->selectedClosedCount())
        return;
    VelmoraWindow::messageBox(tr("Import Warning"),
                              tr("The imported file contains open vectors, which are not suitable for use with V-carve "
                                 "and Pocket toolpaths.\n\nUse the Join command to try to close/merge these vectors."),
                              window());
}
