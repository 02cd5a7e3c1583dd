#pragma once

// From a document to a program: the one place that fixes the order in which toolpaths reach an output.

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class CADDoc;
class COutput;
class CPostBrantle;
class CPostJavaScript;

namespace kr {
class progress;
}

namespace DocWriters {

/// Returns once `task` has finished. The window waits behind a dialog labelled SavingGcodeLabel, without Cancel.
using TaskWait = std::function<void(const std::shared_ptr<kr::progress>& progress, const QFuture<void>& task)>;
/// The post-processor that the user has chosen, or null.
using PostChooser = std::function<std::shared_ptr<CPostJavaScript>()>;

inline constexpr char SavingGcodeLabel[] = "Saving G-code...";

/// How saving G-code ended. Unless it was written, an earlier file is untouched, and the user is to be shown
/// `title` and `message`: in an information box for NoPost and PostError, otherwise in a critical one.
struct GcodeSaveResult {
    enum class Status { Written, ToolpathsBusy, NoPost, PostError, FileError };

    bool written() const { return status == Status::Written; }

    Status status = Status::Written;
    QString title;
    QString message;
    /// One line for each enabled toolpath that is missing from the written file. The user must see these.
    QStringList warnings;
};

/// Writes the tile and tool comments, every toolpath in tree order and a last retract. False when cancelled.
bool writeFile(CADDoc* document, bool ignoreTileOffset, COutput* output, const std::shared_ptr<kr::progress>& progress);

/// The whole program from the built-in post, made on the calling thread.
std::string postProcessBuiltIn(CADDoc* document, CPostBrantle* post, const std::shared_ptr<kr::progress>& progress,
                               QString& error);

/// The whole program from a definition, whose moves are written on a pool thread. Incomplete when `error` is set.
QString postProcess(const TaskWait& wait, CADDoc* document, const std::shared_ptr<CPostJavaScript>& post,
                    QString& error);

/// Replaces the file at `path` by a complete program, or not at all.
GcodeSaveResult saveGcodeToFile(const PostChooser& choosePost, const TaskWait& wait, CADDoc* document,
                                const QString& path);

} // namespace DocWriters
