/*
 * Sends one G-code file over TCP as a single request and reduces whatever happens to one result.
 * send() starts the connection and a timer, connected() reads the file, writes the request and
 * restarts the same timer for the reply, and readyRead() looks for the line that answers it. The
 * endings meet in finish(), where the first to arrive decides the result and later ones are
 * ignored.
 */
#include "output/IpcFileSender.h"

#include <QFile>

namespace {

constexpr char CannotConnect[] = "Couldn't connect to Runvel";

/// A line feed in the name would end the request's first line, and turn the rest of the name into G-code.
QString withoutControlCharacters(QString name)
{
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name;
}

QByteArray jobRequest(const QString& jobName, const QString& gcode)
{
    const QString header = "GCODE: " + withoutControlCharacters(jobName) + ':' + QString::number(gcode.size()) + '\n';
    return header.toUtf8() + gcode.toUtf8();
}

} // namespace

IpcFileSender::IpcFileSender(const MachineLinkSettings& settings) : m_settings(settings)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IpcFileSender::onTimer);
    connect(&m_socket, &QTcpSocket::connected, this, &IpcFileSender::connected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &IpcFileSender::disconnected);
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &IpcFileSender::bytesWritten);
    connect(&m_socket, &QTcpSocket::readyRead, this, &IpcFileSender::readyRead);
    // Once connected, a socket error is left to disconnected() or to the reply timer.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (!m_hasConnected)
            finish(CannotConnect);
    });
}

void IpcFileSender::send(const QHostAddress& address, const QString& path, const QString& jobName)
{
    m_path = path;
    m_jobName = jobName;
    m_timer.start(m_settings.connectTimeout);
    m_socket.connectToHost(address, m_settings.runvelPort);
}

void IpcFileSender::onTimer()
{
    finish(m_hasConnected ? "Timeout" : CannotConnect);
}

void IpcFileSender::connected()
{
    // finish() does not close the socket, so a connection can still come up after the timeout was
    // reported. The job must not go out then.
    if (m_complete)
        return;
    m_hasConnected = true;

    QFile file(m_path);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    const QByteArray gcode = opened ? file.readAll() : QByteArray();
    // readAll() cannot report a failure and may return only part of the file, hence the second
    // check.
    if (!opened || file.error() != QFile::NoError) {
        finish("Cannot open file");
        return;
    }
    const QByteArray request = jobRequest(m_jobName, QString::fromUtf8(gcode));
    m_bytesToSend = request.size();
    m_socket.write(request);
    m_timer.start(m_settings.replyTimeout);
}

void IpcFileSender::disconnected()
{
    if (m_bytesWritten != m_bytesToSend)
        finish("Connection terminated");
}

void IpcFileSender::bytesWritten(qlonglong bytes)
{
    m_bytesWritten += bytes;
}

void IpcFileSender::readyRead()
{
    // A reply may arrive in pieces: "GCODE_A" stays in the socket's buffer until the rest of its
    // line has come.
    while (m_socket.canReadLine()) {
        const QByteArray line = m_socket.readLine();
        if (line.startsWith("GCODE_ACK"))
            finish({});
        else if (line.startsWith("GCODE_NAK"))
            finish("GCode not accepted");
    }
}

void IpcFileSender::finish(const QString& error)
{
    if (m_complete)
        return;
    // Set before the signal, so that its receivers already see the final state.
    m_complete = true;
    m_error = error;
    m_timer.stop();
    emit complete();
}
