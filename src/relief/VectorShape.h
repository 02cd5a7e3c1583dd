#pragma once

#include "geometry/CPolyline2d.h"
#include "relief/RasterShape.h"
#include "relief/ReliefOperations.h"

/// A component raised from closed outlines as a round, angled or flat shape.
class VectorShape : public RasterShape {
public:
    struct Parameters {
        art::ShapeType shapeType = art::ShapeType::Flat;
        art::HeightLimit heightLimit = art::HeightLimit::None;
        double angle = 45.0;  ///< degrees
        double height = 12.7; ///< of a flat shape, or the value of the height limit
    };

    VectorShape();

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Vector; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;

    const Parameters& parameters() const { return m_parameters; }
    void setParameters(const Parameters& parameters) { m_parameters = parameters; }
    const std::vector<CPolyline2d>& outlines() const { return m_outlines; }
    void setOutlines(std::vector<CPolyline2d> outlines) { m_outlines = std::move(outlines); }

private:
    art::ReliefPtr buildRelief(const art::ArtDocComposite& composite) const override;

    Parameters m_parameters;
    std::vector<CPolyline2d> m_outlines;
};
