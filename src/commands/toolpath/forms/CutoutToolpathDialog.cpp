/*
 * Edits a copy of a cutout's parameters and hands it back to the toolpath as a whole in store. The
 * tool group needs a ToolpathToolSettings, so the tool, speeds and depth per pass are put into one
 * at the start and taken out again in store. The tab fields work differently from the rest:
 * takeTabs reads them, limits them and writes them back as soon as an edit is finished, and store
 * runs it once more.
 */
#include "commands/toolpath/forms/CutoutToolpathDialog.h"

#include "commands/toolpath/controls/DepthsGroup.h"
#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

/// Millimetres, with limits that are round in the display units.
double clampedTabSize(double size, bool metric)
{
    // In metric the limits are 0.25 and 25 mm, otherwise 0.01 and 1 inch. A tab of 30 mm becomes
    // 25 mm, and one of 2 inches (50.8 mm) becomes 1 inch (25.4 mm).
    return metric ? std::clamp(size, 0.25, 25.0) : std::clamp(size, 0.254, 25.4);
}

} // namespace

CutoutToolpathDialog::CutoutToolpathDialog(QWidget* parent, CADDoc* doc, CutoutToolpath* toolpath)
    : ToolpathDialog(parent, doc, toolpath, tr("Cutout Toolpath")), m_cutout(toolpath),
      m_parameters(toolpath->parameters()), m_toolSettings{.tool = m_parameters.tool,
                                                           .speeds = m_parameters.speeds,
                                                           .stepdown = m_parameters.depthPerPass},
      m_flip(named<QCheckBox>("flipInsideOutside", tr("Flip Inside/Outside"))),
      m_depths(new DepthsGroup(tr("Depths"), ":/qml/images/cutout@2x.png", {tr("Start Depth (S)"), "startDepth"},
                               {tr("Breakthrough (B)"), "breakThrough"}, doc))
{
    setObjectName("CutoutToolpathDialog");
    // m_toolSettings gets no stepover from the cutout parameters. Hiding the field also keeps the
    // tool dialog from checking it.
    addTool("editTool", &m_toolSettings)->options.showStepover = false;
    addVectors(tr("Vectors"), "changeVectors")->layout()->addWidget(m_flip);
    m_flip->setChecked(m_parameters.flipInsideOutside);
    addGroup(m_depths);
    m_depths->write(m_parameters.startDepth, m_parameters.breakThrough);
    addTabs();
    addSettings();
    addButtons();
}

void CutoutToolpathDialog::addTabs()
{
    m_useTabs = named<QGroupBox>("useTabs", tr("Use Tabs"));
    addGroup(m_useTabs);
    auto* grid = new FieldGrid(m_useTabs);
    m_tabWidth = grid->addLength(tr("Width:"), "tabWidth", m_doc);
    m_tabHeight = grid->addLength(tr("Thickness:"), "tabHeight", m_doc);
    m_useTabs->setCheckable(true);
    m_useTabs->setChecked(!m_parameters.ignoreTabs);
    showTabs();

    // Connected only after the box and the fields have been filled. Otherwise filling them could
    // run takeTabs, which would limit the stored sizes just because the dialog was opened.
    connect(m_useTabs, &QGroupBox::toggled, this, &CutoutToolpathDialog::takeTabs);
    for (QLineEdit* size : {m_tabWidth, m_tabHeight})
        connect(size, &QLineEdit::editingFinished, this, &CutoutToolpathDialog::takeTabs);
}

void CutoutToolpathDialog::addSettings()
{
    FieldGrid* grid = addFields(tr("Settings"));
    m_pathType = grid->addCombo(tr("Cutout Type:"), "pathType", {tr("Auto Select"), tr("Normal"), tr("Wide")});
    // A code that is not listed means the first entry.
    const int code = static_cast<int>(m_parameters.pathType);
    // With the three entries here, 1 and 2 select their own entry, while 0 or 7 leaves the combo
    // box alone.
    if (code > 0 && code < m_pathType->count())
        m_pathType->setCurrentIndex(code);

    QLineEdit* name = addName(grid, tr("Name:"));
    connect(name, &QLineEdit::editingFinished, this, [this, name] { emit nameChanged(name->text()); });
}

int CutoutToolpathDialog::tabDecimals() const
{
    // showTabs and takeTabs must use the same decimals, or an unedited size would be taken from
    // its rounded text.
    return m_doc->displayMM() ? 2 : 4;
}

void CutoutToolpathDialog::showTabs()
{
    writeDimension(m_tabWidth, m_parameters.tabWidth, m_doc->displayMM(), tabDecimals());
    writeDimension(m_tabHeight, m_parameters.tabHeight, m_doc->displayMM(), tabDecimals());
}

void CutoutToolpathDialog::takeTabs()
{
    // The box is checked when tabs are used, while the parameter says that they are ignored, hence
    // the negation here and in addTabs.
    m_parameters.ignoreTabs = !m_useTabs->isChecked();
    m_read.anyLength(m_tabWidth, m_parameters.tabWidth, tabDecimals());
    m_read.anyLength(m_tabHeight, m_parameters.tabHeight, tabDecimals());
    // With tabs turned off the sizes are still read but not limited. Turning them on runs takeTabs
    // again, and the limits then apply.
    if (!m_parameters.ignoreTabs) {
        m_parameters.tabWidth = clampedTabSize(m_parameters.tabWidth, m_doc->displayMM());
        m_parameters.tabHeight = clampedTabSize(m_parameters.tabHeight, m_doc->displayMM());
    }
    // Shows a limited size at once and puts the old value back over text that is no number. The
    // fields then match the values, so the next call finds nothing edited.
    showTabs();
}

void CutoutToolpathDialog::store()
{
    // A size may still be in its field without editingFinished having been emitted, so the tabs
    // are read once more before the parameters are handed over.
    takeTabs();
    m_parameters.tool = m_toolSettings.tool;
    m_parameters.speeds = m_toolSettings.speeds;
    m_parameters.depthPerPass = m_toolSettings.stepdown;
    // Depths are taken without a range check, and a typed expression is kept as one.
    m_read.anyDepth(m_depths->startEdit(), m_parameters.startDepth);
    m_read.anyDepth(m_depths->endEdit(), m_parameters.breakThrough);
    m_parameters.flipInsideOutside = m_flip->isChecked();
    // The index is stored as the code itself, so the entries in addSettings must stay in the order
    // of the PathType values.
    m_parameters.pathType = static_cast<CutoutParameters::PathType>(m_pathType->currentIndex());
    m_cutout->setParameters(m_parameters);
}
