#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// The real program, started as a process of its own with settings in a temporary folder.
class RunningProgram {
public:
    explicit RunningProgram(const QStringList& arguments = {});
    /// Kills it if it is still running.
    ~RunningProgram();

    /// False when the program ends, or takes unreasonably long, without logging that.
    bool waitForLog(const QString& text);
    bool waitForWindow() { return waitForLog("Window painted"); }
    QProcess& process() { return m_process; }
    const QString& log() const { return m_log; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_log;
};
