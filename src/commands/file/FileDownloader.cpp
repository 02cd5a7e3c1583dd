/*
 * Turns an asynchronous GET into a blocking call: a nested event loop waits for the reply, and a
 * poll timer ends the wait early on a kill or at the deadline.
 */
#include "commands/file/FileDownloader.h"

#include "foundation/progress.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace {

constexpr int TimeoutMilliseconds = 10000;
constexpr int PollMilliseconds = 50;

// isFinished() is needed because a reply cut short by the poll still reports NoError. A reply
// without an HTTP status reads as 0 and fails too.
bool succeeded(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.isFinished() && reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

QByteArray FileDownloader::download(const QUrl& url, const kr::progress& progress)
{
    const std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(url)));
    const QDeadlineTimer deadline(TimeoutMilliseconds);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (progress.Killed() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(PollMilliseconds);
    // A reply that has already finished emits no further signal, so the loop would run until the
    // deadline.
    if (!reply->isFinished())
        loop.exec();

    if (succeeded(*reply))
        return reply->readAll();
    reply->abort();
    return {};
}
