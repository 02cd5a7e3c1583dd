/*
 * Saves a design in two steps: a pool thread builds the whole database in memory and writes its
 * bytes to a ReplacementFile, and only then does the calling thread commit that file to the chosen
 * path. The target is opened first, so that a path which cannot be written fails before any work
 * is done. The design is marked as saved and renamed last, once the commit has succeeded.
 */
#include "files/NativeSave.h"

#include "cad2d/BackgroundPool.h"
#include "document/CADDoc.h"
#include "files/ApplicationFile.h"
#include "files/NativeWriter.h"
#include "files/ReplacementFile.h"
#include "files/Sqlite.h"
#include "foundation/Exception.h"
#include "foundation/progress.h"
#include "toolpaths/ToolpathManager.h"

#include <QDir>
#include <QtConcurrentRun>

#include <new>

namespace DocWriters {
namespace {

using Status = SaveResult::Status;

constexpr char SavedWithoutGcode[] =
    "The design and toolpaths were successfully saved but no G-code could be saved to file.  "
    "Please save again once the toolpaths are finished calculating.";

SaveResult failure(const QString& path, const QString& reason)
{
    return {Status::Failed,
            QStringLiteral("The design could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

/// The database is built in memory, so that all that reaches the disk is one complete file.
bool writeDatabase(CADDoc* document, ReplacementFile& target, const SaveOptions& options, ToolpathResults results,
                   const std::shared_ptr<kr::progress>& progress, QString& message)
try {
    db::ApplicationFile file;
    file.create(db::Sqlite::InMemory);
    if (!VLD_SaveV2(document, file, options, results, progress, message))
        return false;

    const std::string bytes = file.serialize();
    if (!bytes.empty() && target.write(bytes))
        return true;
    message = bytes.empty() ? QString::fromStdString(file.error()) : target.errorString();
    return false;
} catch (const std::bad_alloc&) {
    message = NotEnoughMemoryToSave;
    return false;
} catch (...) {
    message = QString::fromStdString(kr::CurrentExceptionText().value_or("Unknown error"));
    return false;
}

} // namespace

SaveResult saveAsV2(const CancellableWait& wait, CADDoc* document, const QString& path, const SaveOptions& options)
{
    ReplacementFile target(path);
    if (!target.isGood())
        return failure(path, target.errorString());

    ToolpathManager* toolpaths = document->toolpathManager();
    // The pool thread is given just the answer, as isUpToDate() must be asked on the interface
    // thread. A design without toolpaths counts as up to date.
    const bool stillCalculating = toolpaths->toolpathCount() > 0 && !toolpaths->isUpToDate();
    const auto results = stillCalculating ? ToolpathResults::StillCalculating : ToolpathResults::UpToDate;

    QString message;
    const auto progress = kr::progress::Create();
    QFuture<bool> task = QtConcurrent::run(
        backgroundPool(), [&] { return writeDatabase(document, target, options, results, progress, message); });
    const bool cancelled = wait && wait(progress, QFuture<void>(task));
    // Blocks until the task has ended, also when no `wait` was given. The task holds this
    // function's locals by reference, so the function must not return sooner.
    const bool written = task.result();

    // Asked before `written`, because a cancelled save may also come back as not written, and
    // would then be shown as a failure.
    if (cancelled || progress->Killed())
        return {Status::Cancelled, {}};
    if (!written)
        return failure(path, message);
    if (!target.commit())
        return failure(path, target.errorString());

    document->markSaved();
    document->setFileName(path);
    return {Status::Saved, stillCalculating ? SavedWithoutGcode : message};
}

} // namespace DocWriters
