/*
 * Implements one settings pane that serves several kinds of toolpath by hiding rows and groups.
 * The constructor creates every widget, with ramping and direction hidden until they are asked
 * for. Public members hold the values: updateWidgets copies them into the widgets, and validate
 * reads the widgets back when the user accepts. Of the combos, the offset direction also acts at
 * once, updating its member, the fields that depend on it and whoever listens to
 * offsetDirectionChanged.
 */
#include "commands/toolpath/forms/EditToolpathPane.h"

#include "commands/toolpath/controls/ToolSelectionComponent.h"
#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "toolpaths/kinds/ContourToolpath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int PercentDecimals = 0;
constexpr double MaxPercent = 500.0;
constexpr DimensionRange StrokeLengthRange{0.5, 500.0, 0.01, 100.0};
constexpr DimensionRange StepoverRange{0.01, 100.0, 0.001, 4.0};
constexpr DimensionRange SurfaceStockRange{0.0, 25.0, 0.0, 1.0};
constexpr DimensionRange WallStockRange{-20.0, 20.0, -1.0, 1.0};
constexpr DimensionRange TabSizeRange{0.1, 100.0, 0.01, 4.0};

} // namespace

// Groups appear in the order of these calls. All of them are made even for kinds that hide them,
// because updateWidgets writes to each widget without a null check.
EditToolpathPane::EditToolpathPane(const QString& title, CADDoc* doc)
    : ToolpathSettingsPane(title, doc, CadCommandUtils::Features::Any)
{
    setObjectName("EditToolpathPane");
    addSettings();
    addRamping();
    addTabs();
    addNameAndButtons();
    m_rampBox->hide();
    m_settings->setRowVisible(m_direction, false);

    connect(m_tool, &ToolSelectionComponent::edited, this,
            [this] { writeDimension(m_stepover, toolSettings.stepover, m_doc->displayMM()); });
    // The choice is taken first, since both following steps work from offsetDirection.
    connect(m_offset, &QComboBox::currentIndexChanged, this, [this] {
        takeOffsetChoice();
        enableOffsetFields();
        emit offsetDirectionChanged(offsetDirection);
    });
}

void EditToolpathPane::addSettings()
{
    m_settings = addFields(tr("Toolpath Settings"), "groupToolpathSettings");
    m_stepover = m_settings->addLength(tr("Stepover"), "stepover", m_doc);
    m_stepoverVariation = m_settings->addNumber(tr("Stepover Variation"), "stepoverVariation", m_doc, "%");
    m_minLength = m_settings->addLength(tr("Min Length"), "minLength", m_doc);
    m_maxLength = m_settings->addLength(tr("Max Length"), "maxLength", m_doc);
    m_minOverlap = m_settings->addNumber(tr("Min Overlap"), "minOverlap", m_doc, "%");
    m_maxOverlap = m_settings->addNumber(tr("Max Overlap"), "maxOverlap", m_doc, "%");
    m_offset = m_settings->addCombo(tr("Offset Direction"), "offsetCombo");
    // Each entry carries its side as a plain int, so selection goes by value and the entries may
    // be reordered without changing the meaning of offsetDirection.
    m_offset->addItem(tr("Outside / Right"), int{ContourParameters::OutsideOrRight});
    m_offset->addItem(tr("Inside / Left"), int{ContourParameters::InsideOrLeft});
    m_offset->addItem(tr("No Offset"), int{ContourParameters::NoOffset});
    addAngle(m_settings);
    m_stockToLeave = m_settings->addLength(tr("Stock to Leave"), "stockToLeave", m_doc);
    m_direction = addDirection(m_settings, "direction_");
}

void EditToolpathPane::addTabs()
{
    FieldGrid* tabs = addFields(tr("Tabs"), "tabGroupBox");
    // The group box around the grid, so that hiding it removes the title and all tab fields
    // together.
    m_tabBox = tabs->parentWidget();
    m_tabWidth = tabs->addLength(tr("Width"), "tabWidth", m_doc);
    m_tabHeight = tabs->addLength(tr("Height"), "tabHeight", m_doc);
    m_ignoreTabs = tabs->addCheckBox(tr("Ignore Tabs"), "ignoreTabs");
}

void EditToolpathPane::hideAngle()
{
    m_settings->setRowVisible(m_angle, false);
}

// Call this before updateWidgets: it only records the flag, and the direction and stock rows
// follow it the next time enableOffsetFields runs.
void EditToolpathPane::hideOffset()
{
    m_settings->setRowVisible(m_offset, false);
    m_offsetHidden = true;
}

void EditToolpathPane::hideTabs()
{
    m_tabBox->hide();
}

void EditToolpathPane::hideStockToLeave()
{
    m_settings->setRowVisible(m_stockToLeave, false);
}

void EditToolpathPane::hideTextureSettings()
{
    for (QLineEdit* field : {m_stepover, m_stepoverVariation, m_minLength, m_maxLength, m_minOverlap, m_maxOverlap})
        m_settings->setRowVisible(field, false);
}

void EditToolpathPane::showDirection()
{
    m_settings->setRowVisible(m_direction, true);
}

// Until this is called the hidden box counts as not in use, and validateRamping leaves the ramp
// settings untouched.
void EditToolpathPane::showRamping()
{
    m_rampBox->show();
}

void EditToolpathPane::updateWidgets()
{
    ToolpathSettingsPane::updateWidgets();
    const bool metric = m_doc->displayMM();
    writeDimension(m_stepover, toolSettings.stepover, metric);
    writeDimension(m_stockToLeave, toolSettings.stockToLeave, metric);
    writeDimension(m_minLength, minLength, metric);
    writeDimension(m_maxLength, maxLength, metric);
    writeDimension(m_tabWidth, tabWidth, metric);
    writeDimension(m_tabHeight, tabHeight, metric);
    writeDouble(m_stepoverVariation, stepoverVariation, PercentDecimals);
    writeDouble(m_minOverlap, minOverlap, PercentDecimals);
    writeDouble(m_maxOverlap, maxOverlap, PercentDecimals);
    m_ignoreTabs->setChecked(ignoreTabs);
    m_direction->setCurrentIndex(climb ? Climb : Conventional);

    // Filling the pane is no choice by the user, so offsetDirectionChanged must not be emitted.
    // The blocker also silences the pane's own handler, which is why enableOffsetFields is called
    // explicitly below.
    const QSignalBlocker noChoice(m_offset);
    // findData returns -1 for a value that no entry carries; the maximum turns that into 0, the
    // Outside / Right entry.
    m_offset->setCurrentIndex(std::max(0, m_offset->findData(offsetDirection)));
    enableOffsetFields();
}

void EditToolpathPane::takeOffsetChoice()
{
    offsetDirection = readCurrentData(m_offset);
}

/// A cut on the line has no wall to climb or to leave stock on.
void EditToolpathPane::enableOffsetFields()
{
    // Without an offset row the value of offsetDirection says nothing about this kind of toolpath,
    // so it must not disable the other rows.
    const bool enabled = m_offsetHidden || offsetDirection != ContourParameters::NoOffset;
    m_settings->setRowEnabled(m_direction, enabled);
    m_settings->setRowEnabled(m_stockToLeave, enabled);
}

// The two combos need no range check and are taken first. The rest stops at the first field
// refused, so members read before it already hold their new values while the pane stays open.
bool EditToolpathPane::validate()
{
    takeOffsetChoice();
    climb = m_direction->currentIndex() == Climb;
    return validateRamping() && validateTexture() && validateStockToLeave() && validateTabs() && validateDepths() &&
           validateAngle();
}

bool EditToolpathPane::validateTexture()
{
    // The stepover stands for all six texture fields, because hideTextureSettings hides them
    // together.
    if (!isInUse(m_stepover))
        return true;
    const auto percent = [this](QLineEdit* edit, double& value, const QString& name) {
        return m_read.number(edit, value, 0.0, MaxPercent, name, PercentDecimals);
    };
    return percent(m_stepoverVariation, stepoverVariation, tr("Stepover Variation")) &&
           percent(m_minOverlap, minOverlap, tr("Min Overlap")) &&
           percent(m_maxOverlap, maxOverlap, tr("Max Overlap")) &&
           m_read.length(m_minLength, minLength, StrokeLengthRange, tr("Min Length")) &&
           m_read.length(m_maxLength, maxLength, StrokeLengthRange, tr("Max Length")) &&
           m_read.length(m_stepover, toolSettings.stepover, StepoverRange, tr("Stepover"));
}

bool EditToolpathPane::validateStockToLeave()
{
    if (!m_stockToLeave->isVisibleTo(this))
        return true;
    // Without an offset the lower limit is zero; with one, negative stock is allowed. An entry of
    // -0.5 is thus refused here and accepted by the wall range below.
    if (m_offsetHidden)
        return m_read.length(m_stockToLeave, toolSettings.stockToLeave, SurfaceStockRange, tr("Stock to Leave"));
    return m_read.length(m_stockToLeave, toolSettings.stockToLeave, WallStockRange, tr("Stock To Leave"));
}

bool EditToolpathPane::validateTabs()
{
    if (!isInUse(m_tabBox))
        return true;
    ignoreTabs = m_ignoreTabs->isChecked();
    // With tabs ignored the sizes are not read, so tabWidth and tabHeight keep their previous
    // values and a wrong entry does not block acceptance.
    return ignoreTabs || (m_read.length(m_tabWidth, tabWidth, TabSizeRange, tr("Tab Width")) &&
                          m_read.length(m_tabHeight, tabHeight, TabSizeRange, tr("Tab Height")));
}
