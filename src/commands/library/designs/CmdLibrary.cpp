/*
 * Indexes the design library once for a window and inserts the drawing chosen from it.
 * InitializeLibrary finds the window's CmdLibrary, which keeps the library, and fills it behind a
 * progress dialog: first from the database, then from the user's folder. doRunCommand then runs
 * LibraryDialog on it and passes the chosen SVG text to the document loader.
 */
#include "commands/library/designs/CmdLibrary.h"

#include "app/LoadReport.h"
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/library/designs/LibraryDialog.h"
#include "files/DocLoaders.h"
#include "forms/Waits.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/progress.h"
#include "libraries/Library.h"

#include <QScopedValueRollback>

namespace {

enum Phase { Database, UserFolder, PhaseCount };

Library::Progress reportTo(std::shared_ptr<kr::progress> progress)
{
    progress->Begin();
    // 3 of 12 gives 0.25; the lower bound of 1 avoids dividing by zero for an empty source. The
    // captured pointer keeps the progress alive as long as the callback.
    return [progress](int done, int total) { progress->SetFraction(double(done) / std::max(total, 1)); };
}

/// A failure is only logged: what has been listed until then is still of use.
void indexSources(Library& library, const QString& userFolder, kr::progress& progress)
{
    // One try covers both sources, so a failure in the database also skips the user's folder.
    try {
        progress.Split(PhaseCount);
        library.indexDatabase(VelmoraApp::openLibraryDatabase(), reportTo(progress.Child(Database)));
        progress.Child(Database)->Done();
        const std::wstring label = CmdLibrary::tr("Indexing user library...").toStdWString();
        library.indexFolder(userFolder, reportTo(progress.Child(UserFolder, label)));
    } catch (...) {
        const std::optional<std::string> reason = kr::CurrentExceptionText();
        kr::LogError(reason ? "Library indexing failed: " + *reason : "Library indexing failed");
    }
}

std::shared_ptr<Library> indexBehindDialog(QWidget* parent)
{
    const auto library = std::make_shared<Library>(VelmoraApp::libraryCacheFolder());
    const QString userFolder = VelmoraApp::libraryFolder();
    const auto progress = kr::progress::Create();

    ProgressDialog dialog(parent, CmdLibrary::tr("Indexing library..."), Cancellable::No, progress);
    // Leaves out the close button, since the indexing cannot be cancelled.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.followMessages();
    // The work refers to locals, so it must be over when this call returns.
    runBehindDialog(dialog, [&] { indexSources(*library, userFolder, *progress); });
    return library;
}

const RegisterCommand<CmdLibrary> registration;

} // namespace

std::shared_ptr<Library> CmdLibrary::InitializeLibrary(VelmoraWindow* window)
{
    auto* keeper = qobject_cast<CmdLibrary*>(window->commandManager().find("Library"));
    // A call that arrives during the indexing gets null instead of starting a second run. After a
    // logged failure the partly filled library is kept and not indexed again.
    if (!keeper->m_library && !keeper->m_indexing) {
        const QScopedValueRollback indexing(keeper->m_indexing, true);
        keeper->m_library = indexBehindDialog(window);
    }
    return keeper->m_library;
}

Result CmdLibrary::stillIndexing()
{
    return Result::error(tr("The library is still being indexed."));
}

Result CmdLibrary::doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&)
{
    if (!InitializeLibrary(window))
        return stillIndexing();

    LibraryDialog dialog(window);
    dialog.setLibrary(m_library);
    if (execDialog(&dialog) != QDialog::Accepted || dialog.selectedSvg().isEmpty())
        return Result::done();

    const bool inserted = showLoadResult(window, DocLoaders::insertSvgString(doc, dialog.selectedSvg()));
    // Comes first, so that the view is not fitted in a program that is closing.
    if (isProgramClosing())
        return Result::cancelled();
    if (inserted)
        window->fitViewToJob();
    return Result::done();
}
