// Moving a toolpath in the tree by drag and drop.

#include "toolpaths/ToolpathModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {

/// A data stream of uuids.
constexpr char DragMimeType[] = "application/vnd.text.list";

} // namespace

Qt::ItemFlags ToolpathModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the root of the tree and gets no flags at all, not even the one
    // for drops.
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Each valid row takes drops, toolpath rows too, because dropTarget turns a drop on a toolpath
    // into a place in its group. Only rows that hold a toolpath can be picked up.
    const Qt::ItemFlags common = QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
    return toolpathOf(index) ? common | Qt::ItemIsDragEnabled : common;
}

Qt::DropActions ToolpathModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList ToolpathModel::mimeTypes() const
{
    return {DragMimeType};
}

QMimeData* ToolpathModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QModelIndex& index : indexes) {
        if (index.isValid())
            stream << data(index, UuidRole).toString();
    }
    // Qt takes ownership of the returned payload, so it is neither kept nor deleted here.
    auto* payload = new QMimeData;
    payload->setData(DragMimeType, bytes);
    return payload;
}

// Nothing is moved here: a drop that passes the checks only emits moveRequested with the uuid and
// the target, and true means that the request went out or the drop was ignored.
bool ToolpathModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || column > 0)
        return false;

    // Uuids that findToolpath does not know are already left out here. Exactly one toolpath must
    // remain, since dropTarget works out the place for a single one.
    const ToolpathList dragged = droppedToolpaths(*data);
    if (dragged.size() != 1)
        return false;
    const ToolpathLocation target = dropTarget(dragged.first().get(), row, parent);
    if (!target.isValid())
        return false;
    emit moveRequested(dragged.first()->uuid(), target);
    return true;
}

ToolpathList ToolpathModel::droppedToolpaths(const QMimeData& data) const
{
    const QByteArray bytes = data.data(DragMimeType);
    QDataStream stream(bytes);
    ToolpathList toolpaths;
    // The status is tested as well as the end, so that truncated or foreign bytes stop the loop at
    // the first failed read.
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        QString uuid;
        stream >> uuid;
        if (const ToolpathPtr toolpath = findToolpath(uuid))
            toolpaths.append(toolpath);
    }
    return toolpaths;
}

/// Invalid when the toolpath cannot go there, or would end up where it is.
ToolpathLocation ToolpathModel::dropTarget(const IToolpath* dragged, int row, const QModelIndex& parent) const
{
    ToolpathGroupPtr group = findGroup(parent.constInternalPointer());
    // A drop on a toolpath means the place just before it, so its group and row replace those that
    // came in.
    if (const IToolpath* droppedOn = toolpathOf(parent)) {
        group = groupOf(droppedOn);
        row = group->indexOf(droppedOn);
    }
    if (!group)
        return {};

    // With rows A, B, C, dropping A at row 2 gives from 0 and row 1, so A lands between B and C.
    // Dropping A at row 1 gives row 0, which is where it is, and nothing moves. A negative row
    // means the end of the group and is passed on unchanged.
    if (const int from = group->indexOf(dragged); from >= 0) {
        // The rows below close up when the toolpath is taken out.
        if (from < row)
            --row;
        if (from == (row < 0 ? group->count() - 1 : row))
            return {};
    }
    return {group->uuid(), row};
}
