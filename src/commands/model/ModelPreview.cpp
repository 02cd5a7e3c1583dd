/*
 * Switches the window's 3-D view on or off, and has it fitted to the relief once a rebuild that is
 * under way completes.
 */
#include "commands/model/ModelPreview.h"

#include "app/SimulationView.h"
#include "app/VelmoraWindow.h"
#include "document/CADDoc.h"
#include "relief/vlArtDoc.h"

#include <QPushButton>

namespace {

// An index into the view's list of materials, so it depends on the order of that list.
constexpr int CherryMaterial = 3;

} // namespace

void showModel(VelmoraWindow* window, bool show)
{
    window->setShowSimulation(show);
    SimulationView* view = window->getSimulationView();
    if (!view || !show)
        return;
    view->showModelData();

    // The view can be fitted only to a mesh that it has.
    const vlArtDoc* relief = window->document()->artDoc().get();
    if (relief->isCompositeBusy()) {
        // Single-shot, so later rebuilds leave the user's view alone; tied to the view's widget,
        // so it lapses if that is destroyed first.
        QObject::connect(
            relief, &vlArtDoc::renderDataComplete, view->widget(), [view] { view->fitToWindow(); },
            Qt::SingleShotConnection);
    }
}

void presentModel(VelmoraWindow* window, bool show)
{
    showModel(window, show);
    if (SimulationView* view = window->getSimulationView(); view && show) {
        view->setMaterial(CherryMaterial);
        view->fitToWindow();
    }
}

void captionShow3dButton(QPushButton* button, VelmoraWindow* window)
{
    const auto caption = [button](bool visible) {
        button->setText(visible ? QObject::tr("Hide 3D") : QObject::tr("Show 3D"));
    };
    // The signal tells only of changes, so the first caption is set directly.
    caption(window->isSimulationVisible());
    QObject::connect(window, &VelmoraWindow::simulationVisibleChanged, button, caption);
}
