#pragma once

#include "geometry/CPolyline2d.h"
#include "relief/RasterShape.h"

#include <QImage>

/// A component made from a picture, whose brightness becomes height.
class HeightmapShape : public RasterShape {
public:
    struct ImportParameters {
        double height = 3.0;          ///< of the brightest pixel, in millimetres
        double angle = 0.0;           ///< degrees
        double xyScale = 1.0;         ///< composite cells per pixel
        bool invert = false;          ///< dark becomes high
        bool includeAmbient = false;  ///< keeps the lowest areas instead of emptying them
        bool repeatAsTexture = false; ///< tiles the picture
    };

    HeightmapShape();

    std::shared_ptr<art::Component> clone() const override;
    TypeCode typeCode() const override { return TypeCode::Heightmap; }
    std::uint64_t parameterHash() const override;
    bool write(kr::binary_file_writer& writer) const override;
    bool read(kr::binary_file_reader& reader) override;
    std::string editCommand() const override { return "TextureModel"; }

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    const ImportParameters& importParameters() const { return m_parameters; }
    void setImportParameters(const ImportParameters& parameters) { m_parameters = parameters; }
    /// The closed outlines that bound the picture; without any it is centred on the stock.
    const std::vector<CPolyline2d>& outlines() const { return m_outlines; }
    void setOutlines(std::vector<CPolyline2d> outlines);

private:
    art::ReliefPtr buildRelief(const art::ArtDocComposite& composite) const override;
    Point2d centreCell(const art::ReliefGrid& grid) const;

    QImage m_image;
    ImportParameters m_parameters;
    std::vector<CPolyline2d> m_outlines;
};

/// The picture as heights from 0 to `height`, its top line in the last row. A picture of one level
/// keeps its grey value from 0 to 1.
art::ReliefPtr getScaledImage(const QImage& picture, double height, bool invert, bool includeAmbient);
