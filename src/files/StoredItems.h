#pragma once

#include "elements/DocElementEx.h"
#include "elements/Layer.h"
#include "toolpaths/ToolpathGroup.h"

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

/// The toolpaths are made for `document`, which is not changed. What has to be skipped is named in `warnings`.
StoredItems readStoredItems(ToolpathDocument* document, db::ApplicationFile& file, QStringList& warnings);
