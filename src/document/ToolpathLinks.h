#pragma once

#include "elements/DocElementEx.h"

#include <QMap>
#include <QStringList>

class CADDoc;

/// Which elements belong in which toolpaths, by id: what an action remembers so that elements that return, or their
/// copies, are machined like before.
class ToolpathLinks {
public:
    ToolpathLinks() = default;
    /// The links that these elements have now.
    ToolpathLinks(const CADDoc* doc, const ElementList& elements);

    void add(const QString& elementId, const QStringList& toolpathUuids);
    /// Adds the elements to those of their toolpaths that the document still holds.
    void apply(CADDoc* doc) const;

private:
    QMap<QString, QStringList> m_elementIdsByToolpath;
};

/// For each element, the uuids of the toolpaths that name it, in tree order.
QList<QStringList> toolpathUuidsOf(const CADDoc* doc, const ElementList& elements);
