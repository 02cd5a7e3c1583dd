#pragma once

#include "elements/DocElementEx.h"

#include <QGroupBox>

class CADDoc;
class FieldGrid;
class QComboBox;
class QLineEdit;

/// The parameters of the one selected circle, rectangle or regular polygon. Hidden for any other selection.
/// Each edit is one undo step.
class ShapeProperties : public QGroupBox {
    Q_OBJECT

public:
    explicit ShapeProperties(CADDoc* doc);

    void refresh();

private:
    void applyCorners(int index);
    void applySides();
    void applyRadius();
    void replaceGeometry(const ElementGeometryPtr& geometry);

    CADDoc* m_doc;
    FieldGrid* m_grid;
    QComboBox* m_corners;
    QLineEdit* m_sides;
    QLineEdit* m_radius;
    DocElementExPtr m_element;
};
