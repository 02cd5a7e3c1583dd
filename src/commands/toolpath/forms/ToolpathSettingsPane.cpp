/*
 * Provides the common part of the toolpath side panes: tool, vectors, depths, and optional angle,
 * direction and ramping. Values travel through members such as toolSettings, selection and
 * toolpathName, which updateWidgets shows and accept reads back. A subclass adds its groups in its
 * constructor and combines the validate helpers in its own validate. The pane reports its end by
 * emitting endPane, with true once everything has been accepted.
 */
#include "commands/toolpath/forms/ToolpathSettingsPane.h"

#include "commands/toolpath/controls/DepthsGroup.h"
#include "commands/toolpath/controls/ToolSelectionComponent.h"
#include "commands/toolpath/controls/VectorsGroup.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr DimensionRange DepthRange{0.0, 1000.0, 0.0, 30.0};
constexpr double MaxRampAngle = 90.0;
constexpr double MaxAngle = 180.0;

} // namespace

ToolpathSettingsPane::ToolpathSettingsPane(const QString& title, CADDoc* doc, CadCommandUtils::Features features)
    : SideForm(title), m_doc(doc), m_read(doc),
      m_tool(new ToolSelectionComponent({tr("Tool"), "toolDescription", "editToolButton", tr("Edit")}, doc,
                                        &toolSettings)),
      m_vectors(new VectorsGroup({tr("Vectors"), "vectorLabel", "changeVectors"}, doc, features)),
      m_depths(new DepthsGroup(tr("Cutting Depth"), DepthsGroup::StartAndMaxPicture,
                               {tr("Start Depth (S)"), "startDepth", tr("Use Stock Top"), "useStockTopLink"},
                               {tr("Max Depth (D)"), "maxDepth", tr("Use Stock Bottom"), "useStockBottomLink"}, doc))
{
    body()->addWidget(m_tool);
    body()->addWidget(m_vectors);
    body()->addWidget(m_depths);
}

void ToolpathSettingsPane::addAngle(FieldGrid* grid)
{
    m_angle = grid->addNumber(tr("Angle"), "angle", m_doc);
}

// Subclasses compare the index with Climb and Conventional, so the entries have to keep that
// order.
QComboBox* ToolpathSettingsPane::addDirection(FieldGrid* grid, const QString& objectName)
{
    return grid->addCombo(tr("Direction"), objectName, {tr("Climb"), tr("Conventional")});
}

void ToolpathSettingsPane::addRamping()
{
    m_rampBox = addGroup(tr("Ramping"), "rampBox");
    // An unchecked group box disables its contents, so the entry angle can be edited only while
    // ramping is on.
    m_rampBox->setCheckable(true);
    m_rampAngle = (new FieldGrid(m_rampBox))->addNumber(tr("Entry Angle"), "rampAngle", m_doc, tr("Degrees"));
}

void ToolpathSettingsPane::addNameAndButtons()
{
    m_name = named<QLineEdit>("name");
    (new QVBoxLayout(addGroup(tr("Name"))))->addWidget(m_name);

    // Shared by the Cancel button and the Escape key. It restores no members, so after a refused
    // Ok they may hold some values already read.
    const auto cancel = [this] { emit endPane(false); };
    connect(addButton(tr("Ok"), "okButton"), &QPushButton::clicked, this, &ToolpathSettingsPane::accept);
    connect(addButton(tr("Cancel"), "cancelButton"), &QPushButton::clicked, this, cancel);
    // For the whole window, since the focus is mostly in the design view.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, cancel);
}

ToolDialogOptions& ToolpathSettingsPane::toolDialogOptions()
{
    return m_tool->options;
}

void ToolpathSettingsPane::hideDepths()
{
    m_depths->hide();
}

// Writes to the angle, ramp and name widgets without a null check, so addAngle, addRamping and
// addNameAndButtons must have run before.
void ToolpathSettingsPane::updateWidgets()
{
    m_tool->updateWidgets();
    m_vectors->setSelection(selection);
    m_depths->write(toolSettings.startDepth, toolSettings.endDepth);
    writeDouble(m_angle, toolSettings.angle, AngleDecimals);
    m_rampBox->setChecked(toolSettings.enableRamping);
    writeDouble(m_rampAngle, toolSettings.rampAngle, AngleDecimals);
    m_name->setText(toolpathName);
}

// Name and selection are taken only after validation and the rate check succeed. Otherwise endPane
// is not emitted and the pane stays open for correction.
void ToolpathSettingsPane::accept()
{
    if (!validate() || !m_tool->checkRates())
        return;
    toolpathName = m_name->text();
    selection = m_vectors->selection();
    emit endPane(true);
}

bool ToolpathSettingsPane::validateRamping()
{
    // A box that the command has hidden leaves the ramp settings as they were, whereas a visible
    // but unchecked one turns ramping off and keeps the old angle.
    if (!isInUse(m_rampBox))
        return true;
    toolSettings.enableRamping = m_rampBox->isChecked();
    return !toolSettings.enableRamping ||
           m_read.number(m_rampAngle, toolSettings.rampAngle, 0.0, MaxRampAngle, tr("Ramp Angle"), AngleDecimals);
}

bool ToolpathSettingsPane::validateDepths()
{
    return !isInUse(m_depths) || m_depths->read(toolSettings.startDepth, toolSettings.endDepth, DepthRange, DepthRange);
}

bool ToolpathSettingsPane::validateAngle()
{
    return !isInUse(m_angle) || m_read.number(m_angle, toolSettings.angle, 0.0, MaxAngle, tr("Angle"), AngleDecimals);
}

// Both tests are relative to the pane, so a field counts as in use even while the pane itself is
// not on the screen or is disabled. A hidden or disabled parent inside the pane does count against
// it.
bool ToolpathSettingsPane::isInUse(const QWidget* widget) const
{
    return widget->isVisibleTo(this) && widget->isEnabledTo(this);
}
