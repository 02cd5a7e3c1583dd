#pragma once

#include "commands/simulate/SimulationPlayback.h"
#include "forms/SideForm.h"

class QCheckBox;
class QProgressBar;
class SimulationWidget;

/// The controls of a running simulation. It turns the playback buttons into signals, and works the 3-D view's
/// switches itself. Space and Escape reach it wherever the focus is.
class SimulateForm : public SideForm {
    Q_OBJECT

public:
    /// `speed` is from 0 to 1.
    SimulateForm(SimulationWidget* view, double speed);

    void setProgress(double fraction);
    /// Offers the buttons that make sense in that state.
    void setState(SimulationPlayback::State state);

signals:
    void restart();
    void done();
    void start();
    void step();
    void pause();
    void fastForward();
    void showVolumes();
    void speedChanged(double fraction);
    void spacePressed();

private:
    void addPlaybackGroup(double speed);
    void addViewGroup();
    void syncShowToggles();

    SimulationWidget* m_view;
    QProgressBar* m_progress;
    QPushButton* m_reset;
    QPushButton* m_start;
    QPushButton* m_pause;
    QPushButton* m_step;
    QPushButton* m_fast;
    QPushButton* m_volumes;
    QCheckBox* m_showToolpaths;
    QCheckBox* m_showRapids;
    QCheckBox* m_showSimulation;
    QCheckBox* m_showCutter;
};
