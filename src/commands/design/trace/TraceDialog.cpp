/*
 * Runs the tracing dialog: the controls edit the caller's settings, a delayed refresh turns the
 * picture into monochrome, and the trace button turns that into shapes. An edit disables OK until
 * the next completed trace; the threshold, invert and angle controls also restart the preview
 * timer. When it fires, updateImage rebuilds the monochrome picture and removes the old outlines.
 * The trace itself runs on another thread behind a wait box, and works on that same monochrome
 * picture.
 */
#include "commands/design/trace/TraceDialog.h"

#include "commands/design/trace/ImageWidget.h"
#include "commands/design/trace/PanTracker.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QtConcurrentRun>

namespace {

constexpr QSize InitialSize(850, 600);
constexpr int PreviewDelayMilliseconds = 500;
constexpr int SliderSteps = 99;
constexpr double LowestOpeningThreshold = 0.01;
constexpr double HighestOpeningThreshold = 0.99;
/// 27 / 99 * 99 is just under 27: without this the slider would reopen one step lower.
constexpr double RoundingSlack = 1e-9;
constexpr int AngleDecimals = 1;

QFormLayout* addGroup(QBoxLayout* column, const QString& title)
{
    auto* group = new QGroupBox(title);
    column->addWidget(group);
    return new QFormLayout(group);
}

template <class Handler>
QPushButton* addButton(QBoxLayout* layout, const QString& objectName, const QString& text, const Handler& onClick)
{
    auto* button = named<QPushButton>(objectName, text);
    QObject::connect(button, &QPushButton::clicked, button, onClick);
    layout->addWidget(button);
    return button;
}

} // namespace

TraceDialog::TraceDialog(QWidget* parent, const QImage& picture, TraceSettings& settings)
    : QDialog(parent), m_settings(settings), m_picture(picture)
{
    setWindowTitle(tr("Image Tracing"));
    auto* columns = new QHBoxLayout;
    columns->addLayout(makeControls());
    columns->addLayout(makePreview(), 1);
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(columns, 1);
    rows->addLayout(makeButtons());
    resize(InitialSize);

    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(PreviewDelayMilliseconds);
    // The order matters here. The buttons exist before showSettings, whose changes can call
    // setTraced through the connected slots. showSettings comes before updateImage, which reads
    // the curve settings back from the widgets and would otherwise replace the caller's values
    // with those of unfilled controls. updateImage also stops the timer that filling in the
    // controls may have started.
    connectControls();
    showSettings();
    updateImage();
    setTraced(false);
}

QLayout* TraceDialog::makeControls()
{
    auto* column = new QVBoxLayout;
    QFormLayout* monochrome = addGroup(column, tr("Convert to Monochrome"));
    m_threshold = named<QSlider>("thresholdSlider", Qt::Horizontal);
    m_threshold->setRange(0, SliderSteps);
    monochrome->addRow(tr("Threshold"), m_threshold);
    m_invert = named<QCheckBox>("invertCheckBox");
    monochrome->addRow(tr("Invert"), m_invert);

    QFormLayout* tracing = addGroup(column, tr("Trace Image"));
    m_curves = named<QCheckBox>("convertToCurves");
    tracing->addRow(tr("Convert to curves"), m_curves);
    m_cornerAngle = named<QLineEdit>("thresholdAngle");
    tracing->addRow(tr("Threshold Angle"), m_cornerAngle);

    m_update = addButton(column, "updateButton", tr("Trace Image"), [this] { on_updateButton_clicked(); });
    column->addStretch();
    return column;
}

QLayout* TraceDialog::makePreview()
{
    m_preview = named<ImageWidget>("preview");
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addStretch();
    addButton(zoomRow, "zoomFit", tr("Fit"), [this] { m_preview->zoomToFit(); });
    addButton(zoomRow, "zoomIn", tr("Zoom +"), [this] { m_preview->zoomIn(); });
    addButton(zoomRow, "zoom100", tr("100%"), [this] { m_preview->setZoom(1.0); });
    addButton(zoomRow, "zoomOut", tr("Zoom -"), [this] { m_preview->zoomOut(); });

    auto* area = named<QScrollArea>("scrollArea");
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    area->setSizeAdjustPolicy(QScrollArea::AdjustToContents);
    area->setWidget(m_preview);
    // The dialog is its parent and deletes it, so the pointer is not kept.
    new PanTracker(area, this);

    auto* column = new QVBoxLayout;
    column->addLayout(zoomRow);
    column->addWidget(area);
    return column;
}

QLayout* TraceDialog::makeButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_ok = addButton(row, "okButton", tr("Ok"), [this] { on_okButton_clicked(); });
    addButton(row, "cancelButton", tr("Cancel"), [this] { on_cancelButton_clicked(); });
    return row;
}

void TraceDialog::connectControls()
{
    connect(m_threshold, &QSlider::valueChanged, this, &TraceDialog::on_thresholdSlider_valueChanged);
    connect(m_invert, &QCheckBox::toggled, this, &TraceDialog::on_invertCheckBox_stateChanged);
    connect(m_curves, &QCheckBox::toggled, this, &TraceDialog::on_convertToCurves_stateChanged);
    connect(m_cornerAngle, &QLineEdit::textEdited, this, &TraceDialog::on_thresholdAngle_textEdited);
    connect(&m_previewTimer, &QTimer::timeout, this, &TraceDialog::updateImage);
}

void TraceDialog::showSettings()
{
    const double threshold = std::clamp(m_settings.threshold, LowestOpeningThreshold, HighestOpeningThreshold);
    // The cast drops the fraction: 0.5 gives 49.5 and so step 49. The slider's slot then stores 49
    // / 99, so the settings match the handle.
    m_threshold->setValue(int(SliderSteps * threshold + RoundingSlack));
    m_invert->setChecked(m_settings.invert);
    m_curves->setChecked(m_settings.curve.curves);
    writeDouble(m_cornerAngle, m_settings.curve.cornerAngle, AngleDecimals);
}

void TraceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized window is restored, and
    // must not undo the user's zoom.
    if (!event->spontaneous())
        m_preview->zoomToFit();
}

void TraceDialog::on_thresholdSlider_valueChanged(int value)
{
    invalidate();
    m_settings.threshold = double(value) / SliderSteps;
}

void TraceDialog::on_invertCheckBox_stateChanged(int state)
{
    invalidate();
    // The connected signal sends a bool, which arrives here as 0 or 1.
    m_settings.invert = state > 0;
}

void TraceDialog::on_convertToCurves_stateChanged()
{
    // Curves do not affect the monochrome picture, so no refresh is started, and the old outlines
    // stay visible while OK is off.
    setTraced(false);
}

void TraceDialog::on_thresholdAngle_textEdited()
{
    invalidate();
}

void TraceDialog::on_updateButton_clicked()
{
    // A refresh that came after a quick trace would wipe its outlines.
    if (m_previewTimer.isActive())
        updateImage();
    // Needed even without a pending refresh, as toggling the curves starts none.
    readCurveSettings();

    if (std::optional<TracedShapes> traced = traceBehindWaitBox()) {
        m_shapes = std::move(traced->paths);
        m_preview->setPaths(traced->preview);
        setTraced(true);
        // The trace button has just been disabled, so the focus goes on to OK.
        m_ok->setFocus();
    }
}

void TraceDialog::on_okButton_clicked()
{
    accept();
}

void TraceDialog::on_cancelButton_clicked()
{
    reject();
}

// Enables exactly one of the two buttons: tracing while the shapes are out of date, and OK while
// they are current.
void TraceDialog::setTraced(bool traced)
{
    m_update->setEnabled(!traced);
    m_ok->setEnabled(traced);
}

void TraceDialog::invalidate()
{
    setTraced(false);
    m_previewTimer.start();
}

void TraceDialog::updateImage()
{
    m_previewTimer.stop();
    readCurveSettings();
    m_monochrome = toMonochrome(m_picture, m_settings.threshold, m_settings.invert);
    m_preview->setImage(m_monochrome);
    m_preview->setPaths({});
}

void TraceDialog::readCurveSettings()
{
    m_settings.curve.curves = m_curves->isChecked();
    m_settings.curve.cornerAngle = readDouble(m_cornerAngle);
}

std::optional<TracedShapes> TraceDialog::traceBehindWaitBox()
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), tr("Tracing image..."), QMessageBox::Cancel, this);
    std::atomic<bool> cancelled = false;
    QThreadPool ownThread;
    QFutureWatcher<TracedShapes> watcher;
    // Connected before the future is set, so that its end cannot be missed; the signal then closes
    // the box as Cancel does.
    connect(&watcher, &QFutureWatcherBase::finished, &box, &QDialog::reject);
    // The picture and the settings are copied for the worker, but the flag is passed by reference,
    // so it must outlive the work.
    watcher.setFuture(QtConcurrent::run(&ownThread, traceShapes, m_monochrome, m_settings, std::cref(cancelled)));
    box.exec();

    // The box closes on Cancel or when the work ends, and the future tells which. Waiting for the
    // pool after setting the flag keeps the flag alive for as long as the worker may read it.
    cancelled = !watcher.future().isFinished();
    ownThread.waitForDone();
    // The future cancels itself when the work throws, as it may for want of memory.
    if (cancelled || watcher.future().isCanceled())
        return std::nullopt;
    return watcher.result();
}
