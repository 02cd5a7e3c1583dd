/*
 * Reads a file of addresses, downloads what they point to into the library, and opens the library
 * if anything was stored. Errors in the list are treated more strictly than errors in the
 * downloads: one bad line ends the run before the first download, while a failed download is
 * reported and the others are kept.
 */
#include "app/VelmoraWindow.h"
#include "commands/file/ImportCommand.h"
#include "commands/file/UrlList.h"
#include "commands/library/designs/CmdLibrary.h"

namespace {

/// Fills the user's design library from a list of web addresses, and then shows it.
class CmdImportFromUrl final : public ImportCommand {
public:
    std::vector<std::string> commandNames() const override { return {"ImportUrl"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc*, const CadCommandContext&) override
    {
        const std::shared_ptr<Library> library = CmdLibrary::InitializeLibrary(window);
        // The library is asked for before the file, so the user does not pick a file in vain while
        // it is still being indexed.
        if (!library)
            return CmdLibrary::stillIndexing();

        const QString path = askForFile(tr("Text files (*.txt *csv)"));
        if (path.isEmpty())
            return Result::error(tr("No URL given."));
        const QStringList lines = readUrlListLines(path);
        if (lines.isEmpty())
            return Result::error(tr("File was empty."));

        const UrlList list = parseUrlList(lines);
        if (!list.errors.isEmpty()) {
            const QString text = tr("The following lines had errors:\n") + '\n' + list.errors.join('\n');
            VelmoraWindow::messageBox(tr("Error reading file"), text, window);
            return Result::error(text);
        }
        if (list.entries.empty())
            return Result::error(tr("The file contained no URLs"));

        download(list.entries, *library);
        return Result::done();
    }

    void download(const std::vector<UrlEntry>& entries, Library& library)
    {
        // The report is filled by reference inside runWithProgress() and read after that has
        // returned.
        DownloadReport report;
        runWithProgress([&](const auto& progress) { report = downloadToLibrary(entries, library, *progress); },
                        tr("Downloading Files..."));

        if (!report.failedUrls.isEmpty()) {
            const QString text =
                tr("The following URLs could not be downloaded:\n") + '\n' + report.failedUrls.join('\n');
            VelmoraWindow::messageBox(tr("Error downloading files"), text, window());
        }
        // This does not depend on the failures above. With two files stored and one address
        // failed, the user sees the message and the library is opened as well.
        if (report.storedCount > 0)
            window()->enqueueCommand("Library");
    }
};

const RegisterCommand<CmdImportFromUrl> registration;

} // namespace
