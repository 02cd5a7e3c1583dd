/*
 * Drives the design library and the import of URL lists through the program's own dialogs, with
 * downloads answered by a small HTTP server inside the test. A test registers pages with serve(),
 * puts the returned addresses into a list, hands that to importList() and then checks messages,
 * stored files and the number of requests. The server works through Qt signals, so it answers
 * while the driver lets the event loop run.
 */
#include "app/VelmoraApp.h"
#include "commands/file/UrlList.h"
#include "commands/library/designs/CmdLibrary.h"
#include "files/DocLoaders.h"
#include "libraries/Library.h"
#include "support/model/TextFiles.h"
#include "support/ui/WindowDriver.h"

#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// Answers HTTP requests on the loopback address. It leaves a request for a page that it lacks waiting.
class WebServer {
public:
    WebServer()
    {
        // Without a port argument the system picks a free one, which is why url() asks the server
        // for it.
        REQUIRE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    // Builds an address without registering a reply. A request for such a page is counted and then
    // left open, which gives a test a download that does not finish.
    QByteArray url(const QByteArray& page) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + page;
    }

    /// Returns the page's address.
    QByteArray serve(const QByteArray& page, const QByteArray& body, const QByteArray& status = "200 OK")
    {
        // The length counts the body alone. Serving the same page again replaces its earlier
        // reply.
        m_replies[page] = "HTTP/1.1 " + status +
                          "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                          body;
        return url(page);
    }

    int requestCount() const { return m_requestCount; }

private:
    void answer(QTcpSocket& socket)
    {
        // A request may arrive in pieces. Peeking leaves the bytes in the socket, so the next
        // readyRead sees the whole request from its start; it counts as complete once it ends in
        // the blank line that closes the headers.
        if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
            return;
        // Counted before the lookup, so that a request for an unregistered page is noticed too.
        ++m_requestCount;
        // The page is the second word of the request: "GET /cat HTTP/1.1" gives "/cat". With no
        // second word, value(1) gives an empty array instead of failing.
        if (const QByteArray page = socket.readAll().split(' ').value(1); m_replies.contains(page)) {
            socket.write(m_replies[page]);
            // Qt first sends what is still waiting to be written, so the reply is not cut short.
            socket.disconnectFromHost();
        }
    }

    QMap<QByteArray, QByteArray> m_replies;
    int m_requestCount = 0;
    // Being declared last, the server is destroyed first and takes its sockets with it, while the
    // map and the counter that their handlers use still exist.
    QTcpServer m_server;
};

void importList(WindowDriver& ui, const QByteArrayList& lines)
{
    ui.menu("File", "Import from URL List");
    ui.waitUntil([&] { return ui.dialog() && ui.dialog()->inherits("QFileDialog"); });
    ui.chooseFile(makeFile(ui.file("list.txt"), lines.join('\n')));
}

void showCategory(WindowDriver& ui, const QString& category)
{
    auto* list = ui.find<QListWidget>("categoryList");
    // Exactly one match is required, so a category that both the program and the user fill must
    // not be listed twice.
    const QList<QListWidgetItem*> rows = list->findItems(category, Qt::MatchExactly);
    REQUIRE(rows.size() == 1);
    ui.clickOn(list->viewport(), list->visualItemRect(rows.first()).center());
}

} // namespace

TEST_CASE("the library shows its drawings and the user's by category, and a double click inserts one")
{
    WindowDriver ui;
    makeFile(VelmoraApp::libraryFolder() + "Shapes/Bar.svg", rectangleSvg(30));
    ui.run("Library");
    ui.screenshot("library");
    ui.answer("Cancel");
    CHECK_FALSE(ui.doc().canUndo());

    ui.run("Library");
    auto* drawings = ui.find<QListView>("listView");
    const int allCount = drawings->model()->rowCount();
    showCategory(ui, "Shapes");
    CHECK(drawings->model()->rowCount() < allCount);
    showCategory(ui, "All Categories");
    CHECK(drawings->model()->rowCount() == allCount);

    showCategory(ui, "Shapes");
    ui.screenshot("library-category");
    // Row 1 rather than 0: another drawing of the same category is listed before the user's Bar.
    const QModelIndex bar = drawings->model()->index(1, 0);
    REQUIRE(bar.data().toString() == "Bar");
    ui.doubleClickOn(drawings->viewport(), drawings->visualRect(bar).center());
    REQUIRE(ui.doc().elements().size() == 1);
    CHECK(ui.doc().elements().first()->geometry()->boundingRect().width() == doctest::Approx(30).epsilon(1e-4));
}

TEST_CASE("every drawing that comes with the program has a thumbnail and consists of closed vectors")
{
    WindowDriver ui;
    std::shared_ptr<Library> library;
    ui.perform([&] { library = CmdLibrary::InitializeLibrary(&ui.window()); });
    REQUIRE(library->count() > 0);

    for (int i = 0; i < library->count(); ++i) {
        CAPTURE(library->name(i));
        CHECK_FALSE(library->thumbnail(library->thumbnailHash(i)).isNull());
        REQUIRE(DocLoaders::insertSvgString(&ui.doc(), library->svgText(i)).loaded);
        CHECK(ui.doc().selectedClosedCount() == ui.doc().selectedCount());
    }
}

TEST_CASE("a URL list has categories, comments and named addresses")
{
    const UrlList list = parseUrlList(
        {"first=HTTP://a/1", "[ Trees ]", "# note", "// note", "oak = x = https://b/2?size=3", "elm = ftp://c/3"});
    QStringList entries;
    for (const auto& [category, name, url] : list.entries)
        entries << category << name << url;
    CHECK(entries.join('|') == "Uncategorized|first|HTTP://a/1| Trees |oak = x|https://b/2?size=3");
    CHECK(list.errors.join('|') == "Line 6: elm = ftp://c/3");
}

TEST_CASE("a URL list that is of no use gets a message, and nothing is downloaded")
{
    WindowDriver ui;
    WebServer web;
    importList(ui, {" ", ""});
    CHECK(ui.dismissMessage() == "File was empty.");
    importList(ui, {"[Animals]"});
    CHECK(ui.dismissMessage() == "The file contained no URLs");

    importList(ui, {"cat=" + web.serve("/cat", rectangleSvg(20)), "", "dog"});
    CHECK(ui.dismissMessage() == "The following lines had errors:\n\nLine 2: dog");
    ui.dismissMessage();
    CHECK(web.requestCount() == 0);
}

TEST_CASE("the web import stores the drawings that arrive, names the other addresses and opens the library")
{
    WindowDriver ui;
    WebServer web;
    const QByteArray cat = web.serve("/cat", rectangleSvg(20));
    const QByteArray missing = web.serve("/missing", rectangleSvg(30), "404 Not Found");
    const QByteArray page = web.serve("/page", "<html/>");
    const QByteArray escaping = web.serve("/escaping", rectangleSvg(40));

    // Of the four addresses just one yields a file: "dog" has a drawing as its body but the status
    // 404, "page" is no drawing, and the category "../x" would lead out of the library folder.
    importList(ui, {"[Pets]", "cat=" + cat, "dog=" + missing, "page=" + page, "[../x]", "out=" + escaping});

    CHECK(ui.dismissMessage() ==
          QString("The following URLs could not be downloaded:\n\n" + missing + '\n' + page + '\n' + escaping));
    CHECK(filesBelow(VelmoraApp::libraryFolder()) == "Pets/cat.svg");
    CHECK_FALSE(QFileInfo::exists(VelmoraApp::dataFolder() + "/x"));
    showCategory(ui, "Pets");
    CHECK(ui.find<QListView>("listView")->model()->rowCount() == 1);
}

TEST_CASE("cancelling a download drops the rest of the list")
{
    WindowDriver ui;
    WebServer web;
    // Must come before the import, so that the driver leaves the progress dialog open for the test
    // to cancel.
    ui.stopAtProgressDialogs();
    importList(ui, {"slow=" + web.url("/slow"), "cat=" + web.serve("/cat", rectangleSvg(20))});
    // "/slow" has no reply, so the import hangs on it. A count of 1 shows that "/cat" is not
    // requested meanwhile.
    ui.waitUntil([&] { return web.requestCount() == 1; });
    ui.screenshot("downloading");
    ui.answer("Cancel");
    ui.waitUntil([&] { return !ui.message().isEmpty(); });

    // The address directly follows the heading's blank line and ends the text, so it is the sole
    // one listed; the dropped "/cat" is not reported.
    CHECK(ui.dismissMessage().endsWith("\n\n" + web.url("/slow")));
    CHECK(web.requestCount() == 1);
    CHECK(ui.dialog() == nullptr);
}
