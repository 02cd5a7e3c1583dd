/*
 * Turns elements into compact JSON and turns such JSON back into an undoable paste. Copying runs
 * clipboardEntries() and then encode(); pasting runs decode() and then pasteElements(), which
 * builds fresh copies and hands them to DocActions. The document is only read here, and changes
 * when the returned action runs.
 */
#include "document/ClipboardDocument.h"

#include "cad2d/Uuid.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ClipboardDocument {

namespace {

/// Null for an entry without a known geometry type or without an id.
DocElementExPtr readElement(const QJsonValue& entry)
{
    const QJsonObject data = entry["data"].toObject();
    return elementFromJson(data, geometryFromJson(data));
}

void centreOn(const ElementList& elements, const QPointF& centre)
{
    // One offset for the whole list keeps the elements' relative positions. A bounding rectangle
    // centred on (10, 20) and a target of (50, 50) move each element by (40, 30).
    const QPointF offset = centre - elementsBoundingRect(elements).center();
    for (const DocElementExPtr& element : elements)
        element->setGeometry(element->geometry()->translated(offset));
}

} // namespace

QString processId()
{
    // Made on the first call and kept, so that each document encoded in one run carries the same
    // id.
    static const QString id = newUuidString();
    return id;
}

QJsonArray clipboardEntries(const ElementList& elements, const QList<QStringList>& toolpathIds)
{
    QJsonArray entries;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        entries.append(QJsonObject{{"data", elementToJson(elements[i])},
                                   {"toolpaths", QJsonArray::fromStringList(toolpathIds.value(i))}});
    }
    return entries;
}

QByteArray encode(const QJsonArray& entries, Operation operation)
{
    const QJsonObject document{
        {"copy", operation == Operation::Copy}, {"elements", entries}, {"processID", processId()}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QJsonArray decode(const QByteArray& bytes)
{
    // Bytes that do not parse give a null document, from which each further step yields an empty
    // object, value or array, so no error check is needed.
    return QJsonDocument::fromJson(bytes).object().value("elements").toArray();
}

UndoActionPtr pasteElements(const CADDoc* doc, const QJsonArray& entries, std::optional<QPointF> centre)
{
    // One map serves all entries, so that elements which shared a group id can share its
    // replacement as well.
    IdMap ids;
    const Layer active = doc->activeLayer();
    ElementList pasted;
    ToolpathLinks links;
    for (const QJsonValue entry : entries) {
        const DocElementExPtr original = readElement(entry);
        if (!original)
            continue;
        pasted.append(original->copyWithNewIds(ids));
        // The default layer's id survives translation, and would take the element back to that layer.
        pasted.last()->setLayer(active);
        links.add(pasted.last()->id(), entry["toolpaths"].toVariant().toStringList());
    }
    // The copies are moved before the action is made, so undo has no move to revert.
    if (centre)
        centreOn(pasted, *centre);
    return DocActions::addElements(pasted, links, DocActions::Select::Yes);
}

} // namespace ClipboardDocument
