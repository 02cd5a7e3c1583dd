/*
 * Runs a GcodeJob through a post-processor and returns or saves the resulting text. Each entry
 * point takes its own job from the document. The definition-based paths share runDefinition, which
 * opens and closes the post on the calling thread and writes the moves on a pool thread in
 * between. saveGcodeToFile adds the checks around it and commits the file only once the program is
 * complete.
 */
#include "files/GcodeWriter.h"

#include "cad2d/BackgroundPool.h"
#include "document/CADDoc.h"
#include "files/GcodeJob.h"
#include "files/ReplacementFile.h"
#include "foundation/progress.h"
#include "output/CPostBrantle.h"
#include "output/CPostJavaScript.h"
#include "toolpaths/ToolpathManager.h"

#include <QDir>
#include <QtConcurrentRun>

namespace DocWriters {
namespace {

using Status = GcodeSaveResult::Status;
using TileOffset = GcodeJob::TileOffset;

GcodeSaveResult failure(Status status, const QString& title, const QString& message)
{
    return {status, title, message, {}};
}

// Path and reason go in with one call to arg, so a \"%2\" within the path is not taken for a
// placeholder.
GcodeSaveResult fileFailure(const QString& path, const ReplacementFile& file)
{
    const QString message = "The G-code could not be written to %1: %2";
    return failure(Status::FileError, "Error", message.arg(QDir::toNativeSeparators(path), file.errorString()));
}

/// Returns the post's error text.
QString runDefinition(const TaskWait& wait, const GcodeJob& job, CPostJavaScript& post)
{
    job.open(post);
    const auto progress = kr::progress::Create();
    // The task borrows the job, the post and the progress by reference, so this function must not
    // return before it has finished.
    QFuture<bool> task =
        QtConcurrent::run(backgroundPool(), [&] { return job.write(post, TileOffset::Apply, progress); });
    wait(progress, QFuture<void>(task));
    // Blocks if the task is still running, so Close cannot overlap with the writing.
    const bool complete = task.result();
    post.Close();

    // Read after Close, so that an error raised there counts as well. The post's own error takes
    // precedence over the notice of cancellation.
    if (post.errorText().empty() && !complete)
        return "Saving the G-code was cancelled";
    return QString::fromStdString(post.errorText());
}

} // namespace

// Neither opens nor closes the output: a caller that needs a header or an ending sees to that
// itself.
bool writeFile(CADDoc* document, bool ignoreTileOffset, COutput* output, const std::shared_ptr<kr::progress>& progress)
{
    return GcodeJob(*document).write(*output, ignoreTileOffset ? TileOffset::Ignore : TileOffset::Apply, progress);
}

std::string postProcessBuiltIn(CADDoc* document, CPostBrantle* post, const std::shared_ptr<kr::progress>& progress,
                               QString& error)
{
    const GcodeJob job(*document);
    job.open(*post);
    job.write(*post, TileOffset::Apply, progress);
    // The error and the program are fetched only after this, when the post has had its last chance
    // to add to either.
    post->Finish();
    error = QString::fromStdString(post->errorText());
    progress->Finish();
    return post->programText();
}

QString postProcess(const TaskWait& wait, CADDoc* document, const std::shared_ptr<CPostJavaScript>& post,
                    QString& error)
{
    error = runDefinition(wait, GcodeJob(*document), *post);
    return QString::fromStdString(post->programText());
}

GcodeSaveResult saveGcodeToFile(const PostChooser& choosePost, const TaskWait& wait, CADDoc* document,
                                const QString& path)
{
    // While results are still being calculated, the job could miss toolpaths and report them as
    // omissions.
    if (!document->toolpathManager()->isUpToDate())
        return failure(Status::ToolpathsBusy, "Toolpaths Busy", "Please wait for toolpaths to finish calculating.");
    // Taken before the user is asked anything, while it is known to be current.
    const GcodeJob job(*document);

    const std::shared_ptr<CPostJavaScript> post = choosePost();
    if (!post)
        return failure(Status::NoPost, "Error", "The selected post processor could not be initialized");

    // Opened before the post runs, so that a path that cannot be written is reported without the
    // wait.
    ReplacementFile file(path);
    if (!file.isGood())
        return fileFailure(path, file);
    // Returns without a commit, which leaves an earlier file as it was.
    if (const QString error = runDefinition(wait, job, *post); !error.isEmpty())
        return failure(Status::PostError, "Post Error", error);

    const std::string& program = post->programText();
    // A failed write skips the commit, so a partial program never replaces the file.
    if (!file.write(program) || !file.commit())
        return fileFailure(path, file);
    // Toolpaths without moves do not stop the save; they come back as warnings.
    return {Status::Written, {}, {}, job.omissions()};
}

} // namespace DocWriters
