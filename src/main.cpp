/*
 * Starts the program in stages: crash reporting, graphics and logging are set up before the
 * application object exists, and self-checks may end the run before fonts are loaded or a window
 * is made.
 */
#include "SelfCheckRunner.h"
#include "app/CrashReporter.h"
#include "app/Style.h"
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "program/Application.h"
#include "program/ProgramParts.h"
#include "program/Startup.h"

#include <QScopeGuard>

int main(int argc, char** argv)
{
    const kr::Stopwatch sinceStart;
    if (reportsCrashes())
        installCrashReporter();
    chooseGraphics(argc, argv);
    routeQtMessagesToLog();

    Application application(argc, argv);
    applyIdentityAndStyle();
    kr::LogInfo("Velmora Start");
    if (const auto exitCode = runSelfChecks(argc, argv))
        return *exitCode;
    loadFonts();
    registerMetaTypes();

    // Declared before the window, so it runs after the window has been destroyed, when main
    // returns.
    const auto writeSettings = qScopeGuard(VelmoraApp::shutDown);
    VelmoraWindow window(programParts(), fileArgument(Application::arguments()));
    QObject::connect(&application, &Application::fileOpenRequested, &window, &VelmoraWindow::openFile);
    logFirstPaint(window, sinceStart);
    window.show();
    return Application::exec();
}
