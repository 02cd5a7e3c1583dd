/*
 * Builds the text of the about box as plain lines and turns them into HTML in one go at the end.
 * The GPU line is left out when the window has no simulation view.
 */
#include "app/AboutBox.h"

#include "app/BuildInfo.h"
#include "app/SimulationView.h"
#include "app/VelmoraWindow.h"

#include <QMessageBox>

void showAboutBox(VelmoraWindow& window)
{
    QStringList lines = {
        VelmoraWindow::tr("Design and machining for CNC routers"),
        QString(),
        VelmoraWindow::tr("Version %1, revision %2").arg(BuildInfo::version()).arg(BuildInfo::revision()),
        VelmoraWindow::tr("Built on %1").arg(BuildInfo::date().toString(Qt::ISODate)),
    };
    if (const SimulationView* view = window.getSimulationView()) {
        // The 3-D view learns its device when it first draws.
        const QString device = view->backendLabel();
        lines.append(VelmoraWindow::tr("GPU: %1").arg(
            device.isEmpty() ? VelmoraWindow::tr("known once the 3-D view has been shown") : device));
    }
    // Escaping has to come before the line breaks are replaced, or the <br> tags would be shown as
    // text.
    QMessageBox::about(&window, VelmoraWindow::tr("About Velmora"),
                       "<h2>Velmora</h2>" + lines.join('\n').toHtmlEscaped().replace('\n', "<br>"));
}
