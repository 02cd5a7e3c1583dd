/*
 * Opens designs, inserts SVG text and exports SVG for a main window, and tells the user how it
 * went. The loading functions pass their result to showLoadResult(), whose answer becomes their
 * return value, while exportSvg() asks for the options and the path before it writes.
 */
#include "commands/job/files/DesignFiles.h"

#include "app/LoadReport.h"
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/job/files/ExportSvgDialog.h"
#include "files/DocLoaders.h"
#include "forms/FileDialogs.h"

#include <QDir>
#include <QFileInfo>

bool DesignFiles::openFile(VelmoraWindow* window, const QString& path)
{
    const DocLoaders::LoadResult result = DocLoaders::openFile(window->document(), path);
    if (showLoadResult(window, result))
        return true;

    // The box starts with the file that failed, followed by the loader's warnings, with a blank
    // line between them.
    const QStringList failure{tr("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path))};
    VelmoraWindow::messageBoxError(DocLoaders::WarningsTitle, (failure + result.warnings).join("\n\n"), window);
    return false;
}

bool DesignFiles::importSvgText(VelmoraWindow* window, const QString& svg)
{
    return showLoadResult(window, DocLoaders::insertSvgString(window->document(), svg));
}

void DesignFiles::exportSvg(VelmoraWindow* window)
{
    ExportSvgDialog dialog(window, window->document());
    // Cancelling here or in the file dialog below ends the export before anything is written.
    if (dialog.exec() != QDialog::Accepted)
        return;

    VelmoraApp* app = VelmoraApp::instance();
    const QString title = tr("Export SVG");
    const QString path = askSaveFileName(window, title, app->lastFolder(), tr("SVG Files (*.svg)"), {"svg"});
    if (path.isEmpty())
        return;
    app->setLastFolder(QFileInfo(path).path());

    const DocWriters::SvgFileResult result = DocWriters::writeSvgFile(window->document(), path, dialog.mode());
    if (result.written())
        return;
    // A count of zero means that there was nothing to export and gets its own text; other failures
    // show the writer's error.
    const QString reason = result.count == 0 ? tr("Export failed, no vectors to save.") : result.error;
    VelmoraWindow::messageBoxError(title, reason, window);
}
