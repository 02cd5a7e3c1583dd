/*
 * Builds one list of drawings from database rows and files, and answers lookups in it by index.
 * Both sources meet in addDrawing(), which hashes the SVG text, makes a missing thumbnail and
 * passes the entry to addObject(), where the list grows. Database rows stay in the order they were
 * read until indexFolder() sorts the whole list, so an index held across a sort may point to
 * another drawing. The mutex is released before changed() is emitted, which lets a directly
 * connected slot call the readers.
 */
#include "libraries/Library.h"

#include "files/ReplacementFile.h"
#include "files/Sqlite.h"
#include "files/SvgRasterizer.h"
#include "files/ZipReader.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QDirIterator>
#include <QtEndian>

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

constexpr double ThumbnailLineWidth = 1.0;
constexpr int ThumbnailMargin = 16;
constexpr double SlowMilliseconds = 2000.0;
constexpr qint32 ContentSeed = 0;
constexpr QLatin1String DatabasePrefix("DB:");
constexpr QLatin1String SvgSuffix(".svg");

QString seededHash(qint32 seed, const QByteArray& content)
{
    // The seed goes in front as four little-endian bytes, the same on every machine. The thumbnail
    // key is seeded with the pixel size, so another size gives other file names and old thumbnails
    // are not mistaken for new ones.
    QByteArray seedBytes(sizeof seed, 0);
    qToLittleEndian(seed, seedBytes.data());
    return QString::fromLatin1(QCryptographicHash::hash(seedBytes + content, QCryptographicHash::Sha256).toHex());
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    // No value means that the file could not be opened. An empty file gives empty bytes instead,
    // and is hashed like other drawings.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// Creates the file's folder too.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    ReplacementFile file(path);
    return file.write(bytes) && file.commit();
}

QString readRow(db::Sqlite& database, const QString& name)
{
    const auto query = database.prepare("SELECT data FROM elements WHERE name=? ;");
    query->bindText(1, name.toStdString());
    return query->step() ? QString::fromStdString(query->getText(0)) : QString();
}

QString readZipEntry(const QString& archive, const QString& entry)
{
    ZipReader reader;
    std::string bytes;
    const bool read = reader.open(archive.toStdString()) && reader.extract(entry.toStdString(), bytes);
    return read ? QString::fromStdString(bytes) : QString();
}

/// Whether the name, put after a folder, stays directly inside that folder.
bool isPathComponent(const QString& name)
{
    // Trimmed for the comparison with the dot names, so that " .. " is refused as well.
    const QString bare = name.trimmed();
    const auto isForbidden = [](QChar c) { return c == u'/' || c == u'\\' || c < u' '; };
    // The last test covers names that are absolute without a slash, such as one that begins with a
    // drive letter and a colon on Windows.
    return !bare.isEmpty() && bare != u"." && bare != u".." && std::ranges::none_of(name, isForbidden) &&
           QDir::isRelativePath(name);
}

/// "star.svg" or, where that is taken, "star_0303.svg" with today's date, then "star_0303_2.svg" and so on.
QString unusedPath(const QString& folder, QString fileName)
{
    if (!fileName.endsWith(SvgSuffix, Qt::CaseInsensitive))
        fileName += SvgSuffix;
    QString path = folder + '/' + fileName;
    // The suffix is certain to be there by now, so cutting its length leaves the bare name:
    // "star.SVG" is followed by "star_0303.svg".
    const QString dated = path.chopped(SvgSuffix.size()) + '_' + QDate::currentDate().toString("MMdd");
    for (int attempt = 1; QFileInfo::exists(path); ++attempt)
        path = (attempt == 1 ? dated : dated + '_' + QString::number(attempt)) + SvgSuffix;
    return path;
}

} // namespace

Library::Library(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

void Library::indexDatabase(std::shared_ptr<db::Sqlite> database, const Progress& progress)
{
    m_database = std::move(database);
    const kr::Stopwatch whole;

    const auto counting = m_database->prepare("SELECT COUNT(*) FROM elements;");
    const int total = counting->step() ? counting->getInt(0) : 0;
    kr::LogInfo(fmt::format("Library: indexing {} database elements", total));

    int visited = 0;
    for (const auto rows = m_database->prepare("SELECT name, data FROM elements;"); rows->step();) {
        const kr::Stopwatch one;
        progress(++visited, total);
        indexRow(QString::fromStdString(rows->getText(0)), QByteArray::fromStdString(rows->getText(1)));
        if (const double took = one.Milliseconds(); took > SlowMilliseconds)
            kr::LogWarn(fmt::format("Library: element {} of {} took {:.0f} mS to index", visited, total, took));
    }
    kr::LogInfo(fmt::format("Library: indexed {} database elements in {:.0f} mS", visited, whole.Milliseconds()));
}

void Library::indexRow(const QString& rowName, const QByteArray& svg)
{
    const QString path = rowName.startsWith(u"./") ? rowName.mid(2) : rowName;
    LibraryObject object;
    // Exactly one slash is accepted: "stars/star.svg" is listed, while "star.svg" and
    // "a/b/star.svg" are passed over.
    if (path.count('/') != 1 || !objectFromPath({}, path, object))
        return;
    // Replaces the source that objectFromPath() set. The row's full name is kept, with any leading
    // "./", because readRow() looks for an exact match.
    object.source = DatabasePrefix + rowName;
    addDrawing(object, svg);
}

void Library::indexFolder(const QString& folder, const Progress& progress)
{
    m_userFolder = folder;
    const kr::Stopwatch whole;

    // Collected before indexing so that the total is known for the progress. Folders are counted
    // too, and indexFile() then drops them.
    QStringList entries;
    for (QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         walk.hasNext();)
        entries.append(walk.next());
    const int total = static_cast<int>(entries.size());
    kr::LogInfo(fmt::format("Library: indexing {} files in {}", total, folder.toStdString()));

    for (int i = 0; i < total; ++i) {
        const kr::Stopwatch one;
        // Counts the files already finished, from 0 to total - 1, whereas indexDatabase() counts
        // the element it is starting, from 1 to total.
        progress(i, total);
        indexFile(entries[i]);
        if (const double took = one.Milliseconds(); took > SlowMilliseconds)
            kr::LogWarn(fmt::format("Library: {} took {:.0f} mS to index", entries[i].toStdString(), took));
    }
    sortObjects();
    kr::LogInfo(fmt::format("Library: indexed {} files in {:.0f} mS", total, whole.Milliseconds()));
}

void Library::indexFile(const QString& path)
{
    LibraryObject object;
    if (!objectFromPath(m_userFolder, path, object) || QFileInfo(path).isDir())
        return;
    // An unreadable file is still listed, with empty hashes and no thumbnail.
    if (const std::optional<QByteArray> svg = readFile(path))
        addDrawing(object, *svg);
    else
        addObject(object);
}

void Library::addDrawing(LibraryObject object, const QByteArray& svg)
{
    object.thumbnailHash = seededHash(ThumbnailPixels, svg);
    object.contentHash = seededHash(ContentSeed, svg);
    // Done before the object is listed, so that a listener to changed() can load the thumbnail at
    // once.
    ensureThumbnail(object.thumbnailHash, svg);
    addObject(std::move(object));
}

void Library::ensureThumbnail(const QString& key, const QByteArray& svg) const
{
    // The key comes from the content, so equal drawings share one thumbnail, whatever their names
    // or categories.
    if (QFileInfo::exists(thumbnailPath(key)))
        return;
    // A drawing that cannot be rendered gives a null image and leaves no file, so the next
    // indexing tries again.
    const QImage image = rasterizeSvgText(QString::fromUtf8(svg), ThumbnailPixels, ThumbnailLineWidth, ThumbnailMargin);
    // Written whole or not at all, since a thumbnail that exists is never made again.
    if (QBuffer png; !image.isNull() && image.save(&png, "PNG"))
        writeFile(thumbnailPath(key), png.data());
}

bool Library::addSvg(const QString& svg, const QString& category, const QString& fileName)
{
    // Until indexFolder() has set the user's folder there is nowhere to write, and the answer is
    // false.
    if (m_userFolder.isEmpty() || !isPathComponent(category) || !isPathComponent(fileName.trimmed()))
        return false;

    const QByteArray content = svg.toUtf8();
    // Compares content within this category, not file names. The same drawing in another category
    // does not count, and is stored here too.
    if (contains(category, seededHash(ContentSeed, content)))
        return true;

    const QString path = unusedPath(QDir(m_userFolder).filePath(category), fileName.trimmed());
    if (!writeFile(path, content))
        return false;
    // Reads the new file back, so it is listed by the same path as files found by indexFolder().
    indexFile(path);
    return true;
}

void Library::addObject(LibraryObject object)
{
    {
        // The inner block ends the lock before the signal. The mutex is not recursive, so a slot
        // on this thread that called count() while it was held would deadlock.
        const std::lock_guard lock(m_mutex);
        if (!object.category.isEmpty())
            m_categorySet.insert(object.category);
        m_objects.push_back(std::move(object));
    }
    emit changed();
}

void Library::sortObjects()
{
    {
        const std::lock_guard lock(m_mutex);
        // Case counts here, unlike in categories(): "Zebra" comes before "apple". Entries equal in
        // both keep the order in which they were added.
        std::stable_sort(m_objects.begin(), m_objects.end(), [](const LibraryObject& a, const LibraryObject& b) {
            return a.category != b.category ? a.category < b.category : a.name < b.name;
        });
    }
    emit changed();
}

int Library::count() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_objects.size());
}

LibraryObject Library::objectAt(int index) const
{
    // Returns a copy, since a reference could dangle once the lock is gone and the vector grows.
    const std::lock_guard lock(m_mutex);
    return m_objects[index];
}

bool Library::contains(const QString& category, const QString& contentHash) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_objects, [&](const LibraryObject& object) {
        return object.category == category && object.contentHash == contentHash;
    });
}

QString Library::svgText(int index) const
{
    // Held through the whole read: `source` refers into the list, and the database query has to be
    // kept apart from those of other readers.
    const std::lock_guard lock(m_mutex);
    const QString& source = m_objects[index].source;
    if (source.startsWith(DatabasePrefix) && m_database)
        return readRow(*m_database, source.mid(DatabasePrefix.size()));
    // "shapes.zip?stars/star.svg" is the entry stars/star.svg of the archive shapes.zip. A source
    // with a second question mark is read as a plain file.
    if (const QStringList parts = source.split('?'); parts.size() == 2 && source.contains(".zip?", Qt::CaseInsensitive))
        return readZipEntry(parts[0], parts[1]);
    return QString::fromUtf8(readFile(source).value_or(QByteArray()));
}

QString Library::thumbnailPath(const QString& key) const
{
    return QDir(m_cacheFolder).filePath(key + ".png");
}

QImage Library::thumbnail(const QString& key) const
{
    return QImage(thumbnailPath(key));
}

QStringList Library::categories() const
{
    const std::lock_guard lock(m_mutex);
    QStringList names = m_categorySet.values();
    names.sort(Qt::CaseInsensitive);
    return names;
}
