/*
 * Builds the modal form for an engraving toolpath and carries the values from its widgets back to
 * the toolpath. The constructor copies the toolpath's parameters, fills the groups from that copy
 * and then connects the signals. Edits in the tool group arrive through takeToolSettings, while
 * typed fields are read by validate once the dialog is accepted; store then hands the whole copy
 * to the toolpath. A field that enableFields greys out is not read by validate.
 */
#include "commands/toolpath/forms/DragEngravingDialog.h"

#include "commands/toolpath/controls/DepthsGroup.h"
#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr DimensionRange DepthRange{0.0, 200.0, 0.0, 8.0};
constexpr DimensionRange FillStepoverRange{0.0254, 100.0, 0.001, 4.0};
constexpr double HalfTurn = 180.0;

} // namespace

// The tool settings are built from m_parameters, so that member has to stay declared before
// m_toolSettings. The tool group starts with the outline stepover; the fill stepover may differ
// from it until the tool is edited.
DragEngravingDialog::DragEngravingDialog(QWidget* parent, CADDoc* doc, EngraveToolpath* toolpath)
    : ToolpathDialog(parent, doc, toolpath, tr("Engraving")), m_engraving(toolpath),
      m_parameters(toolpath->parameters()), m_toolSettings{.tool = m_parameters.tool,
                                                           .speeds = m_parameters.speeds,
                                                           .stepover = m_parameters.outlineStepover,
                                                           .stepdown = m_parameters.cutDepth}
{
    setObjectName("DragEngravingDialog");
    ToolSelectionComponent* tool = addTool("editToolpath", &m_toolSettings);
    tool->options.allowZeroRpm = true;
    addVectors(tr("Contours"), "replaceContours");
    addDepths();
    addFill();
    FieldGrid* others = addFields();
    m_bothWays = addSwitch(others, tr("Cut Both Ways"), "bothWays", m_parameters.bothWays);
    addName(others, tr("Name"));
    addButtons();

    // The switches got their state before the connections below exist, so the dependent fields are
    // brought into line once by hand.
    enableFields();
    connect(tool, &ToolSelectionComponent::edited, this, &DragEngravingDialog::takeToolSettings);
    connect(m_project, &QCheckBox::toggled, this, &DragEngravingDialog::enableFields);
    connect(m_enableFill, &QCheckBox::toggled, this, &DragEngravingDialog::enableFields);
}

void DragEngravingDialog::addDepths()
{
    m_depths = new DepthsGroup(tr("Depths"), ":/qml/images/cutdepth3.png", {tr("Start Depth (S)"), "startDepth"},
                               {tr("Cut Depth (D)"), "cutDepth"}, m_doc);
    addGroup(m_depths);
    writeDimension(m_depths->startEdit(), m_parameters.startDepth, m_doc->displayMM());
    writeDimension(m_depths->endEdit(), m_parameters.cutDepth, m_doc->displayMM());
    m_project =
        addSwitch(m_depths->fields(), tr("Project to 3D Model"), "projectToolpaths", m_parameters.projectToolpath);
}

void DragEngravingDialog::addFill()
{
    FieldGrid* fill = addFields(tr("Fill Parameters"));
    m_enableFill = addSwitch(fill, tr("Enable Fill"), "enableFill", m_parameters.fillEnable);
    m_fillStepover = fill->addLength(tr("Fill Stepover"), "fillStepover", m_doc);
    m_angle = fill->addNumber(tr("Angle"), "angle", m_doc);
    m_fillType = fill->addCombo(tr("Fill Style"), "fillType", {tr("Linear"), tr("Crosshatch"), tr("Vertical Mirror")});

    writeDimension(m_fillStepover, m_parameters.fillStepover, m_doc->displayMM());
    writeDouble(m_angle, m_parameters.angle);
    // The entries have to stand in the order of EngraveParameters::FillType, since the index is
    // cast in both directions. The clamp keeps a stored value inside the three entries: 5 would
    // select index 2, and -1 index 0.
    m_fillType->setCurrentIndex(std::clamp(static_cast<int>(m_parameters.fillType), 0, m_fillType->count() - 1));
}

QCheckBox* DragEngravingDialog::addSwitch(FieldGrid* grid, const QString& caption, const QString& objectName,
                                          bool checked)
{
    auto* box = named<QCheckBox>(objectName);
    box->setAccessibleName(caption);
    box->setChecked(checked);
    grid->addRow(caption, box);
    return box;
}

// Replaces the contents of the cut depth and fill stepover fields, including what the user has
// typed there. One stepover serves outline and fill: after the tool is edited to 0.5 mm, both are
// 0.5 mm.
void DragEngravingDialog::takeToolSettings()
{
    m_parameters.tool = m_toolSettings.tool;
    m_parameters.speeds = m_toolSettings.speeds;
    m_parameters.cutDepth = m_toolSettings.stepdown;
    m_parameters.outlineStepover = m_toolSettings.stepover;
    m_parameters.fillStepover = m_toolSettings.stepover;
    writeDimension(m_depths->endEdit(), m_parameters.cutDepth, m_doc->displayMM());
    writeDimension(m_fillStepover, m_parameters.fillStepover, m_doc->displayMM());
}

void DragEngravingDialog::enableFields()
{
    // A projected engraving starts on the relief.
    m_depths->fields()->setRowEnabled(m_depths->startEdit(), !m_project->isChecked());
    // The list type is spelled out because line edits and a combo box give no common type to
    // deduce.
    for (QWidget* field : std::initializer_list<QWidget*>{m_fillStepover, m_angle, m_fillType})
        field->setEnabled(m_enableFill->isChecked());
}

// With projection on, startDepth keeps the value it had, and with fill off so do fillStepover and
// angle. A refusal halfway can leave m_parameters partly updated, but that stays within the
// dialog, because store runs only after success.
bool DragEngravingDialog::validate()
{
    if (!m_project->isChecked() &&
        !m_read.length(m_depths->startEdit(), m_parameters.startDepth, DepthRange, tr("Starting Depth")))
        return false;
    if (!m_read.length(m_depths->endEdit(), m_parameters.cutDepth, DepthRange, tr("Cut Depth")))
        return false;
    return !m_enableFill->isChecked() ||
           (m_read.length(m_fillStepover, m_parameters.fillStepover, FillStepoverRange, tr("Fill Stepover")) &&
            m_read.number(m_angle, m_parameters.angle, -HalfTurn, HalfTurn, tr("Angle")));
}

void DragEngravingDialog::store()
{
    m_parameters.projectToolpath = m_project->isChecked();
    m_parameters.fillEnable = m_enableFill->isChecked();
    m_parameters.fillType = static_cast<EngraveParameters::FillType>(m_fillType->currentIndex());
    m_parameters.bothWays = m_bothWays->isChecked();
    m_engraving->setParameters(m_parameters);
}
