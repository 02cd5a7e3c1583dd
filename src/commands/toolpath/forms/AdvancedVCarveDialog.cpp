/*
 * Edits a V-carving that can have a second tool for pockets. The constructor copies the settings
 * of both tools from the toolpath, and the two tool groups change only these copies. validate
 * reads the one pair of depth fields into the vee settings and then compares the tools. store
 * copies those depths to the pocket settings and writes everything to the toolpath, so it relies
 * on validate having run before it.
 */
#include "commands/toolpath/forms/AdvancedVCarveDialog.h"

#include "app/VelmoraWindow.h"
#include "commands/toolpath/controls/DepthsGroup.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "forms/FieldGrid.h"
#include "forms/MessageBoxes.h"
#include "forms/Widgets.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include <QCheckBox>

namespace {

// The start depth may be 0 but the maximum depth may not, so a carving without any depth is
// refused.
constexpr double ShallowestCut = 0.01;
constexpr double DeepestCut = 10'000.0;

} // namespace

AdvancedVCarveDialog::AdvancedVCarveDialog(QWidget* parent, CADDoc* doc, AdvancedVCarveToolpath* toolpath)
    : ToolpathDialog(parent, doc, toolpath, tr("Advanced VCarve Toolpath")), m_carving(toolpath),
      m_pocketSettings(toolpath->pocketToolSettings()), m_veeSettings(toolpath->toolSettings())
{
    setObjectName("AdvancedVCarveDialog");
    addPocketTool();
    addVeeTool();
    addVectors(tr("Contours"), "contourButton");
    addDepths();
    addName(addFields(), tr("Toolpath Name"));
    addButtons();
}

void AdvancedVCarveDialog::addPocketTool()
{
    m_pocketTool = new ToolSelectionComponent({tr("Pocket Tool"), "tool1Label", "selectTool1", tr("Edit...")}, m_doc,
                                              &m_pocketSettings);
    m_pocketTool->setObjectName("pocketGroupBox");
    // Asked after the tool dialog was accepted. If the user declines, the pocket settings stay as
    // they were.
    m_pocketTool->approve = [this](const vlTool& tool) { return approvePocketTool(tool); };
    m_pocketEnabled = named<QCheckBox>("pocketEnabled", tr("Enable Area Pocket Tool"));
    m_pocketsFirst = named<QCheckBox>("cutPocketsFirst", tr("Cut Pockets First"));
    // Both boxes sit inside the tool group, which is why the group as a whole must not be
    // disabled: the box that turns the pocket on again would be disabled with it.
    m_pocketTool->layout()->addWidget(m_pocketEnabled);
    m_pocketTool->layout()->addWidget(m_pocketsFirst);
    addGroup(m_pocketTool);

    m_pocketEnabled->setChecked(m_carving->pocketEnabled());
    m_pocketsFirst->setChecked(m_carving->pocketFirst());
    // Called by hand because the box was set before its signal was connected, and a box that is
    // already in the wanted state emits no `toggled` at all.
    enablePocketFields();
    connect(m_pocketEnabled, &QCheckBox::toggled, this, &AdvancedVCarveDialog::enablePocketFields);
}

void AdvancedVCarveDialog::addVeeTool()
{
    auto* tool =
        new ToolSelectionComponent({tr("Vee Tool"), "tool2Label", "selectTool2", tr("Edit...")}, m_doc, &m_veeSettings);
    // This makes the tool dialog refuse other cutters. A toolpath can still arrive here with
    // another tool, so validateTools checks again.
    tool->options.requiresVCutter = true;
    addGroup(tool);
}

void AdvancedVCarveDialog::addDepths()
{
    // The captions are left empty here, as showDepthMode sets them together with the picture, once
    // now and again at each change of the inlay box.
    m_depths = new DepthsGroup({}, DepthsGroup::StartAndMaxPicture, {{}, "startDepth"}, {{}, "maxDepth"}, m_doc);
    addGroup(m_depths);
    m_depths->write(m_veeSettings.startDepth, m_veeSettings.endDepth);
    m_inlay = m_depths->fields()->addCheckBox(tr("Inlay Plug Mode"), "inlayPlugMode");
    m_inlay->setChecked(m_carving->inlayEnabled());
    showDepthMode();
    connect(m_inlay, &QCheckBox::toggled, this, &AdvancedVCarveDialog::showDepthMode);
}

void AdvancedVCarveDialog::hidePocketOptions()
{
    // The hidden boxes keep the states they took from the toolpath, and store still writes these
    // back.
    m_pocketEnabled->hide();
    m_pocketsFirst->hide();
}

void AdvancedVCarveDialog::hidePocketTool()
{
    m_pocketTool->hide();
}

bool AdvancedVCarveDialog::approvePocketTool(const vlTool& tool)
{
    // The question is asked only when isVee() is true and the type is Vee as well. A tool that
    // meets just one of the two is accepted without it.
    return !tool.isVee() || tool.type() != vlTool::Type::Vee ||
           askYesNo(this, tr("Bad Tool Selected"),
                    tr("Using a V-cutter for pocketing can lead to very inefficient toolpaths.\n"
                       "Would you like to continue?"));
}

void AdvancedVCarveDialog::enablePocketFields()
{
    // Switches only the label and the button of the group, so the box that was just cleared can be
    // checked again.
    m_pocketTool->setToolEnabled(m_pocketEnabled->isChecked());
    m_pocketsFirst->setEnabled(m_pocketEnabled->isChecked());
}

/// A plug is stored in the same two depths, under other names.
void AdvancedVCarveDialog::showDepthMode()
{
    if (m_inlay->isChecked())
        m_depths->setLook(":/qml/images/inlay_depth@2x.png", tr("Plug Depth (D)"), tr("Top Gap (S)"));
    else
        m_depths->setLook(DepthsGroup::StartAndMaxPicture, tr("Starting Depth (S)"), tr("Max Depth (D)"));
}

bool AdvancedVCarveDialog::validate()
{
    // Depths go straight into m_veeSettings, even if a later check fails. The toolpath is not
    // affected, as it gets these settings only in store.
    return m_read.depth(m_depths->startEdit(), m_veeSettings.startDepth, 0.0, DeepestCut, tr("Starting Depth")) &&
           m_read.depth(m_depths->endEdit(), m_veeSettings.endDepth, ShallowestCut, DeepestCut, tr("Max Depth")) &&
           validateTools();
}

bool AdvancedVCarveDialog::validateTools()
{
    if (!checkVeeTool(this, m_veeSettings, tr("Tool #2")))
        return false;
    // A pocket tool of 60 degrees passes with a vee tool of 90, and equal angles pass too. A
    // pocket tool of 90 with a vee tool of 60 is refused.
    if (m_pocketSettings.tool.angle() <= m_veeSettings.tool.angle())
        return true;
    VelmoraWindow::messageBox(tr("Error"), tr("Vee tool angle cannot be more acute than the pocket tool."), this);
    return false;
}

void AdvancedVCarveDialog::store()
{
    // The form has a single pair of depth fields, read into the vee settings. They must be copied
    // before setPocketToolSettings, or the pocket would keep the depths it had when the dialog was
    // opened.
    m_pocketSettings.startDepth = m_veeSettings.startDepth;
    m_pocketSettings.endDepth = m_veeSettings.endDepth;
    m_carving->setToolSettings(m_veeSettings);
    m_carving->setPocketToolSettings(m_pocketSettings);
    m_carving->setPocketEnabled(m_pocketEnabled->isChecked());
    m_carving->setPocketFirst(m_pocketsFirst->isChecked());
    m_carving->setInlayEnabled(m_inlay->isChecked());
}
