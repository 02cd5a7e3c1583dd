#pragma once

#include "commands/model/panes/ComponentPane.h"
#include "relief/StlGenerator.h"

class StlShape;

/// The pane of a component made from a mesh.
class ModelImport3dPane : public ComponentPane {
    Q_OBJECT

public:
    /// Keeps the heights of any real mesh within what a height map can hold.
    static constexpr double LargestZScale = 1e9;

    ModelImport3dPane(VelmoraWindow* window, const StlShape& shape);

    /// For a component whose mesh is no longer at hand.
    void hideOrientation();

    // The setters do not mark the pane changed.

    MeshOrientation orientation() const;
    void setOrientation(MeshOrientation orientation);
    double angle() const { return m_angle.value(); }
    void setAngle(double degrees) { m_angle.setValue(degrees); }
    double xyScale() const { return m_xyScale.value(); }
    void setXyScale(double scale) { m_xyScale.setValue(scale); }
    double zScale() const { return m_zScale.value(); }
    void setZScale(double scale) { m_zScale.setValue(scale); }

signals:
    void fitToSelection();
    void setHeight();

private:
    bool readOwnFields() override;
    QPushButton* addScaleButton(const QString& text, const QString& objectName);
    void addHelpLink();

    FieldGrid* m_grid;
    QComboBox* m_orientation;
    ValueField m_angle;
    ValueField m_xyScale;
    ValueField m_zScale;
};
