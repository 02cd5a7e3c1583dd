#include "output/IPCClient.h"

#include "output/IpcFileSender.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

constexpr QLatin1String ReadyState("INIT");
constexpr QLatin1String StatePrefix("STATE: ");
constexpr int OldestAge = 5;
constexpr int TempFileNames = 10'000;

RemoteMachine parseAnnouncement(const QNetworkDatagram& datagram)
{
    RemoteMachine machine;
    machine.address = datagram.senderAddress();
    for (const QString& field : QString::fromUtf8(datagram.data()).split(';')) {
        const QStringList parts = field.split(':');
        if (parts.size() != 2)
            continue;
        const QString value = QString(parts[1]).remove(' ').remove('\t');
        if (parts[0] == "Runvel")
            machine.number = parts[1].toInt();
        else if (parts[0] == "state")
            machine.state = value;
        else if (parts[0] == "name")
            machine.name = value;
    }
    return machine;
}

QStringList labelsOf(const QList<RemoteMachine>& machines)
{
    const QList<QHostAddress> ownAddresses = QNetworkInterface::allAddresses();
    QStringList labels;
    for (const RemoteMachine& machine : machines) {
        labels.append(ownAddresses.contains(machine.address)
                          ? QString("This Computer")
                          : QString("%1 - %2").arg(machine.name, machine.address.toString()));
    }
    return labels;
}

QString nextUnnamedJob()
{
    static int count = 0;
    return QString("Gcode_File_%1.nc").arg(++count);
}

} // namespace

IPCClient::IPCClient(QObject* parent) : IPCClient(MachineLinkSettings(), parent) {}

IPCClient::IPCClient(const MachineLinkSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_stateSocket(new QTcpSocket(this)),
      m_discoverySocket(new QUdpSocket(this))
{
    connect(m_stateSocket, &QTcpSocket::connected, this, &IPCClient::connected);
    connect(m_stateSocket, &QTcpSocket::disconnected, this, &IPCClient::disconnected);
    connect(m_stateSocket, &QTcpSocket::readyRead, this, &IPCClient::readyRead);

    connect(m_discoverySocket, &QUdpSocket::readyRead, this, &IPCClient::onBroadcastData);
    m_discoverySocket->bind(settings.discoveryAddress, settings.discoveryPort,
                            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &IPCClient::onTimer);
    timer->start(settings.tick);
}

IPCClient::~IPCClient()
{
    m_stateSocket->disconnect(this);
    for (const QString& path : std::as_const(m_tempFiles))
        QFile::remove(path);
}

bool IPCClient::isConnected() const
{
    return m_stateSocket->state() == QAbstractSocket::ConnectedState;
}

bool IPCClient::canSend() const
{
    return m_localState == ReadyState ||
           std::ranges::any_of(m_machines, [](const RemoteMachine& machine) { return machine.state == ReadyState; });
}

QString IPCClient::tempFolder()
{
    if (!m_tempFolder || !m_tempFolder->isValid())
        m_tempFolder = std::make_unique<QTemporaryDir>();
    return m_tempFolder->isValid() ? m_tempFolder->path() : QString();
}

QString IPCClient::getTempFilename()
{
    const QString folder = tempFolder();
    if (folder.isEmpty())
        return {};
    for (int i = 0; i < TempFileNames; ++i) {
        QFile file(folder + QString("/tmp_gcode_%1.nc").arg(i));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
    }
    return {};
}

void IPCClient::sendLoadFile(const QString& fn, QString shortFilename)
{
    m_tempFiles.append(fn);
    if (!canSend() || !m_chooser)
        return;
    if (shortFilename.isEmpty())
        shortFilename = nextUnnamedJob();

    // Machines come and go while the user chooses.
    const QList<RemoteMachine> offered = m_machines;
    const QPointer<IPCClient> alive(this);
    QString jobName = shortFilename;
    const int choice = m_chooser(labelsOf(offered), jobName);
    if (alive && choice >= 0 && choice < offered.size())
        transfer(offered[choice].address, fn, jobName, shortFilename);
}

void IPCClient::transfer(const QHostAddress& address, const QString& path, const QString& jobName,
                         const QString& shortName)
{
    const QPointer<IPCClient> alive(this);
    QEventLoop loop;
    IpcFileSender job(m_settings);
    connect(&job, &IpcFileSender::complete, &loop, &QEventLoop::quit);
    job.send(address, path, jobName);
    if (!job.isComplete())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the program quits.
    if (!alive || !job.isComplete())
        return;

    const bool accepted = job.errorText().isEmpty();
    if (!accepted)
        emit sendError(job.errorText());
    if (alive && job.hasConnected())
        emit fileStatus(shortName, accepted);
}

void IPCClient::onTimer()
{
    if (m_stateSocket->state() == QAbstractSocket::UnconnectedState)
        m_stateSocket->connectToHost(QHostAddress::LocalHost, m_settings.runvelPort);

    for (RemoteMachine& machine : m_machines)
        ++machine.age;
    m_machines.removeIf([](const RemoteMachine& machine) { return machine.age > OldestAge; });

    if (canSend() != m_announcedCanSend)
        announce();
}

void IPCClient::connected()
{
    qDebug() << "IPC Connected";
    setLocalState({});
}

void IPCClient::disconnected()
{
    qDebug() << "IPC Disconnected";
    setLocalState({});
}

void IPCClient::readyRead()
{
    while (m_stateSocket->canReadLine()) {
        const QString line = QString::fromUtf8(m_stateSocket->readLine()).remove('\r').remove('\n');
        qDebug() << "IPC Read Ready: " << line;
        if (line.startsWith(StatePrefix)) {
            const QString state = line.mid(StatePrefix.size());
            qDebug() << "IPC State Change: " << state;
            setLocalState(state);
        }
    }
}

void IPCClient::onBroadcastData()
{
    while (m_discoverySocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discoverySocket->receiveDatagram();
        if (!datagram.isValid())
            return;
        const RemoteMachine heard = parseAnnouncement(datagram);
        const auto known = std::ranges::find(m_machines, heard.address, &RemoteMachine::address);
        if (known == m_machines.end()) {
            m_machines.append(heard);
        } else {
            known->state = heard.state;
            known->age = 0;
        }
    }
}

void IPCClient::setLocalState(const QString& state)
{
    m_localState = state;
    announce();
}

void IPCClient::announce()
{
    m_announcedCanSend = canSend();
    emit changed();
}
