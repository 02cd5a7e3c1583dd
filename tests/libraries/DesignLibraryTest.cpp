#include "files/Sqlite.h"
#include "libraries/Library.h"
#include "libraries/LibraryFonts.h"
#include "support/FullDisk.h"
#include "support/model/QtPrinting.h"
#include "support/model/TextFiles.h"

#include <QDate>
#include <QFontDatabase>
#include <QTemporaryDir>

namespace {

const Library::Progress Unwatched = [](int, int) {};

struct Folders {
    QTemporaryDir home;
    QString user = home.filePath("library/");
    QString cache = home.filePath("lcache/");
};

QString listing(const Library& library)
{
    QStringList entries;
    for (int i = 0; i < library.count(); ++i)
        entries.append(library.category(i) + ':' + library.name(i));
    return entries.join(' ');
}

std::shared_ptr<db::Sqlite> memoryDatabase()
{
    return db::Sqlite::open(db::Sqlite::InMemory, db::Sqlite::Access::ReadWriteCreate);
}

void addRow(db::Sqlite& database, const std::string& table, const std::string& name, const QByteArray& data)
{
    database.exec("CREATE TABLE IF NOT EXISTS " + table + "(name, data);");
    const auto insert = database.prepare("INSERT INTO " + table + " VALUES(?, ?);");
    insert->bindText(1, name);
    insert->bindBlob(2, data.toStdString());
    REQUIRE(insert->run());
}

} // namespace

TEST_CASE_FIXTURE(Folders, "the design library lists the database and the user's folder by category and name")
{
    const auto database = memoryDatabase();
    for (const char* name : {"./Animals/Cat.svg", "loose.svg", "a/b/deep.svg", "Animals/notes.txt"})
        addRow(*database, "elements", name, rectangleSvg(20));
    for (const char* name : {"Top.svg", "Animals/ant.svg", "Animals/Zebra.SVG", "Animals/big/Lion.svg", "x.svg/a.txt"})
        makeFile(user + name, rectangleSvg(30));

    Library library(cache);
    library.indexDatabase(database, Unwatched);
    int entryCount = 0;
    library.indexFolder(user, [&](int, int total) { entryCount = total; });

    CHECK(listing(library) == ":Top Animals:Cat Animals:Zebra Animals:ant big:Lion");
    CHECK(library.categories().join(' ') == "Animals big");
    CHECK(entryCount == 8);
    CHECK(library.source(1) == "DB:./Animals/Cat.svg");
    CHECK(library.svgText(1) == QString(rectangleSvg(20)));
    CHECK(library.svgText(2) == QString(rectangleSvg(30)));
    CHECK(library.thumbnail(library.thumbnailHash(1)).size() == QSize(250, 250));
    CHECK(QDir(cache).entryList(QDir::Files).size() == 2);
}

TEST_CASE_FIXTURE(Folders, "a second indexing writes no thumbnail, and needs no design database")
{
    makeFile(user + "bar.svg", rectangleSvg(30));
    makeFile(user + "broken.svg", "no drawing");
    Library(cache).indexFolder(user, Unwatched);
    const QString thumbnail = filesBelow(cache);
    REQUIRE(thumbnail.size() == 64 + 4);
    makeFile(cache + thumbnail, "mark");

    Library again(cache);
    again.indexDatabase(db::Sqlite::open(home.filePath("none").toStdString(), db::Sqlite::Access::ReadOnly), Unwatched);
    again.indexFolder(user, Unwatched);

    CHECK(listing(again) == ":bar :broken");
    CHECK(filesBelow(cache) == thumbnail);
    CHECK(QFileInfo(cache + thumbnail).size() == 4);
}

TEST_CASE_FIXTURE(Folders, "an added drawing replaces no file and is not stored twice")
{
    const auto database = memoryDatabase();
    addRow(*database, "elements", "Shapes/Bar.svg", rectangleSvg(5));
    Library library(cache);
    library.indexDatabase(database, Unwatched);
    library.indexFolder(user, Unwatched);

    for (const int width : {5, 20, 20, 30, 40})
        CHECK(library.addSvg(rectangleSvg(width), "Shapes", " star "));

    CHECK(
        filesBelow(user) ==
        QString("Shapes/star.svg Shapes/star_%1.svg Shapes/star_%1_2.svg").arg(QDate::currentDate().toString("MMdd")));
    CHECK(library.count() == 4);
    CHECK(library.svgText(1) == QString(rectangleSvg(20)));
}

TEST_CASE_FIXTURE(Folders, "a drawing that cannot be stored inside the library is refused and leaves nothing")
{
    Library library(cache);
    library.indexFolder(user, Unwatched);

    for (const QString name : {"../x", "..", ".", "", " .. ", "a/b", "..\\x", "/tmp"}) {
        CAPTURE(name);
        CHECK_FALSE(library.addSvg(rectangleSvg(20), name, "star"));
        CHECK_FALSE(library.addSvg(rectangleSvg(20), "Shapes", name));
    }
    CHECK(QDir(home.path()).isEmpty());

    const bool stored = withFullDisk(10, [&] { return library.addSvg(rectangleSvg(20), "Shapes", "star"); });
    CHECK_FALSE(stored);
    CHECK(filesBelow(home.path()) == "");
    CHECK(library.categories().isEmpty());
}

TEST_CASE("the fonts of the design database become the application's")
{
    QFile font(":/qml/fonts/FontAwesome.otf");
    REQUIRE(font.open(QIODevice::ReadOnly));
    const auto database = memoryDatabase();
    addRow(*database, "fonts", "junk", "no font");
    addRow(*database, "fonts", "icons", font.readAll());
    const int previousId = QFontDatabase::addApplicationFont(font.fileName());

    loadLibraryFonts(*database);

    CHECK(QFontDatabase::applicationFontFamilies(previousId + 1).join(' ') == "FontAwesome");
}
