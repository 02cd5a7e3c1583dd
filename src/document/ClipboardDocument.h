#pragma once

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QByteArray>
#include <QJsonArray>
#include <QPointF>
#include <QStringList>

#include <optional>

/// The form in which elements travel on the clipboard: compact JSON that holds each element with the ids of the
/// toolpaths that used it. Talking to the system's clipboard is the window's business.
namespace ClipboardDocument {

inline constexpr char MimeType[] = "text/x-velmora-1";

enum class Operation { Copy, Cut };

/// Tells this run of the program from every other.
QString processId();

/// The "elements" array. `toolpathIds` holds one list for each element, as toolpathUuidsOf() gives them; a
/// missing list counts as empty.
QJsonArray clipboardEntries(const ElementList& elements, const QList<QStringList>& toolpathIds);

/// The bytes to put on the clipboard under MimeType.
QByteArray encode(const QJsonArray& entries, Operation operation);
/// The entries of such bytes; none when they are not a clipboard document.
QJsonArray decode(const QByteArray& bytes);

/// The action that adds and selects the readable entries: under new ids, in new groups, on the active layer, and
/// centred on `centre` when that is given. They join those of their toolpaths that the document holds. Never null.
UndoActionPtr pasteElements(const CADDoc* doc, const QJsonArray& entries, std::optional<QPointF> centre);

} // namespace ClipboardDocument
