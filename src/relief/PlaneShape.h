#pragma once

#include "geometry/CPolyline2d.h"
#include "relief/SurfaceShape.h"

#include <array>

/// The region inside some outlines, raised to the plane through three points.
/// A transform moves the points and outlines, so the placement stays the identity.
class PlaneShape : public SurfaceShape {
public:
    struct Definition {
        std::array<Point, 3> points{};
        std::vector<CPolyline2d> outline;
    };

    PlaneShape();

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Plane; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;
    std::string editCommand() const override { return "ModelPlane"; }
    Bounds2d bounds() const override;
    Bounds2d localBounds() const override { return bounds(); }

    const Definition& parameters() const { return m_definition; }
    void setParameters(Definition definition);
    void setHeightPoint(int index, const Point& point);
    void setOutline(std::vector<CPolyline2d> outline);

private:
    bool doMerge(art::relief& composite, double sampleSize) override;
    void onSetTransform(mat3& matrix) override { onApplyTransform(matrix); }
    void onApplyTransform(mat3& matrix) override;

    Definition m_definition;
};
