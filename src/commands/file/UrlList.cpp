/*
 * Reads a text list of web addresses and stores the drawings found there in a library.
 * parseUrlList() turns the lines into entries and error messages, and downloadToLibrary() fetches
 * the entries in turn. A bad line or a failed download is recorded and does not stop the rest.
 */
#include "commands/file/UrlList.h"

#include "commands/file/FileDownloader.h"
#include "foundation/progress.h"
#include "libraries/Library.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QStringList readUrlListLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};

    QStringList lines;
    for (QTextStream stream(&file); !stream.atEnd();) {
        if (const QString line = stream.readLine().trimmed(); !line.isEmpty())
            lines.append(line);
    }
    return lines;
}

UrlList parseUrlList(const QStringList& lines)
{
    static const QRegularExpression categoryLine(R"(^\[(.+)\]$)");
    // The first group is greedy, so a name may itself contain an equals sign.
    static const QRegularExpression addressLine(R"(^(.+)=\s*(https?://.+)$)",
                                                QRegularExpression::CaseInsensitiveOption);

    UrlList list;
    // A heading holds for the entries below it until the next heading. Entries above the first one
    // get this category.
    QString category = "Uncategorized";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith('#') || line.startsWith("//"))
            continue;
        if (const auto heading = categoryLine.match(line); heading.hasMatch())
            category = heading.captured(1);
        else if (const auto address = addressLine.match(line); address.hasMatch())
            list.entries.push_back({category, address.captured(1).trimmed(), address.captured(2).trimmed()});
        else
            list.errors.append(QCoreApplication::translate("UrlList", "Line %1: %2").arg(i + 1).arg(line));
    }
    return list;
}

DownloadReport downloadToLibrary(const std::vector<UrlEntry>& entries, Library& library, kr::progress& progress)
{
    FileDownloader downloader;
    DownloadReport report;
    progress.Begin(static_cast<int>(entries.size()));
    for (const auto& [category, name, url] : entries) {
        const QString text = QString::fromUtf8(downloader.download(QUrl(url), progress));
        // A failed download gives an empty text, which lacks the tag and so counts as failed
        // without reaching the library.
        if (text.contains("<svg", Qt::CaseInsensitive) && library.addSvg(text, category, name))
            ++report.storedCount;
        else
            report.failedUrls.append(url);
        // The entry whose download was interrupted is already among the failed ones. Those after
        // it appear in neither result.
        if (!progress.Step())
            break;
    }
    // Also reached after a stop, so the drawings stored until then are sorted in.
    library.sortObjects();
    return report;
}
