/*
 * Lets the user choose a tool and edit its stepover, depth per pass, rates and speed on the
 * dialog's own copy of the settings. updateWidgets writes the copy into the fields, and validate
 * reads them back when the dialog is accepted. Choosing a tool from the library replaces the
 * related values in the copy and fills the fields again. The caller fetches the copy with
 * getValues after acceptance.
 */
#include "commands/toolpath/controls/ToolpathEditToolDialog.h"

#include "commands/library/SelectToolDialog.h"
#include "commands/toolpath/controls/FieldReader.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "document/CADDoc.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldGrid.h"
#include "forms/MessageBoxes.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These decimals are used both to write the fields and to read them back. If the two differed,
// FieldReader would take an untouched field for an edited one and store its rounded number.
constexpr int RateDecimals = 1;
constexpr int LengthDecimals = 3;
constexpr double MinRate = 1.0;
constexpr double MaxRate = 20'000.0;
constexpr int MaxRpm = 100'000;
constexpr double MinStep = 0.01;
constexpr double MaxStep = 100.0;
constexpr int DialogWidth = 380;
constexpr int CaptionWidth = 110;

} // namespace

ToolpathEditToolDialog::ToolpathEditToolDialog(QWidget* parent, CADDoc* doc, const ToolpathToolSettings& settings,
                                               const ToolDialogOptions& options)
    : QDialog(parent), m_doc(doc), m_settings(settings), m_options(options)
{
    setObjectName("ToolpathEditToolDialog");
    setWindowTitle(tr("Edit Tool"));
    setMinimumWidth(DialogWidth);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeToolGroup());
    layout->addWidget(makeCuttingGroup());
    layout->addWidget(makeSpeedsGroup());
    layout->addWidget(
        named<QLabel>("unitsLabel", doc->displayMM() ? tr("All units in MM") : tr("All units in inches")));
    layout->addStretch();
    layout->addWidget(makeDialogButtons(this));

    // The field pointers are null until the three groups have been made, so the fields can be
    // filled no earlier than here.
    updateWidgets();
    prepareDialog(this);
}

QWidget* ToolpathEditToolDialog::makeToolGroup()
{
    m_toolLabel = named<QLabel>("toolLabel");
    // A tool's name is data. Left to itself, QLabel guesses the format and would show a name that
    // contains tags as rich text.
    m_toolLabel->setTextFormat(Qt::PlainText);
    m_toolLabel->setWordWrap(true);
    auto* button = named<QPushButton>("selectToolButton", tr("Select Tool"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // it in place of the dialog's own default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &ToolpathEditToolDialog::selectTool);

    auto* group = new QGroupBox(tr("Tool"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_toolLabel, 1);
    row->addWidget(button);
    return group;
}

QWidget* ToolpathEditToolDialog::makeCuttingGroup()
{
    auto* grid = new FieldGrid(new QGroupBox(tr("Cutting Parameters")));
    m_stepover = addMeasure(grid, tr("Stepover"), "stepover");
    m_stepDown = addMeasure(grid, tr("Depth per Pass"), "stepDown");
    // A row that does not apply is hidden, not left out, so updateWidgets can write to both fields
    // without a null check.
    grid->setRowVisible(m_stepover, m_options.showStepover);
    grid->setRowVisible(m_stepDown, m_options.showDepthPerPass);
    return grid->parentWidget();
}

QWidget* ToolpathEditToolDialog::makeSpeedsGroup()
{
    auto* grid = new FieldGrid(new QGroupBox(tr("Speeds and Feeds (per Minute)")));
    m_plungeRate = addMeasure(grid, tr("Plunge Rate"), "plungeRate");
    m_feedRate = addMeasure(grid, tr("Feed Rate"), "feedRate");
    m_rpm = grid->addInteger(tr("RPM"), "rpm", m_doc);
    return grid->parentWidget();
}

/// A length or a rate. One line at the foot of the dialog names the unit for all.
QLineEdit* ToolpathEditToolDialog::addMeasure(FieldGrid* grid, const QString& caption, const QString& objectName)
{
    grid->setColumnMinimumWidth(0, CaptionWidth);
    QLineEdit* edit = grid->addText(caption, objectName);
    installExpressionFilter(edit, m_doc);
    return edit;
}

void ToolpathEditToolDialog::updateWidgets()
{
    const bool metric = m_doc->displayMM();
    m_toolLabel->setText(m_settings.tool.displayName());
    writeDimension(m_stepover, m_settings.stepover, metric, LengthDecimals);
    writeDimension(m_stepDown, m_settings.stepdown, metric, LengthDecimals);
    writeDimension(m_plungeRate, m_settings.speeds.plungerate, metric, RateDecimals);
    writeDimension(m_feedRate, m_settings.speeds.feedrate, metric, RateDecimals);
    writeInt(m_rpm, m_settings.speeds.rpm);
}

void ToolpathEditToolDialog::selectTool()
{
    const auto tool = selectToolDialog(this, ToolDialogUse::Choose);
    if (!tool)
        return;
    // Refused before anything is stored, so the earlier tool and its values stay.
    if (m_options.requiresVCutter && !tool->isVee()) {
        showMessage(this, QMessageBox::Warning, tr("Warning"),
                    tr("This toolpath requires a V-cutter for proper operation."));
        return;
    }
    // Numbers typed into the fields but not yet accepted are lost here, as the tool brings its own
    // rates, speed, stepover and depth per pass.
    m_settings = withLibraryTool(m_settings, *tool);
    updateWidgets();
}

bool ToolpathEditToolDialog::validate()
{
    const FieldReader read(m_doc);
    ToolSpeeds& speeds = m_settings.speeds;
    // The chain stops at the first field that fails, and the fields before it have then already
    // been stored. That does not reach the toolpath, as m_settings is a copy. A hidden stepover or
    // depth per pass is skipped, since the user could not correct it.
    return read.measure(m_feedRate, speeds.feedrate, MinRate, MaxRate, tr("Feedrate"), RateDecimals) &&
           read.measure(m_plungeRate, speeds.plungerate, MinRate, MaxRate, tr("Plungerate"), RateDecimals) &&
           checkIntegerRange(m_rpm, m_options.allowZeroRpm ? 0 : 1, MaxRpm, tr("RPM"), &speeds.rpm) &&
           (!m_options.showDepthPerPass ||
            read.measure(m_stepDown, m_settings.stepdown, MinStep, MaxStep, tr("Depth per Pass"), LengthDecimals)) &&
           (!m_options.showStepover ||
            read.measure(m_stepover, m_settings.stepover, MinStep, MaxStep, tr("Stepover"), LengthDecimals));
}

void ToolpathEditToolDialog::done(int result)
{
    // QDialog's accept and reject both come through here. Cancelling closes without a check, and a
    // failed check leaves out the base call, which is what keeps the dialog open.
    if (result != Accepted || validate())
        QDialog::done(result);
}
