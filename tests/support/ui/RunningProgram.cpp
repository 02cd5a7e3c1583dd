/*
 * Runs the program as a child process with a configuration folder of its own, and gathers its
 * output and errors in one growing log that tests can wait on.
 */
#include "support/ui/RunningProgram.h"

#include <QCoreApplication>

namespace {

constexpr int PatienceMilliseconds = 120'000;

} // namespace

RunningProgram::RunningProgram(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_home.path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationDirPath() + "/velmora", arguments);
}

RunningProgram::~RunningProgram()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool RunningProgram::waitForLog(const QString& text)
{
    // The log is kept between calls, so text that came earlier is found at once. The patience
    // applies to each silence, not to the whole wait.
    while (!m_log.contains(text)) {
        if (m_process.bytesAvailable() == 0 && !m_process.waitForReadyRead(PatienceMilliseconds))
            return false;
        m_log += QString::fromUtf8(m_process.readAll());
    }
    return true;
}
