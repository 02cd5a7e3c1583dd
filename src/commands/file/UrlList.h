#pragma once

// A text file that lists SVG drawings on the web, for the design library:
//
//     [Animals]
//     # a comment
//     cat = https://example.com/cat.svg

#include <QStringList>

#include <vector>

class Library;

namespace kr {
class progress;
}

struct UrlEntry {
    QString category;
    QString name;
    QString url;
};

struct UrlList {
    std::vector<UrlEntry> entries;
    /// One for each line that could not be understood.
    QStringList errors;
};

struct DownloadReport {
    int storedCount = 0;
    QStringList failedUrls;
};

/// The file's lines, trimmed and without the blank ones. None when it cannot be read.
QStringList readUrlListLines(const QString& path);
UrlList parseUrlList(const QStringList& lines);

/// Downloads the drawings into the library, one after the other. It blocks, and is meant for a worker thread.
/// Once the progress is killed, the entries that have not been begun are dropped.
DownloadReport downloadToLibrary(const std::vector<UrlEntry>& entries, Library& library, kr::progress& progress);
