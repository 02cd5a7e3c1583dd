#pragma once

#include "libraries/LibraryObject.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace db {
class Sqlite;
}

/// The catalogue of ready-made drawings: those of the design database and the user's own SVG files, each with a
/// thumbnail in a cache folder. One thread at a time may index or add while others read.
class Library : public QObject {
    Q_OBJECT

public:
    /// Called on the indexing thread.
    using Progress = std::function<void(int done, int total)>;

    /// In pixels, both ways.
    static constexpr int ThumbnailPixels = 250;

    explicit Library(QString cacheFolder);

    /// Lists the rows of the table "elements" that are named category/drawing.svg.
    void indexDatabase(std::shared_ptr<db::Sqlite> database, const Progress& progress);
    /// Lists the SVG files below the user's folder, which is also where addSvg() then writes, and sorts.
    void indexFolder(const QString& folder, const Progress& progress);
    void indexFile(const QString& path);

    /// Stores a drawing in the user's folder and lists it last. It never replaces a file, and writes nothing when the
    /// category has that drawing already. False when writing fails or either name is not a plain file name.
    bool addSvg(const QString& svg, const QString& category, const QString& fileName);
    /// By category, then by name.
    void sortObjects();

    int count() const;
    // The index must be below count().
    QString name(int index) const { return objectAt(index).name; }
    QString category(int index) const { return objectAt(index).category; }
    QString thumbnailHash(int index) const { return objectAt(index).thumbnailHash; }
    QString source(int index) const { return objectAt(index).source; }
    /// Empty when the drawing cannot be read.
    QString svgText(int index) const;

    /// Null when there is none.
    QImage thumbnail(const QString& key) const;
    /// Sorted without regard to case.
    QStringList categories() const;

public slots:
    void addObject(LibraryObject object);

signals:
    /// Emitted on the thread that made the change.
    void changed();

private:
    LibraryObject objectAt(int index) const;
    bool contains(const QString& category, const QString& contentHash) const;
    void indexRow(const QString& rowName, const QByteArray& svg);
    void addDrawing(LibraryObject object, const QByteArray& svg);
    void ensureThumbnail(const QString& key, const QByteArray& svg) const;
    QString thumbnailPath(const QString& key) const;

    const QString m_cacheFolder;
    QString m_userFolder;
    std::shared_ptr<db::Sqlite> m_database;

    /// Guards the two members below, and the readers' queries of the database.
    mutable std::mutex m_mutex;
    std::vector<LibraryObject> m_objects;
    QSet<QString> m_categorySet;
};
