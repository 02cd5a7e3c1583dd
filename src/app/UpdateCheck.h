#pragma once

#include <QObject>
#include <QString>

class QUrl;

/// Asks a server, once, whether there is a newer build. It downloads nothing else, and fails without a word.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    UpdateCheck(int ownRevision, QObject* parent) : QObject(parent), m_ownRevision(ownRevision) {}

    /// Does nothing for an empty address.
    void start(const QUrl& url);

signals:
    void updateAvailable(int revision, const QString& buildDate);

private:
    void readAnswer(const QByteArray& json);

    int m_ownRevision;
};
