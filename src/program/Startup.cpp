/*
 * Holds separate steps of the program's start: graphics options, logging of Qt's messages, type
 * registration, the file to open and the time to the first paint. chooseGraphics() and
 * fileArgument() share isGraphicsSwitch(), so that a switch is not taken for a file name.
 */
#include "program/Startup.h"

#include "app/BuildInfo.h"
#include "document/CADDoc.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <span>

namespace {

constexpr int CrashReportDays = 150;

bool isGraphicsSwitch(const QString& argument)
{
    return argument == u"--software" || argument == u"--angle" || argument == u"--desktop";
}

bool isSelfCheckOption(const QString& argument)
{
    return argument.startsWith(u"--dt-") || argument.startsWith(u"-dt-");
}

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    }
    return "";
}

void logQtMessage(QtMsgType type, const QMessageLogContext& where, const QString& message)
{
    // Qt can leave the file and function null, and fmt throws on a null C string. Messages of
    // every level are logged as warnings, with the level in the text.
    kr::LogWarn(fmt::format("QT {}: {} ({}:{}, {})", levelName(type), message.toStdString(),
                            where.file ? where.file : "", where.line, where.function ? where.function : ""));
}

class FirstPaintLogger : public QObject {
public:
    // The window owns this object as its parent. The stopwatch is only referenced and must live
    // until the first paint has been logged.
    FirstPaintLogger(QWidget& window, const kr::Stopwatch& sinceStart) : QObject(&window), m_sinceStart(sinceStart)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Only the first paint counts, so the filter takes itself off.
            window->removeEventFilter(this);
            // The children are painted, and the picture shown, before control is back in the event loop.
            QTimer::singleShot(0, this, [this] {
                kr::LogInfo(fmt::format("Window painted after {:.3f} seconds", m_sinceStart.Seconds()));
            });
        }
        // The event is passed on, or the window would not paint.
        return false;
    }

private:
    const kr::Stopwatch& m_sinceStart;
};

} // namespace

bool reportsCrashes()
{
    // A build that is 149 days old still reports, one of 150 days does not.
    return BuildInfo::date().daysTo(QDate::currentDate()) < CrashReportDays;
}

// Must run before the application object is created, since Qt reads the software attribute and the
// rounding policy at that point. That is why it takes the raw arguments.
void chooseGraphics(int argc, const char* const* argv)
{
    for (const char* argument : std::span(argv, argc)) {
        if (isGraphicsSwitch(QString::fromLocal8Bit(argument)))
            kr::LogInfo(fmt::format("Graphics switch {}", argument));
        if (argument == std::string_view("--software")) {
            QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
            // That attribute has no effect where Mesa provides OpenGL.
            qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        }
    }
    if (QSettings("Brantle", "Velmora").value("openGlEs").toBool())
        kr::LogInfo("The setting openGlEs is on");

    // Keeps fractional scale factors: 150 % stays 1.5 and is not rounded to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QSurfaceFormat format;
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(32);
    QSurfaceFormat::setDefaultFormat(format);
}

void routeQtMessagesToLog()
{
    qInstallMessageHandler(logQtMessage);
}

void registerMetaTypes()
{
    qRegisterMetaType<CADDoc::background_settings>("background_settings");
    qRegisterMetaType<DocElementExPtr>("DocElementExPtr");
    qRegisterMetaType<ElementGeometryPtr>("ElementGeometryPtr");
}

QString fileArgument(const QStringList& arguments)
{
    QString file;
    // Skips the program's own name. With several files the last one wins, and without any the
    // result is empty.
    for (const QString& argument : arguments.mid(1)) {
        if (!isGraphicsSwitch(argument) && !isSelfCheckOption(argument))
            file = argument;
    }
    // A file may also be given as a URL; other text is returned unchanged.
    return file.startsWith(u"file:/") ? QUrl(file).toLocalFile() : file;
}

void logFirstPaint(QWidget& window, const kr::Stopwatch& sinceStart)
{
    new FirstPaintLogger(window, sinceStart);
}
