#pragma once

#include "relief/SurfaceShape.h"

#include <array>

/// A lying tube of elliptic section between two points, each end cut flat or rounded.
/// A transform moves the end points, so the placement stays the identity.
class CylinderShape : public SurfaceShape {
public:
    struct Parameters {
        std::array<Point, 2> ends{}; ///< z is the height of the axis
        std::array<double, 2> heightRadius{1.0, 1.0};
        std::array<double, 2> widthRadius{1.0, 1.0};
        std::array<bool, 2> rounded{false, false};
        bool sameAtBothEnds = true; ///< a setting of the pane; the geometry ignores it
    };

    CylinderShape();

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Cylinder; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;
    std::string editCommand() const override { return "ModelCylinder"; }
    Bounds2d bounds() const override;
    Bounds2d localBounds() const override { return bounds(); }

    const Parameters& parameters() const { return m_parameters; }
    void setParameters(const Parameters& parameters);

private:
    bool doMerge(art::relief& composite, double sampleSize) override;
    void onSetTransform(mat3& matrix) override { onApplyTransform(matrix); }
    void onApplyTransform(mat3& matrix) override;

    Parameters m_parameters;
};
