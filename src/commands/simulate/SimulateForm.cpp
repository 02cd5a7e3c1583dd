/*
 * Builds the side panel of the simulation and keeps it in step with playback and view. The
 * playback buttons, the speed slider and the volumes button only emit signals, whereas the
 * material and visibility controls act on the view directly. In return setState() and
 * setProgress() show what the playback reports, and the view's change signals refresh the material
 * list and the check boxes. Both directions are arranged so that an update from code does not come
 * back as a user's command.
 */
#include "commands/simulate/SimulateForm.h"

#include "commands/simulate/SimulationWidget.h"
#include "forms/FieldGrid.h"
#include "forms/KeyInterceptor.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int ProgressSteps = 1000;
// One slider step is 1 / 200, or 0.005, of full speed.
constexpr int SpeedSteps = 200;
constexpr int PlaybackButtonHeight = 50;

} // namespace

SimulateForm::SimulateForm(SimulationWidget* view, double speed) : SideForm(tr("Simulate Toolpaths")), m_view(view)
{
    setObjectName("SimulateForm");
    addPlaybackGroup(speed);
    addViewGroup();
    connect(addButton(tr("Done"), "done_"), &QPushButton::clicked, this, &SimulateForm::done);

    // Space would otherwise press whichever button has the focus. The result tells whether the key
    // was used, so keys other than these two are reported as not handled.
    new KeyInterceptor(this, [this](const QKeyEvent* event) {
        if (event->key() == Qt::Key_Space)
            emit spacePressed();
        else if (event->key() == Qt::Key_Escape)
            emit done();
        else
            return false;
        return true;
    });
}

void SimulateForm::addPlaybackGroup(double speed)
{
    FieldGrid* grid = addFields(tr("Playback"), "groupBox_2");
    m_progress = named<QProgressBar>("progressBar");
    m_progress->setRange(0, ProgressSteps);
    grid->addFullRow(m_progress);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 10);
    // `signal` is one of the form's own signals, and the click is connected straight to it without
    // a slot between.
    const auto addControl = [&](const char* name, const char* icon, const QString& toolTip, auto signal) {
        auto* button = named<QPushButton>(name, QIcon(icon), QString());
        button->setToolTip(toolTip);
        button->setIconSize({24, 24});
        button->setMinimumHeight(PlaybackButtonHeight);
        connect(button, &QPushButton::clicked, this, signal);
        row->addWidget(button);
        return button;
    };
    m_reset = addControl("reset", ":/qml/icons/fa-fast-backward.png", tr("Reset Simulation"), &SimulateForm::restart);
    m_start = addControl("start", ":/qml/icons/fa-play.png", tr("Begin Animated Simulation"), &SimulateForm::start);
    m_pause = addControl("pause", ":/qml/icons/fa-pause.png", tr("Pause Animation"), &SimulateForm::pause);
    m_step = addControl("step", ":/qml/icons/fa-step-forward.png", tr("Step Simulation Forward"), &SimulateForm::step);
    m_fast = addControl("fast", ":/qml/icons/fa-fast-forward.png", tr("Fast Forward"), &SimulateForm::fastForward);
    grid->addFullRow(buttons);

    auto* slider = named<QSlider>("speed", Qt::Horizontal);
    slider->setRange(0, SpeedSteps);
    // Set before the connection, so building the form announces no speed. The value is rounded to
    // a step: 0.333 becomes 67, which a later reading would give as 0.335.
    slider->setValue(qRound(speed * SpeedSteps));
    connect(slider, &QSlider::valueChanged, this, [this](int value) { emit speedChanged(double(value) / SpeedSteps); });
    grid->addRow(tr("Speed"), slider);
}

void SimulateForm::addViewGroup()
{
    FieldGrid* grid = addFields(tr("Simulation View"), "groupBox");
    auto* materials = named<QComboBox>("materials");
    materials->addItems(m_view->getMaterials());
    // Chosen before the connection below, so that opening the form does not set the view's
    // material again.
    materials->setCurrentIndex(m_view->material());
    connect(materials, &QComboBox::currentIndexChanged, m_view, &SimulationWidget::setMaterial);
    // The two connections do not chase each other, because setting a combo to the index it already
    // has emits nothing.
    connect(m_view, &SimulationWidget::materialChanged, materials,
            [this, materials] { materials->setCurrentIndex(m_view->material()); });
    grid->addFullRow(materials);

    m_showToolpaths = grid->addCheckBox(tr("Show Toolpath"), "showToolpaths");
    m_showRapids = grid->addCheckBox(tr("Show Rapids"), "showRapids");
    m_showSimulation = grid->addCheckBox(tr("Show Simulation"), "showSimulation");
    m_showCutter = grid->addCheckBox(tr("Show Cutter"), "showCutter");
    // Reads into all four check boxes, so it must follow their creation.
    syncShowToggles();
    // Only the user's clicks go to the view, which therefore remembers the rapids while the toolpath is hidden.
    connect(m_showToolpaths, &QCheckBox::clicked, m_view, &SimulationWidget::setShowToolpath);
    connect(m_showSimulation, &QCheckBox::clicked, m_view, &SimulationWidget::setShowSimulation);
    connect(m_showCutter, &QCheckBox::clicked, m_view, &SimulationWidget::setShowCutter);
    // Asking for the rapids also turns the toolpath on, while hiding them leaves the toolpath as
    // it is.
    connect(m_showRapids, &QCheckBox::clicked, this, [this](bool show) {
        m_view->setShowRapids(show);
        if (show)
            m_view->setShowToolpath(true);
    });
    // Changes made by one switch to another, such as rapids turning on the toolpath, reach the
    // boxes this way.
    connect(m_view, &SimulationWidget::changed, this, &SimulateForm::syncShowToggles);

    m_volumes = named<QPushButton>("volumes", tr("Show Toolpath Volumes"));
    connect(m_volumes, &QPushButton::clicked, this, &SimulateForm::showVolumes);
    grid->addFullRow(m_volumes);
}

// setChecked() does not emit clicked, the signal that the view is connected to, so copying the
// view's state here cannot write back to it.
void SimulateForm::syncShowToggles()
{
    m_showToolpaths->setChecked(m_view->showToolpath());
    m_showRapids->setChecked(m_view->showRapids());
    m_showSimulation->setChecked(m_view->showSimulation());
    m_showCutter->setChecked(m_view->showCutter());
}

void SimulateForm::setProgress(double fraction)
{
    // The cast cuts off the fraction: 0.4567 gives 456, and 0.9999 gives 999, so the bar fills
    // only at 1.0.
    m_progress->setValue(static_cast<int>(fraction * ProgressSteps));
}

void SimulateForm::setState(SimulationPlayback::State state)
{
    using State = SimulationPlayback::State;
    // Start and pause exchange places on this flag, so just one of them is visible. In the paused
    // state start is shown, and step and fast forward are enabled.
    const bool running = state == State::Playing || state == State::FastForward;
    m_reset->setEnabled(state != State::Reset && state != State::Playing);
    m_start->setVisible(!running);
    m_pause->setVisible(running);
    m_step->setEnabled(!running);
    m_fast->setEnabled(state != State::FastForward && state != State::Finished);
    // The volumes are offered only once the whole job has been cut.
    m_volumes->setVisible(state == State::Finished);
}
