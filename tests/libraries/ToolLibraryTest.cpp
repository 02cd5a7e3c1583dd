#include "libraries/ToolCsv.h"
#include "libraries/ToolDatabase.h"
#include "support/FullDisk.h"
#include "toolpaths/vlTool.h"

#include <doctest/doctest.h>

#include <QFile>
#include <QTemporaryDir>

using doctest::Approx;

namespace {

struct Folder : QTemporaryDir {
    void put(const QString& name, const QByteArray& text) const
    {
        QFile file(filePath(name));
        REQUIRE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    ToolLibrary2 load(const QString& name) const
    {
        ToolLibrary2 library(path() + '/', {});
        REQUIRE(library.load(name));
        return library;
    }

    QStringList files() const { return QDir(path()).entryList(QDir::Files, QDir::Name); }
};

ToolLibrary2 libraryOf(const QByteArray& text, const QString& name = "tools.csv")
{
    const Folder folder;
    folder.put(name, text);
    return folder.load(name);
}

} // namespace

TEST_CASE("CSV text is split by its quotes and any kind of line end")
{
    using Records = std::vector<CsvRecord>;
    CHECK(splitCsv("a,b\r\nc\rd\n\n,e,\nf") == Records{{"a", "b"}, {"c"}, {"d"}, {}, {"", "e"}, {"f"}});
    CHECK(splitCsv(R"("a,""b"x"y,1""2,"","open)") == Records{{R"(a,"bx"y)", R"(1""2)", "", "open"}});
    CHECK(splitCsv("\"a\nb\",c") == Records{{"a\nb", "c"}});
}

TEST_CASE("rows are read by column name, in inches unless they say otherwise")
{
    const ToolLibrary2 library = libraryOf("\xEF\xBB\xBF"
                                           "type,diameter,metric,angle,feedrate,rpm,hide,machine,material\n"
                                           "ball, 0.5in ,,0,10,9000.7,,\"M3, M1\",Oak\n"
                                           "Ball,,1,90,nan\n"
                                           "end,1,1,0,1,1,1\n"
                                           " , ,\n"
                                           "end,1,1,0,1,1,0,a,b,too many\n",
                                           "Shop+M1+M2+Pine.CSV");
    CHECK(library.displayName() == "Shop-M2-Oak");
    CHECK(library.machines == QStringList{"M2", "M1", "M3"});
    REQUIRE(library.tools.size() == 2);

    const vlTool& ball = *library.tools[0];
    CHECK(ball.uuid() == "--M3, M1-Oak");
    CHECK(ball.storedCornerRadius() == Approx(6.35));
    CHECK(ball.surfacingFeedrate() == Approx(254.0));
    CHECK(ball.surfacingRpm() == 9000);
    CHECK(ball.slotDepth() == Approx(25.4));

    const vlTool& metric = *library.tools[1];
    CHECK(metric.type() == vlTool::Type::EndMill);
    CHECK(metric.diameter() == 0.125);
    CHECK(metric.angle() == 45.0);
    CHECK(metric.slotFeedrate() == 0.0);

    CHECK(libraryOf("\nnumber\n1\n").tools.isEmpty());
}

TEST_CASE("only links to the store are kept")
{
    const QString host = ToolStoreHost;
    CHECK(isToolStoreUrl("https://" + host + "/mill?size=6"));
    for (const QString& url : QStringList{"https://" + host + ".other.example/", "https://other.example/" + host,
                                          "https://" + host + "@other.example/", "file://" + host + "/run"})
        CHECK(libraryOf("URL\n" + url.toUtf8()).tools.first()->url().isEmpty());
}

TEST_CASE("an edited library reads back the same")
{
    const Folder folder;
    folder.put("a.csv", "number,type,diameter,cornerradius,angle,stickout,3drpm,3dfeedrate\n7,vee,0.25,0,60,2,5,6\n");
    ToolLibrary2 library = folder.load("a.csv");
    vlTool& tool = *library.tools.first();
    CHECK(toolCsvLine(&tool) == "7,,,,,vee,0.25,0,0.125,0,60,2,2,,0,,,,100,100,10000,1,,1,20,6,5");

    for (const char* name : {"Fräser, fein", "1/4\" down", "\"Big\" one", "\"", "one\rtwo", "a \"b\", c"}) {
        CAPTURE(name);
        tool.setName(name);
        tool.setDisplayMM(!tool.displayMM());
        REQUIRE(library.save());
        const ToolLibrary2 reread = folder.load("a.csv");
        REQUIRE(reread.tools.size() == 1);
        CHECK(*reread.tools.first() == tool);
    }
}

TEST_CASE("a save that fails says so and leaves the old file")
{
    const Folder folder;
    folder.put("a.csv", "number\n7\n");
    ToolLibrary2 library = folder.load("a.csv");
    library.tools.first()->setNumber(8);

    CHECK_FALSE(withFullDisk(100, [&] { return library.save(); }));
    CHECK(folder.load("a.csv").tools.first()->number() == 7);
    CHECK(folder.files() == QStringList{"a.csv"});
}

TEST_CASE("the database loads what is not set aside, and sets aside what is removed")
{
    const Folder folder;
    for (const char* name : {"A+M+Oak.csv", "b+M+oak.CSV", "~c+X+X.csv", "!d+X+X.csv", "e+X+X.txt"})
        folder.put(name, "number\n1\n");
    ToolDatabase database;
    database.load({folder.path(), folder.filePath("missing")});
    REQUIRE(database.size() == 2);
    CHECK(database.materials == QStringList{"Oak", "oak"});
    CHECK(database.machines == QStringList{"M"});

    const auto library = database.first();
    CHECK(database.libraryOf(library->tools.first().get()) == library);

    SUBCASE("removed")
    {
        CHECK(database.removeLibrary(library));
        CHECK_FALSE(library->save());
        CHECK(database.size() == 1);
        CHECK(folder.load("~A+M+Oak.csv").tools.size() == 1);
        database.load({folder.path()});
        CHECK(database.size() == 1);
    }
    SUBCASE("not removed when its file cannot be deleted")
    {
        REQUIRE(QFile::remove(folder.filePath(library->fileName)));
        REQUIRE(QDir(folder.path()).mkdir(library->fileName));
        CHECK_FALSE(database.removeLibrary(library));
        CHECK(database.first()->fileName == "A+M+Oak.csv");
        CHECK_FALSE(folder.files().contains("~A+M+Oak.csv"));
    }
}

TEST_CASE("a new library's file name splits back into its parts, and must be found again")
{
    CHECK(ToolLibrary2({}, toolLibraryFileName(" A+B ", "Mill ", " Oak")).displayName() == "A B-Mill-Oak");
    for (const char* name : {"../up", "~old", "!off", ".hidden"})
        CHECK_FALSE(isLoadableLibraryName(toolLibraryFileName(name, "Mill", "Oak")));
}

TEST_CASE("the built-in libraries are read-only, and ask little of their cutters")
{
    ToolDatabase database;
    database.load({BuiltinToolsFolder});
    REQUIRE(database.size() == 21);
    CHECK(database.machines.size() == 5);
    CHECK(database.materials.size() == 6);

    for (const auto& library : database) {
        CHECK(library->readOnly);
        CHECK_FALSE(library->tools.isEmpty());
        for (const auto& tool : library->tools) {
            INFO((library->displayName() + ' ' + tool->model()).toStdString());
            const double chipLoad = tool->slotFeedrate() / (tool->slotRpm() * tool->flutes());
            const bool pointed = tool->type() == vlTool::Type::Vee || tool->type() == vlTool::Type::Engraver;
            CHECK(tool->isReadOnly());
            CHECK(tool->isVee() == pointed);
            CHECK((chipLoad > 0.002 && chipLoad < 0.0102 * tool->diameter()));
            CHECK((tool->slotDepth() > 0.0 && tool->slotDepth() < 0.42 * tool->diameter()));
            CHECK((tool->plungeRate() > 0.0 && tool->plungeRate() < tool->slotFeedrate() / 3.0));
        }
    }
}
