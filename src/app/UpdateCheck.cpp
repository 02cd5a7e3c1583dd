/*
 * Fetches a short JSON answer, picks this platform's entries from it and compares their revisions
 * with the running build's. At most one signal follows; a network error or malformed JSON ends in
 * silence, as unreadable revisions count as 0.
 */
#include "app/UpdateCheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr char PlatformTag[] = "win";
constexpr int TimeoutMilliseconds = 15000;
constexpr qint64 LongestAnswer = 64 * 1024;

} // namespace

void UpdateCheck::start(const QUrl& url)
{
    if (url.isEmpty())
        return;
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMilliseconds);
    auto* network = new QNetworkAccessManager(this);
    QNetworkReply* reply = network->get(request);
    reply->setReadBufferSize(LongestAnswer);
    connect(reply, &QNetworkReply::finished, this, [this, network, reply] {
        if (reply->error() == QNetworkReply::NoError)
            readAnswer(reply->read(LongestAnswer));
        // The reply is a child of the manager, so this frees both once the handler has returned.
        network->deleteLater();
    });
}

void UpdateCheck::readAnswer(const QByteArray& json)
{
    const QJsonObject answer = QJsonDocument::fromJson(json).object();
    const auto value = [&](const QString& key) { return answer.value(key.arg(PlatformTag)).toVariant(); };

    // Only who is ahead of the release, and so on a beta already, hears of the next beta.
    const int release = value("revision_%1").toInt();
    const int beta = value("beta_revision_%1").toInt();
    // With an own revision of 120, release 130 is announced; release 110 with beta 125 announces
    // the beta.
    if (release > m_ownRevision)
        emit updateAvailable(release, value("builddate_%1").toString());
    else if (release > 0 && release < m_ownRevision && beta > m_ownRevision)
        emit updateAvailable(beta, value("beta_builddate_%1").toString());
}
