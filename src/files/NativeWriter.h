#pragma once

#include "files/NativeSave.h"

namespace db {
class ApplicationFile;
}

/// The reason given when a save runs out of memory.
inline constexpr char NotEnoughMemoryToSave[] = "Not enough memory";

/// What ToolpathManager::isUpToDate, which only the interface thread may ask, said just before the save.
enum class ToolpathResults { UpToDate, StillCalculating };

/// Writes a design into a freshly created file. Any thread may call it while nothing edits the design.
///
/// False when cancelled, or on a failure, which `message` then names. After a success `message` says what is wrong
/// with the sealed G-code, if anything.
bool VLD_SaveV2(CADDoc* document, db::ApplicationFile& file, const DocWriters::SaveOptions& options,
                ToolpathResults results, const std::shared_ptr<kr::progress>& progress, QString& message);
