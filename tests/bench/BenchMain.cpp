/*
 * Runs the registered benchmarks, inside a Qt application object if the program is built with Qt's
 * GUI or widgets.
 */
#include <benchmark/benchmark.h>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
#if defined(QT_GUI_LIB)
    // Must come before the application object, which picks its platform when constructed and could
    // not start without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#if defined(QT_WIDGETS_LIB)
    const QApplication application(argc, argv);
#elif defined(QT_GUI_LIB)
    const QGuiApplication application(argc, argv);
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
