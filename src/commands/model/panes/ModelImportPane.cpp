/*
 * Edits the import settings of a height-map component. The constructor creates the widgets, copies
 * the shape's settings into them and then adds the shared component fields and buttons.
 * importParameters() gathers the same six settings again, the numbers from the value fields and
 * the switches straight from their check boxes.
 */
#include "commands/model/panes/ModelImportPane.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"

#include <QCheckBox>

ModelImportPane::ModelImportPane(VelmoraWindow* window, const HeightmapShape& shape)
    : ComponentPane(tr("Model Import"), window)
{
    FieldGrid* grid = addFields(tr("Import Parameters"), "shapeParametersBox");
    m_angle = ValueField::number(watch(grid->addNumber(tr("Angle"), "angle", doc())), tr("Angle"), 0, 90, 1);
    m_xyScale =
        ValueField::number(watch(grid->addNumber(tr("XY Scale"), "xyScale", doc())), tr("xyScale"), 0.001, 1000, 3);
    m_height = ValueField::length(watch(addLength(grid, tr("Height"), "height", "unitsLabel1")), tr("Height"),
                                  HeightRange, doc()->displayMM());
    m_includeAmbient = watch(grid->addCheckBox(tr("Include Ambient Area"), "includeAmbient"));
    m_invert = watch(grid->addCheckBox(tr("Invert"), "invert"));
    m_repeatAsTexture = watch(grid->addCheckBox(tr("Repeat as Texture"), "repeatAsTexture"));

    // Filling comes after all six widgets exist, since assigning a value field later would discard
    // what was set.
    const HeightmapShape::ImportParameters& values = shape.importParameters();
    m_angle.setValue(values.angle);
    m_xyScale.setValue(values.xyScale);
    m_height.setValue(values.height);
    m_includeAmbient->setChecked(values.includeAmbient);
    m_invert->setChecked(values.invert);
    m_repeatAsTexture->setChecked(values.repeatAsTexture);

    addComponentFields(shape);
    addButtons(Preview::AsApplied);
    watchSelection();
}

HeightmapShape::ImportParameters ModelImportPane::importParameters() const
{
    // Designated initializers must follow the order in which the struct declares its members, so
    // reordering them there means reordering them here.
    return {.height = m_height.value(),
            .angle = m_angle.value(),
            .xyScale = m_xyScale.value(),
            .invert = m_invert->isChecked(),
            .includeAmbient = m_includeAmbient->isChecked(),
            .repeatAsTexture = m_repeatAsTexture->isChecked()};
}

bool ModelImportPane::readOwnFields()
{
    // Only the numbers can fail to read. The first failure ends the chain, so a bad angle leaves
    // the height and scale unread.
    return m_angle.read() && m_height.read() && m_xyScale.read();
}
