/*
 * Shows the three point heights of a plane as length fields and leaves the rest of the work to the
 * base pane.
 */
#include "commands/model/panes/ModelPlanePane.h"

#include "relief/PlaneShape.h"

ModelPlanePane::ModelPlanePane(VelmoraWindow* window, const PlaneShape& shape)
    : HeightPointsPane(tr("Angled Plane"), window)
{
    // The binding compiles only while the shape has exactly three points.
    const auto& [first, second, third] = shape.parameters().points;
    FieldGrid* grid = addFields(tr("Point Heights"), "shapeParametersBox");
    addHeight(addLength(grid, tr("Height 1"), "height1", "unitsLabel3"), first.z);
    addHeight(addLength(grid, tr("Height 2"), "height2", "unitsLabel1"), second.z);
    addHeight(addLength(grid, tr("Height 3"), "height3", "unitsLabel4"), third.z);

    addComponentFields(shape);
    addHint(tr("Drag or double-click point markers to \nselect the corresponding height."));
    addButtons(Preview::ApplyFirst);
}

bool ModelPlanePane::readOwnFields()
{
    // Reads heights 0, 1 and 2, so the constructor must have added all three.
    return heightField(0).read() && heightField(1).read() && heightField(2).read();
}
