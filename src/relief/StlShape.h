#pragma once

#include "relief/RasterShape.h"

/// A component made from an imported mesh. It keeps the mesh as a height map seen from above, so
/// that it can be placed anew without the mesh file.
class StlShape : public RasterShape {
public:
    struct Placement {
        double angle = 0.0; ///< degrees
        double xyScale = 1.0;
        double zScale = 1.0;
        double offsetX = 0.0; ///< where the centre of the source map lands, in millimetres
        double offsetY = 0.0;
    };

    StlShape();

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Stl; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;
    std::string editCommand() const override { return "ImportStl"; }

    /// Never null: a new component has a single sample.
    const art::ConstReliefPtr& sourceRelief() const { return m_sourceRelief; }
    double sourceSampleSize() const { return m_sourceSampleSize; }
    void setSourceRelief(art::ConstReliefPtr map, double sampleSize);
    const Placement& placement() const { return m_placement; }
    void setPlacement(const Placement& placement) { m_placement = placement; }
    /// The top of the source map after scaling.
    double scaledHeight() const;

private:
    art::ReliefPtr buildRelief(const art::ArtDocComposite& composite) const override;

    art::ConstReliefPtr m_sourceRelief;
    double m_sourceSampleSize = 0.0;
    Placement m_placement;
};
