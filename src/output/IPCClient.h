#pragma once

#include "output/MachineLinkSettings.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QTcpSocket;
class QTemporaryDir;
class QUdpSocket;

/// A Runvel that has announced itself on the network.
struct RemoteMachine {
    QString name;
    QString state;
    QHostAddress address;
    int number = 0;
    int age = 0; ///< ticks since it was last heard
};

/// The link to Runvel, the program that drives the machine: it follows the state of the one on this computer, listens
/// for those on the network, and sends them jobs. docs/machine-link.md describes the protocol.
class IPCClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool connected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    /// Asks which of the machines gets the job, and may edit its name. Returns an index, or -1 to send nothing.
    using MachineChooser = std::function<int(const QStringList& labels, QString& jobName)>;

    explicit IPCClient(QObject* parent = nullptr);
    explicit IPCClient(const MachineLinkSettings& settings, QObject* parent = nullptr);
    ~IPCClient() override;

    /// Without a chooser no job is ever sent.
    void setMachineChooser(MachineChooser chooser) { m_chooser = std::move(chooser); }

    bool isConnected() const;
    /// Whether any Runvel is ready for a job.
    bool canSend() const;
    QString localState() const { return m_localState; }
    const QList<RemoteMachine>& machines() const { return m_machines; }

    /// A folder that only this user can enter and that goes with the client. Empty when it cannot be made.
    QString tempFolder();
    /// Creates a new, empty file in tempFolder(). Empty when that fails.
    Q_INVOKABLE QString getTempFilename();

public slots:
    /// Sends the file `fn` to the machine that the user chooses, and returns when that has ended.
    /// The file becomes the client's: it is DELETED when the client is destroyed.
    void sendLoadFile(const QString& fn, QString shortFilename);

signals:
    void changed();
    void sendError(QString msg);
    void fileStatus(QString shortFilename, bool success);

private slots:
    void onTimer();
    void connected();
    void disconnected();
    void readyRead();
    void onBroadcastData();

private:
    void setLocalState(const QString& state);
    void announce();
    void transfer(const QHostAddress& address, const QString& path, const QString& jobName, const QString& shortName);

    MachineLinkSettings m_settings;
    MachineChooser m_chooser;
    QTcpSocket* m_stateSocket;
    QUdpSocket* m_discoverySocket;
    QString m_localState;
    QList<RemoteMachine> m_machines;
    bool m_announcedCanSend = false;
    std::unique_ptr<QTemporaryDir> m_tempFolder;
    QStringList m_tempFiles;
};
