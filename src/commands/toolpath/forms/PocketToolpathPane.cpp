/*
 * Implements the settings pane of a pocket toolpath, which accepts closed vectors only. Public
 * members are copied into the widgets by updateWidgets and read back by validate. The pocket type
 * is the exception: takePocketType keeps raster current at every change, because the angle row
 * depends on it.
 */
#include "commands/toolpath/forms/PocketToolpathPane.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr DimensionRange RestDiameterRange{0.25, 50.0, 0.01, 2.0};

} // namespace

PocketToolpathPane::PocketToolpathPane(CADDoc* doc)
    : ToolpathSettingsPane(tr("Pocket Toolpath"), doc, CadCommandUtils::Features::ClosedOnly),
      m_settings(addFields(tr("Toolpath Settings"), "groupToolpathSettings")),
      m_pocketType(m_settings->addCombo(tr("Pocket Type"), "pocketTypeCombo", {tr("Offset"), tr("Raster")}))
{
    setObjectName("PocketToolpathPane");
    addAngle(m_settings);
    m_direction = addDirection(m_settings, "direction");
    addRamping();

    m_restBox = addGroup(tr("Rest Machining"), "restBox");
    m_restBox->setCheckable(true);
    m_restDiameter = (new FieldGrid(m_restBox))->addLength(tr("Previous Diameter"), "restDiameter_", doc);
    addNameAndButtons();

    connect(m_pocketType, &QComboBox::currentIndexChanged, this, &PocketToolpathPane::takePocketType);
}

void PocketToolpathPane::updateWidgets()
{
    ToolpathSettingsPane::updateWidgets();
    writeDimension(m_restDiameter, restDiameter, m_doc->displayMM());
    m_restBox->setChecked(restMachining);
    m_direction->setCurrentIndex(climb ? Climb : Conventional);
    m_pocketType->setCurrentIndex(raster ? Raster : Offset);
    // Called directly because the combo signals only a change: if it already stood at Offset,
    // nothing would disable the angle row.
    takePocketType();
}

void PocketToolpathPane::takePocketType()
{
    raster = m_pocketType->currentIndex() == Raster;
    m_settings->setRowEnabled(m_angle, raster);
}

// The check box of the rest group decides whether the diameter is read; otherwise restDiameter
// keeps its value. The angle is checked only for a raster pocket, since validateAngle skips a
// disabled field.
bool PocketToolpathPane::validate()
{
    restMachining = m_restBox->isChecked();
    climb = m_direction->currentIndex() == Climb;
    return (!restMachining || m_read.length(m_restDiameter, restDiameter, RestDiameterRange, tr("Rest Diameter"))) &&
           validateRamping() && validateDepths() && validateAngle();
}
