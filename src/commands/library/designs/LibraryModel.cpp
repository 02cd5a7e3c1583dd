/*
 * Serves the design library to Qt views as a flat list and narrows that list to one category. The
 * model reads each answer from the library when a view asks; only thumbnails are kept, made on
 * first request. The proxy sits on top and reads a row's category through CategoryRole.
 */
#include "commands/library/designs/LibraryModel.h"

#include "libraries/Library.h"

namespace {

/// Thumbnails show at half their size, and so are sharp on dense screens.
constexpr double ThumbnailPixelRatio = 2.0;

} // namespace

LibraryModel::LibraryModel(std::shared_ptr<Library> library, QObject* parent)
    : QAbstractListModel(parent), m_library(std::move(library))
{
}

int LibraryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_library->count();
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_library->count())
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return m_library->name(index.row());
    case Qt::DecorationRole:
        return thumbnail(m_library->thumbnailHash(index.row()));
    case CategoryRole:
        return m_library->category(index.row());
    case SourceRole:
        return m_library->source(index.row());
    case SvgTextRole:
        return m_library->svgText(index.row());
    default:
        return {};
    }
}

QPixmap LibraryModel::thumbnail(const QString& key) const
{
    // Keyed by hash, so drawings with the same hash share one pixmap. A null image is cached too,
    // and not asked for again.
    if (!m_thumbnailCache.contains(key)) {
        QPixmap pixmap = QPixmap::fromImage(m_library->thumbnail(key));
        pixmap.setDevicePixelRatio(ThumbnailPixelRatio);
        m_thumbnailCache.insert(key, pixmap);
    }
    return m_thumbnailCache.value(key);
}

void CategoryFilterProxyModel::setCategory(const QString& category)
{
    m_category = category;
    // Makes the proxy test its rows again; storing the category alone would leave the old rows
    // showing.
    invalidateFilter();
}

bool CategoryFilterProxyModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    return m_category.isEmpty() ||
           sourceModel()->index(row, 0, parent).data(LibraryModel::CategoryRole).toString() == m_category;
}
