/*
 * Builds the side form and carries values between its widgets and the document's background
 * settings. The form only reads the document: edits go out as signals, and updateWidgets brings
 * the stored state back into the fields. Since updateParams carries three values at once, each
 * reader fills in those it does not edit from the document.
 */
#include "commands/job/aids/BackgroundForm.h"

#include "document/CADDoc.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr double SmallestScale = 0.05;
constexpr double LargestScale = 1000.0;
constexpr double FaintestOpacity = 0.05;
constexpr int OpacitySteps = 100;

} // namespace

BackgroundForm::BackgroundForm(const CADDoc* doc)
    : SideForm(tr("Edit Background")), m_doc(doc), m_opacity(named<QSlider>("opacity", Qt::Horizontal)),
      m_show(named<QCheckBox>("show")), m_clear(named<QPushButton>("clearBackground", tr("Clear Background")))
{
    setObjectName("BackgroundForm");
    // The slider counts hundredths and starts at 1, so it cannot make the picture wholly
    // transparent.
    m_opacity->setRange(1, OpacitySteps);

    auto* group = new QVBoxLayout(addGroup(tr("Background Image"), "groupBox"));
    auto* loadButton = named<QPushButton>("load", tr("Load Image"));
    group->addWidget(loadButton, 0, Qt::AlignHCenter);
    group->addSpacing(10);
    auto* grid = new FieldGrid;
    group->addLayout(grid);
    m_scale = grid->addNumber(tr("Scale"), "scale", doc);
    grid->addRow(tr("Opacity"), m_opacity);
    grid->addRow(tr("Show"), m_show);
    group->addWidget(m_clear, 0, Qt::AlignHCenter);

    // The links keep the addresses of m_scaleValue and m_visible, so these members are the halfway
    // point between widgets and signals.
    m_fields.add(makeLineEditLink(m_scale, &m_scaleValue, SmallestScale, LargestScale, tr("Scale")));
    m_fields.add(makeCheckBoxLink(m_show, &m_visible));

    connect(addButton(tr("Done"), "done"), &QPushButton::clicked, this, &BackgroundForm::done);
    connect(loadButton, &QPushButton::clicked, this, &BackgroundForm::load);
    connect(m_clear, &QPushButton::clicked, this, &BackgroundForm::clearImage);
    // These three signals come from the user's actions and not from setting a value in code, so
    // updateWidgets does not set off another update.
    connect(m_scale, &QLineEdit::editingFinished, this, &BackgroundForm::readFields);
    connect(m_show, &QCheckBox::clicked, this, &BackgroundForm::readFields);
    connect(m_opacity, &QSlider::sliderReleased, this, &BackgroundForm::readOpacity);
    updateWidgets();
}

void BackgroundForm::updateWidgets()
{
    const CADDoc::background_settings background = m_doc->backgroundSettings();
    m_scaleValue = background.scale;
    m_visible = background.visible;
    m_fields.toWidgets();
    // Rounding matters here: 100 * 0.29 comes out just under 29 in floating point, and truncation
    // would show 28.
    m_opacity->setValue(qRound(OpacitySteps * background.opacity));
    // A single pixel stands for no picture.
    m_clear->setEnabled(background.image.width() > 1 || background.image.height() > 1);
}

void BackgroundForm::readFields()
{
    evaluateField(m_scale);
    m_fields.fromWidgets();
    // The scale is limited once more before it leaves: a value of 2000 goes out as 1000, and 0 as
    // 0.05.
    emit updateParams(std::clamp(m_scaleValue, SmallestScale, LargestScale),
                      std::clamp(m_doc->backgroundSettings().opacity, FaintestOpacity, 1.0), m_visible);
}

void BackgroundForm::readOpacity()
{
    const CADDoc::background_settings background = m_doc->backgroundSettings();
    // Without the cast, integer division would turn every position below 100 into 0; 35 becomes
    // 0.35.
    emit updateParams(background.scale, static_cast<double>(m_opacity->sliderPosition()) / OpacitySteps,
                      background.visible);
}
