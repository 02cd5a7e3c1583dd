#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>
#include <QSortFilterProxyModel>

#include <memory>

class Library;

/// The drawings of the design library, each with its name and thumbnail. The library must not change meanwhile.
class LibraryModel : public QAbstractListModel {
public:
    enum Role { CategoryRole = Qt::UserRole + 1, SourceRole, SvgTextRole };

    LibraryModel(std::shared_ptr<Library> library, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPixmap thumbnail(const QString& key) const;

    std::shared_ptr<Library> m_library;
    mutable QHash<QString, QPixmap> m_thumbnailCache;
};

/// Lets through the drawings of one category.
class CategoryFilterProxyModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    /// Empty for every drawing.
    void setCategory(const QString& category);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString m_category;
};
