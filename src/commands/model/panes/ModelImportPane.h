/*
 * Declares a pane that starts from a height-map shape's import settings and returns the edited
 * ones in the same struct, with readOwnFields() covering the numeric entries.
 */
#pragma once

#include "commands/model/panes/ComponentPane.h"
#include "relief/HeightmapShape.h"

/// The pane of a component made from a picture.
class ModelImportPane : public ComponentPane {
    Q_OBJECT

public:
    ModelImportPane(VelmoraWindow* window, const HeightmapShape& shape);

    HeightmapShape::ImportParameters importParameters() const;

private:
    bool readOwnFields() override;

    ValueField m_angle;
    ValueField m_xyScale;
    ValueField m_height;
    QCheckBox* m_includeAmbient;
    QCheckBox* m_invert;
    QCheckBox* m_repeatAsTexture;
};
