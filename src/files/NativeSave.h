#pragma once

// The one road by which a design is saved in the native format; docs/native-format.md describes the file.

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class CADDoc;

namespace kr {
class progress;
}

namespace DocWriters {

inline constexpr char SavingFileLabel[] = "Saving File...";
/// The default of the setting whose value seals the G-code in saved designs.
inline constexpr char DefaultGcodePassphrase[] = "velmora-sealed-gcode-entry-1";

/// Returns once `task` has finished, with true when the user cancelled; nothing may edit the design meanwhile.
/// The window waits behind a dialog labelled SavingFileLabel, with Cancel.
using CancellableWait = std::function<bool(const std::shared_ptr<kr::progress>& progress, const QFuture<void>& task)>;

struct SaveOptions {
    /// Whether the file carries a sealed copy of the G-code, provided that all toolpaths are calculated.
    bool storeGcode = true;
    std::string passphrase = DefaultGcodePassphrase;
};

struct SaveResult {
    enum class Status { Saved, Cancelled, Failed };

    bool saved() const { return status == Status::Saved; }

    Status status = Status::Failed;
    /// For the user: why the save failed, or what a saved file lacks. Otherwise empty.
    QString message;
};

/// Writes the design on a pool thread. On success the design counts as saved and takes `path` as its name; otherwise
/// both it and an earlier file at `path` are as they were. Without a `wait` the call simply blocks.
SaveResult saveAsV2(const CancellableWait& wait, CADDoc* document, const QString& path,
                    const SaveOptions& options = {});

} // namespace DocWriters
