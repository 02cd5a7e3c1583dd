#pragma once

// Putting toolpaths into a document and waiting for their results.

#include "cad2d/Uuid.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <QTest>

/// Runs the event loop until every enabled toolpath has its result; false after two minutes.
[[nodiscard]] inline bool waitForToolpaths(CADDoc& doc)
{
    return QTest::qWaitFor([&] { return doc.toolpathManager()->isUpToDate(); }, 120'000);
}

/// Appends a new toolpath of that kind that machines the elements. Set it up before the event loop next runs.
template <typename Kind>
std::shared_ptr<Kind> addToolpath(CADDoc& doc, const ElementList& elements = {})
{
    const auto toolpath = std::make_shared<Kind>(&doc, newUuidString());
    toolpath->setElements(elements);
    doc.toolpathManager()->appendToolpath(toolpath);
    return toolpath;
}

/// The toolpath's result once the document is up to date; null when there is none.
inline ToolpathResultPtr calculatedResult(CADDoc& doc, const ToolpathPtr& toolpath)
{
    return waitForToolpaths(doc) ? doc.toolpathManager()->result(toolpath.get()) : nullptr;
}
