#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QIcon>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <vector>

/// A list model whose rows mirror a vector of values, and which the user can reorder by dragging. Callbacks say how
/// a value is shown.
template <typename T>
class SyncedModelVector : public QStandardItemModel {
public:
    using LabelCallback = std::function<QString(const T&, bool& strikeOut)>;
    using IconCallback = std::function<QIcon(const T&)>;
    using IdentifierCallback = std::function<QString(const T&)>;

    static constexpr int IdentifierRole = Qt::UserRole + 1;
    static constexpr const char* RowsMimeType = "application/x-syncedmodelvector-rows";

    SyncedModelVector(LabelCallback label, IconCallback icon, IdentifierCallback identifier, QObject* parent = nullptr)
        : QStandardItemModel(parent), m_label(std::move(label)), m_icon(std::move(icon)),
          m_identifier(std::move(identifier))
    {
    }

    const std::vector<T>& values() const { return m_values; }

    /// Called after a drop has changed the order. A template cannot declare a signal.
    void setReorderedCallback(std::function<void()> callback) { m_reordered = std::move(callback); }

    void append(T value)
    {
        QStandardItem* made = makeItem(value);
        m_values.push_back(std::move(value));
        appendRow(made);
    }

    /// Inserts the rows in one step, so that a listener which refreshes on each insertion visits every row once.
    void setItems(std::vector<T> values)
    {
        m_values.clear();
        clear();
        if (values.empty())
            return;
        QList<QStandardItem*> rows;
        rows.reserve(static_cast<qsizetype>(values.size()));
        for (const T& value : values)
            rows.append(makeItem(value));
        m_values = std::move(values);
        invisibleRootItem()->appendRows(rows);
    }

    void removeAt(int row)
    {
        if (!hasRow(row))
            return;
        m_values.erase(m_values.begin() + row);
        QStandardItemModel::removeRows(row, 1);
    }

    void replaceAt(int row, T value)
    {
        if (!hasRow(row))
            return;
        m_values[row] = std::move(value);
        updateRow(row);
        emit dataChanged(index(row, 0), index(row, 0));
    }

    /// Shows the values anew. Does nothing in the middle of another change.
    void refresh()
    {
        if (m_refreshing || rowCount() != static_cast<int>(m_values.size()))
            return;
        const QScopedValueRollback guard(m_refreshing, true);
        for (int row = 0; row < rowCount(); ++row) {
            if (updateRow(row))
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }
    }

    QStandardItem* makeItem(const T& value) const
    {
        auto* made = new QStandardItem;
        made->setEditable(false);
        show(*made, value);
        return made;
    }

    /// Refused. A view ends a drag by removing whichever rows are selected, but the drop has moved them already.
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }

    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return QStandardItemModel::mimeTypes() << RowsMimeType; }

    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        QList<qint32> rows;
        for (const QModelIndex& dragged : indexes) {
            if (dragged.isValid())
                rows.append(dragged.row());
        }
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << rows;

        QMimeData* payload = QStandardItemModel::mimeData(indexes);
        if (payload)
            payload->setData(RowsMimeType, bytes);
        return payload;
    }

    bool dropMimeData(const QMimeData* payload, Qt::DropAction action, int row, int, const QModelIndex& onto) override
    {
        if (!payload || !payload->hasFormat(RowsMimeType))
            return false;
        if (action == Qt::IgnoreAction)
            return true;
        if (row < 0)
            row = onto.isValid() ? onto.row() : rowCount();
        moveBefore(draggedRows(*payload), std::min(row, rowCount()));
        return true;
    }

private:
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }

    /// Whether the text, icon or identifier changed. Icons are told apart by their cache keys, so the icon callback
    /// should hand out the same icon each time for a value that looks the same.
    bool show(QStandardItem& shown, const T& value) const
    {
        bool strikeOut = false;
        const QString label = m_label(value, strikeOut);
        const QIcon icon = m_icon(value);
        const QString identifier = m_identifier(value);
        bool changed = false;
        if (shown.text() != label) {
            shown.setText(label);
            changed = true;
        }
        if (shown.icon().cacheKey() != icon.cacheKey()) {
            shown.setIcon(icon);
            changed = true;
        }
        if (shown.data(IdentifierRole).toString() != identifier) {
            shown.setData(identifier, IdentifierRole);
            changed = true;
        }
        if (QFont font = shown.font(); font.strikeOut() != strikeOut) {
            font.setStrikeOut(strikeOut);
            shown.setFont(font);
        }
        return changed;
    }

    bool updateRow(int row)
    {
        const QSignalBlocker blocker(this);
        return show(*item(row), m_values[row]);
    }

    /// Reads row by row, since a drag from another program may claim any count.
    std::set<int> draggedRows(const QMimeData& payload) const
    {
        QDataStream stream(payload.data(RowsMimeType));
        qint32 count = 0;
        stream >> count;
        std::set<int> rows;
        for (qint32 i = 0; i < count; ++i) {
            qint32 row = 0;
            stream >> row;
            if (stream.status() != QDataStream::Ok)
                return {};
            if (hasRow(row))
                rows.insert(row);
        }
        return rows;
    }

    void moveBefore(const std::set<int>& rows, int target)
    {
        std::vector<int> order(m_values.size());
        std::iota(order.begin(), order.end(), 0);
        const auto isDragged = [&rows](int row) { return rows.contains(row); };
        std::stable_partition(order.begin(), order.begin() + target, std::not_fn(isDragged));
        std::stable_partition(order.begin() + target, order.end(), isDragged);
        if (std::ranges::is_sorted(order))
            return;
        rearrange(order);
        if (m_reordered)
            m_reordered();
    }

    /// `order` lists the present rows as they are to follow each other. A view's selection moves with them.
    void rearrange(const std::vector<int>& order)
    {
        emit layoutAboutToBeChanged();
        const std::vector<T> before = m_values;
        QModelIndexList from;
        QModelIndexList to;
        for (int row = 0; row < rowCount(); ++row) {
            m_values[row] = before[order[row]];
            updateRow(row);
            from.append(index(order[row], 0));
            to.append(index(row, 0));
        }
        changePersistentIndexList(from, to);
        emit layoutChanged();
    }

    std::vector<T> m_values;
    LabelCallback m_label;
    IconCallback m_icon;
    IdentifierCallback m_identifier;
    std::function<void()> m_reordered;
    bool m_refreshing = false;
};
