#pragma once

#include "output/MachineLinkSettings.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

/// One transfer of a job to a Runvel. It never blocks: `complete` tells when it has ended, possibly from within send().
class IpcFileSender : public QObject {
    Q_OBJECT

public:
    explicit IpcFileSender(const MachineLinkSettings& settings);

    void send(const QHostAddress& address, const QString& path, const QString& jobName);

    bool isComplete() const { return m_complete; }
    /// Whether the machine answered the call at all.
    bool hasConnected() const { return m_hasConnected; }
    /// Empty when the job was accepted.
    QString errorText() const { return m_error; }

signals:
    void complete();

private slots:
    void onTimer();
    void connected();
    void disconnected();
    void bytesWritten(qlonglong bytes);
    void readyRead();

private:
    void finish(const QString& error);

    MachineLinkSettings m_settings;
    QString m_path;
    QString m_jobName;
    QString m_error;
    qint64 m_bytesToSend = 0;
    qint64 m_bytesWritten = 0;
    bool m_hasConnected = false;
    bool m_complete = false;
    QTimer m_timer;
    QTcpSocket m_socket;
};
