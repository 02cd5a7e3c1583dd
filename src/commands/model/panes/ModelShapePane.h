#pragma once

#include "commands/model/panes/ComponentPane.h"
#include "relief/VectorShape.h"

/// The pane of a component raised from vectors. For one of another kind it shows only what all components have.
class ModelShapePane : public ComponentPane {
    Q_OBJECT

public:
    ModelShapePane(VelmoraWindow* window, const art::Component& component);

    VectorShape::Parameters parameters() const;

private:
    bool readOwnFields() override;
    void enableProfileFields();

    bool m_isVectorShape;
    QComboBox* m_shape;
    ValueField m_angle;
    QComboBox* m_heightLimit;
    ValueField m_height;
};
