/*
 * Declares a height-point pane that keeps its own inputs in pairs indexed by end: a width radius,
 * a height radius and a rounded switch for each. Edited values leave through parameters(), and the
 * radii and rounded flags also through the outlineChanged signal.
 */
#pragma once

#include "commands/model/panes/HeightPointsPane.h"
#include "relief/CylinderShape.h"

#include <array>

class QGridLayout;

/// The pane of a cylinder, with a column of values for each end.
class ModelCylinderPane : public HeightPointsPane {
    Q_OBJECT

public:
    ModelCylinderPane(VelmoraWindow* window, const CylinderShape& shape);

    /// All but the end points.
    CylinderShape::Parameters parameters() const;
    void heightSelected(int point) override;

signals:
    void outlineChanged(double radiusW1, double radiusW2, bool pill1, bool pill2);

private:
    using EditPair = std::array<QLineEdit*, 2>;

    EditPair addLengthRow(const QString& caption, const QString& objectName, const QString& unitsName);
    void addRoundedRow(const CylinderShape::Parameters& values);
    std::array<ValueField*, 3> fieldsOf(int end);
    bool readOwnFields() override;
    bool readEnd(int end);
    void syncSecondEnd();
    void emitOutlineChanged();

    QGridLayout* m_grid;
    std::array<ValueField, 2> m_widthRadius;
    std::array<ValueField, 2> m_heightRadius;
    // The braces start both pointers at null; m_grid and m_uniform hold nothing usable until
    // assigned.
    std::array<QCheckBox*, 2> m_rounded{};
    QCheckBox* m_uniform;
};
