/*
 * Adds a drill type and a peck distance to the common hole form and writes them to a drilling
 * toolpath. The peck field follows two signals: the drill type enables or disables it, and an
 * edited tool proposes a new distance. On acceptance the distance is read and stored only if the
 * chosen type pecks.
 */
#include "commands/toolpath/forms/DrillingDialog.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "toolpaths/kinds/DrillingToolpath.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr double MinPeck = 0.01;
constexpr double MaxPeck = 10'000.0;

} // namespace

DrillingDialog::DrillingDialog(QWidget* parent, CADDoc* doc, DrillingToolpath* toolpath)
    : HoleDialog(parent, doc, toolpath, tr("Drilling Toolpath")), m_drilling(toolpath),
      m_drillType(parameters()->addCombo(tr("Drill Type"), "drillType",
                                         {tr("Full Depth"), tr("Peck"), tr("Peck w/ Full Retract")})),
      m_peckEdit(parameters()->addLength(tr("Peck Distance"), "peckDistance", doc))
{
    setObjectName("DrillingDialog");
    addName(parameters(), tr("Name"));
    addButtons();

    // The index is cast to and from DrillType, so the entries have to keep the order of that enum.
    m_drillType->setCurrentIndex(std::clamp(static_cast<int>(toolpath->drillType()), 0, m_drillType->count() - 1));
    showPeckDistance(toolpath->peckDistance());
    m_peckEdit->setEnabled(pecks());
    connect(m_drillType, &QComboBox::currentIndexChanged, this, [this] { m_peckEdit->setEnabled(pecks()); });
    // Half the diameter replaces any distance typed before: a 6 mm tool gives 3 mm.
    connect(m_tool, &ToolSelectionComponent::edited, this,
            [this] { showPeckDistance(m_settings.tool.diameter() / 2.0); });
}

bool DrillingDialog::pecks() const
{
    return static_cast<DrillType>(m_drillType->currentIndex()) != DrillType::FullDepth;
}

void DrillingDialog::showPeckDistance(double millimetres)
{
    m_peckDistance = millimetres;
    writeDimension(m_peckEdit, millimetres, m_doc->displayMM());
}

bool DrillingDialog::validate()
{
    return validateDepths() &&
           (!pecks() || m_read.measure(m_peckEdit, m_peckDistance, MinPeck, MaxPeck, tr("Peck Distance")));
}

void DrillingDialog::store()
{
    m_drilling->setToolSettings(m_settings);
    m_drilling->setDrillType(static_cast<DrillType>(m_drillType->currentIndex()));
    // For a full-depth hole the toolpath keeps its earlier peck distance, since the field was not
    // read.
    if (pecks())
        m_drilling->setPeckDistance(m_peckDistance);
}
