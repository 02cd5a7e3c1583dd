/*
 * Edits the profile of a vector shape, or just the shared component fields when the component is
 * of another kind. The constructor settles which case applies and keeps the answer in
 * m_isVectorShape, which readOwnFields() consults later. A change of shape type passes through
 * enableProfileFields() to grey out what a flat shape does not use.
 */
#include "commands/model/panes/ModelShapePane.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"

#include <QComboBox>
#include <QLineEdit>

ModelShapePane::ModelShapePane(VelmoraWindow* window, const art::Component& component)
    : ComponentPane(tr("Model Shape"), window)
{
    FieldGrid* grid = addFields(tr("Shape Parameters"), "shapeParametersBox");
    m_shape = watch(grid->addCombo(tr("Shape"), "shapeComboBox", {tr("Round"), tr("Angle"), tr("Flat")}));
    m_angle = ValueField::number(watch(grid->addNumber(tr("Angle"), "angle", doc())), tr("Angle"), 0, 90, 3);
    m_heightLimit =
        watch(grid->addCombo(tr("Height Limit"), "heightLimit", {tr("None"), tr("Limit Height"), tr("Scale Height")}));
    m_height = ValueField::length(watch(addLength(grid, tr("Height"), "height", "unitsLabel1")), tr("Height"),
                                  HeightRange, doc()->displayMM());
    // Connected after the fields that the slot touches exist, but before the values are loaded, so
    // that loading a flat shape also disables them.
    connect(m_shape, &QComboBox::currentIndexChanged, this, &ModelShapePane::enableProfileFields);

    // The pointer form of the cast gives null for another kind of component instead of throwing.
    const auto* shape = dynamic_cast<const VectorShape*>(&component);
    m_isVectorShape = shape != nullptr;
    if (shape) {
        const VectorShape::Parameters& values = shape->parameters();
        m_shape->setCurrentIndex(static_cast<int>(values.shapeType));
        m_angle.setValue(values.angle);
        m_heightLimit->setCurrentIndex(static_cast<int>(values.heightLimit));
        m_height.setValue(values.height);
    } else {
        // Hides the whole group, not single rows. The widgets still exist, so parameters() can
        // still be called.
        grid->parentWidget()->hide();
    }

    addComponentFields(component);
    addButtons(Preview::ApplyFirst);
}

VectorShape::Parameters ModelShapePane::parameters() const
{
    // Both casts need the combo items to stay in the order of their enumerations.
    return {.shapeType = static_cast<art::ShapeType>(m_shape->currentIndex()),
            .heightLimit = static_cast<art::HeightLimit>(m_heightLimit->currentIndex()),
            .angle = m_angle.value(),
            .height = m_height.value()};
}

bool ModelShapePane::readOwnFields()
{
    // For another kind of component the hidden fields were never filled, so they must not make the
    // reading fail.
    return !m_isVectorShape || (m_angle.read() && m_height.read());
}

void ModelShapePane::enableProfileFields()
{
    const bool hasProfile = parameters().shapeType != art::ShapeType::Flat;
    m_angle.edit()->setEnabled(hasProfile);
    m_heightLimit->setEnabled(hasProfile);
}
