#pragma once

#include "files/LoadMode.h"

#include <QStringList>

class CADDoc;

namespace db {
class ApplicationFile;
}

inline constexpr char NotEnoughMemoryToOpen[] = "There is not enough memory to open this file.";

/// Replaces the design by the one in a file, or adds the file's layers, elements and toolpaths to it as "Insert VLD".
///
/// False, with the design untouched, when a file to be opened lacks its job values, when a part of the file is larger
/// than any real design's, or when memory runs out while it is read; `warnings` then ends with the reason. Should
/// memory run out only once the design is being replaced, it is left new and empty. Anything else that cannot be read
/// is left out and named in `warnings`.
bool VLD_LoadV2(CADDoc* document, db::ApplicationFile& file, LoadMode mode, QStringList& warnings);
