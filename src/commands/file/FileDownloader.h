#pragma once

#include <QNetworkAccessManager>

namespace kr {
class progress;
}

/// Fetches files from the web, waiting for each in an event loop of its own.
class FileDownloader {
public:
    /// Empty when the transfer fails, the server answers with an error, ten seconds pass or the progress is killed.
    QByteArray download(const QUrl& url, const kr::progress& progress);

private:
    QNetworkAccessManager m_network;
};
