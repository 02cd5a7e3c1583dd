/*
 * Sets up the tool, vectors and depths shared by the hole dialogs, working on a copy of the
 * toolpath's tool settings. Subclasses append rows through parameters, call validateDepths from
 * their validate and pass m_settings to the toolpath in store.
 */
#include "commands/toolpath/forms/HoleDialog.h"

#include "commands/toolpath/controls/DepthsGroup.h"
#include "toolpaths/LinkedToolpath.h"

namespace {

constexpr DimensionRange StartDepthRange{0.0, 1000.0, 0.0, 4.0};
// Unlike the start depth, the maximum depth may not be zero.
constexpr DimensionRange MaxDepthRange{0.01, 1000.0, 0.001, 4.0};

} // namespace

// Member order matters: m_settings is filled before addTool receives its address, and addTool
// places the tool group first in the layout.
HoleDialog::HoleDialog(QWidget* parent, CADDoc* doc, LinkedToolpath* toolpath, const QString& title)
    : ToolpathDialog(parent, doc, toolpath, title), m_settings(toolpath->toolSettings()),
      m_tool(addTool("editTool", &m_settings)),
      m_depths(new DepthsGroup(tr("Parameters"), DepthsGroup::StartAndMaxPicture,
                               {tr("Starting Depth (S)"), "startDepth", tr("Use Top of Stock"), "topOfStock"},
                               {tr("Max Depth (D)"), "maxDepth", tr("Use Bottom of Stock"), "bottomOfStock"}, doc))
{
    m_tool->options.showStepover = false;
    addVectors(tr("Contours"), "changeVectors");
    addGroup(m_depths);
    m_depths->write(m_settings.startDepth, m_settings.endDepth);
}

FieldGrid* HoleDialog::parameters() const
{
    return m_depths->fields();
}

bool HoleDialog::validateDepths()
{
    return m_depths->read(m_settings.startDepth, m_settings.endDepth, StartDepthRange, MaxDepthRange);
}
