#pragma once

#include "elements/DocElementEx.h"
#include "elements/Layer.h"
#include "toolpaths/ToolpathGroup.h"

#include <cstdint>
#include <vector>

namespace db {
class ApplicationFile;
}

/// The JSON items of a native file in the file's order, as objects that are in no design yet.
struct StoredItems {
    std::vector<Layer> layers;
    ElementList elements;
    ToolpathGroupList groups;
};

/// Thrown for a part of a file that is larger than any real one could be. It is refused before it is unpacked, since
/// parsing would take several times its size.
struct OversizedEntry {
    /// For the user.
    QString message() const;

    QString what;             ///< such as "an element"
    std::int64_t largest = 0; ///< bytes
};

/// The toolpaths are made for `document`, which is not changed. What has to be skipped is named in `warnings`.
///
/// Throws OversizedEntry for an item larger than any real one of its kind, and std::bad_alloc when memory runs out.
StoredItems readStoredItems(ToolpathDocument* document, db::ApplicationFile& file, QStringList& warnings);
