/*
 * Takes the window from one design to the next, or to its end: commands are ended, saving is
 * offered, and only then is the design replaced. The public methods pass their last step to
 * leaveDesign(), which hands it to CommandRunner::endAllThen(), so that step may run after the
 * method has returned. Cancelling the question about saving, or the choice of a file, leaves the
 * present design open.
 */
#include "app/DocumentLife.h"

#include "app/CommandRunner.h"
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

/// The command that reads such a file into an empty design; null for the files that are opened as a whole.
const char* importCommandFor(const QFileInfo& file)
{
    // Only the last suffix counts, in either case: "plate.v2.DXF" gives "dxf".
    const QString suffix = file.suffix().toLower();
    if (suffix == u"dxf")
        return "ImportDXF";
    if (suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg")
        return "Trace";
    return nullptr;
}

} // namespace

void DocumentLife::newFile()
{
    leaveDesign([this] { startAfresh(); });
}

void DocumentLife::askAndOpenFile()
{
    leaveDesign([this] {
        const QString filter = tr("All Supported Files (*.vld *.svg *.dxf *.png *.jpg *.jpeg);;Velmora Files (*.vld);;"
                                  "SVG Files (*.svg);;DXF Files (*.dxf);;Image Files (*.png *.jpg *.jpeg)");
        VelmoraApp* app = VelmoraApp::instance();
        const QString path = QFileDialog::getOpenFileName(&m_window, tr("Open File"), app->lastFolder(), filter);
        if (path.isEmpty())
            return;
        app->setLastFolder(QFileInfo(path).path());
        load(path);
    });
}

void DocumentLife::openFile(const QString& path)
{
    // The path is captured by value, since the caller's string may be gone by the time this runs.
    leaveDesign([this, path] { load(path); });
}

bool DocumentLife::confirmClose()
{
    // The close() that the lambda below makes gets its yes here, without a second question.
    if (m_closeConfirmed)
        return true;
    // Asked before the commands are told to end. If some were running, the window may already have
    // been told no, and the lambda has to close it again.
    const bool postponed = m_runner.isBusy();
    leaveDesign([this, postponed] {
        m_window.document()->toolpathManager()->suspendRebuild();
        cancelCalculations();
        m_closeConfirmed = true;
        if (postponed)
            m_window.close();
    });
    return m_closeConfirmed;
}

void DocumentLife::leaveDesign(std::function<void()> next)
{
    m_runner.endAllThen([this, next = std::move(next)] {
        if (offerToSave())
            next();
    });
}

bool DocumentLife::offerToSave()
{
    const CADDoc* doc = m_window.document();
    if (!doc->needsSave())
        return true;

    QMessageBox box(QMessageBox::Warning, tr("Save Changes"), tr("The design has been modified."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_window);
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setDefaultButton(QMessageBox::Save);
    box.button(QMessageBox::Discard)->setText(tr("Discard"));
    const int choice = box.exec();
    // Discard goes on without saving; Cancel, which Escape gives too, stops whatever was to
    // follow.
    if (choice != QMessageBox::Save)
        return choice == QMessageBox::Discard;

    m_window.runCommand("SaveVldV7");
    // The document is asked again, as the command may have ended without a save. The user then
    // stays in the design.
    return !doc->needsSave();
}

void DocumentLife::cancelCalculations()
{
    m_window.document()->toolpathManager()->cancelAll();
}

void DocumentLife::startAfresh()
{
    cancelCalculations();
    m_window.document()->newDocument();
    showFromTheStart();
}

void DocumentLife::load(const QString& path)
{
    const QFileInfo file(path);
    const char* importCommand = importCommandFor(file);
    const auto& openFile = m_window.parts().openFile;
    // All this is checked before anything is thrown away, so a bad path costs nothing. A "dxf"
    // needs no openFile part, while an "svg" is refused without one.
    if (!file.isFile() || !file.isReadable() || !(importCommand || openFile)) {
        const QString text = tr("The file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path));
        VelmoraWindow::messageBoxError(tr("Open File"), text, &m_window);
        return;
    }

    if (importCommand) {
        startAfresh();
        // Queued rather than run: the runner's queue stands still during this change, so the
        // import starts afterwards, on the empty design.
        m_window.enqueueCommand(importCommand, file.absoluteFilePath());
        return;
    }

    cancelCalculations();
    // After a failure the view and the recent files stay as they were, though the calculations
    // have been cancelled.
    if (!openFile(&m_window, file.absoluteFilePath()))
        return;
    // A drawing from another program gives the design no file name.
    if (m_window.document()->hasFileName()) {
        m_window.document()->markSaved();
        m_window.addRecentFile(path);
    }
    showFromTheStart();
}

void DocumentLife::showFromTheStart()
{
    m_window.setShowDrawing(true);
    m_window.fitViewToJob();
}
