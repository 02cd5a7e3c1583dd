#pragma once

#include "commands/model/panes/HeightPointsPane.h"

class PlaneShape;

/// The pane of an angled plane.
class ModelPlanePane : public HeightPointsPane {
    Q_OBJECT

public:
    ModelPlanePane(VelmoraWindow* window, const PlaneShape& shape);

private:
    bool readOwnFields() override;
};
