/*
 * Registers the command that animates the calculated toolpaths. A run first checks that there is
 * something to cut, then builds the moves behind a progress display, and only then creates the
 * playback and the form. Signals tie the parts together: the manager feeds the view, the form
 * drives the playback, and the playback reports state and progress back to the form. Manager and
 * playback are locals of the run, so they last until the form has been left.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/simulate/SimulateForm.h"
#include "commands/simulate/SimulationWidget.h"
#include "commands/simulate/ToolpathVolumeDialog.h"
#include "document/CADDoc.h"
#include "files/GcodeJob.h"
#include "geometry/Bounds.h"
#include "simulation/SimulationManager.h"
#include "toolpaths/ToolpathManager.h"

#include <algorithm>

namespace {

SimulatedDocument simulatedDocument(CADDoc& doc)
{
    SimulatedDocument simulated{doc.stockBounds(), doc.retract()};
    // Only the low-resolution case sets a budget; otherwise the struct's own default stands.
    if (!VelmoraApp::instance()->highResolutionSimulation())
        simulated.cellBudget = SimulatedDocument::LowResolutionCells;
    for (const ToolpathPtr& toolpath : doc.toolpathManager()->allToolpaths())
        simulated.toolpathNames.push_back(toolpath->name().toStdString());
    // The job is made here, once, and moves into the closure, so every replay writes from the same
    // job. It ignores the tile offset.
    simulated.replay = [job = GcodeJob(doc)](COutput& output, const std::shared_ptr<kr::progress>& progress) {
        return job.write(output, GcodeJob::TileOffset::Ignore, progress);
    };
    return simulated;
}

/// Plays the calculated toolpaths on the stock in the 3-D view, until the user leaves the form.
class CmdSimulate final : public CadCommandEx {
public:
    CmdSimulate() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Simulate"}; }

    bool onEscapePressed() override
    {
        // Leaves by the same route as the form's done signal, so the run still gets to switch back
        // to the drawing.
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        auto* view = dynamic_cast<SimulationWidget*>(window->getSimulationView());
        // Without a simulation view the run ends before the toolpaths are checked, and so without
        // a message. checkToolpaths() reports its own refusals.
        if (!view || !checkToolpaths())
            return Result::done();

        SimulationManager manager(nullptr, simulatedDocument(*doc));
        // Both connections precede the build, whose restart could otherwise send data before the
        // view is listening.
        connect(&manager, &SimulationManager::dataReady, view, &SimulationWidget::simulationRenderDataReady);
        connect(&manager, &SimulationManager::cutterLocation, view, &SimulationWidget::simulationCutterLocation);
        const auto build = [&manager](const std::shared_ptr<kr::progress>& progress) {
            manager.buildActions(progress);
            manager.restart();
        };
        // Leaving here is early enough that no form exists and the window has not been switched,
        // so there is nothing to undo.
        if (runWithProgress(build, tr("Building Toolpath Moves...")) || wasEndedByManager())
            return Result::cancelled();

        // Declared after the manager and therefore destroyed before it, because the playback's
        // loops call into the manager.
        SimulationPlayback playback(manager);
        SimulateForm* form = makeForm(view, manager, playback);
        window->setShowSimulation(true);
        // The fit needs the picture of the fresh stock.
        QCoreApplication::sendPostedEvents(&manager);
        view->fitToWindow();
        // Set before the start so that the first tick already runs at the speed the slider shows.
        playback.setSpeed(m_speed);
        playback.start();
        runForm(form);
        window->setShowDrawing(true);
        return Result::done();
    }

    /// Says so when there is nothing to simulate.
    bool checkToolpaths() const
    {
        ToolpathManager* manager = doc()->toolpathManager();
        // Returns false so that each check below can report and refuse in one statement.
        const auto refuse = [this](const QString& title, const QString& text) {
            VelmoraWindow::messageBoxError(title, text, window());
            return false;
        };
        // This comes first because the later checks judge the results of a calculation that must
        // have finished.
        if (!manager->isUpToDate())
            return refuse(tr("Toolpaths Busy"), tr("Please wait for toolpaths to finish calculating."));
        if (manager->toolpathCount() == 0) {
            return refuse(tr("Empty Simulation"), tr("There are no valid toolpaths in this file.  Please create at "
                                                     "least one toolpath before simulating the output."));
        }
        // One toolpath with machine time is enough: times of 0, 0 and 12 pass, while 0 and 0 are
        // refused.
        const auto cuts = [manager](const ToolpathPtr& toolpath) { return manager->machineTime(toolpath.get()) > 0; };
        if (std::ranges::none_of(manager->allToolpaths(), cuts)) {
            return refuse(tr("Empty Simulation"), tr("The toolpaths in this file are empty.  Please update your "
                                                     "toolpath settings before simulating."));
        }
        return true;
    }

    // Makes all connections between form and playback before the playback starts, so the form sees
    // its first state change.
    SimulateForm* makeForm(SimulationWidget* view, const SimulationManager& manager, SimulationPlayback& playback)
    {
        auto* form = new SimulateForm(view, m_speed);
        connect(&playback, &SimulationPlayback::stateChanged, form, &SimulateForm::setState);
        connect(&playback, &SimulationPlayback::progressChanged, form, &SimulateForm::setProgress);
        connect(form, &SimulateForm::start, &playback, &SimulationPlayback::start);
        connect(form, &SimulateForm::step, &playback, &SimulationPlayback::step);
        connect(form, &SimulateForm::pause, &playback, &SimulationPlayback::pause);
        connect(form, &SimulateForm::fastForward, &playback, &SimulationPlayback::fastForward);
        connect(form, &SimulateForm::restart, &playback, &SimulationPlayback::restart);
        connect(form, &SimulateForm::spacePressed, &playback, &SimulationPlayback::toggle);
        // The speed is kept in the command as well as passed on, since m_speed is what a new form
        // and playback are given. With the playback as context object, the connection ends before
        // the captured reference can dangle.
        connect(form, &SimulateForm::speedChanged, &playback, [this, &playback](double speed) {
            m_speed = speed;
            playback.setSpeed(speed);
        });
        connect(form, &SimulateForm::showVolumes, &playback, [this, &manager] {
            ToolpathVolumeDialog dialog(window());
            dialog.setVolumes(manager.volumes());
            // exec() blocks in its own event loop, so the dialog has to be rejected when the
            // command ends, or this call would not return.
            connect(this, &CadCommandEx::ending, &dialog, &QDialog::reject);
            dialog.exec();
        });
        connect(form, &SimulateForm::done, this, &CadCommandEx::closeForm);
        return form;
    }

    double m_speed = 1.0;
};

const RegisterCommand<CmdSimulate> registration;

} // namespace
