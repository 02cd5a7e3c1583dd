/*
 * Turns a picture into a height map and lays it on the composite, either once, centred on the
 * outlines or the grid, or repeated as a texture. buildRelief() first converts the brightness to
 * heights, then builds the transform from picture pixels to composite cells. Everything that
 * shapes the result here, namely parameters, outlines and pixels, is also hashed and stored. A new
 * parameter therefore belongs in the hash, the writer and the reader alike.
 */
#include "relief/HeightmapShape.h"

#include "relief/ArtDocComposite.h"
#include "relief/ParameterHash.h"
#include "relief/ReliefOperations.h"
#include "relief/ReliefPayload.h"

#include <algorithm>
#include <string_view>

namespace {

// Written first and expected first, so changing it makes stored shapes unreadable.
constexpr const char* PayloadTag = "HeightmapShape";
/// A picture whose greys span no more than this counts as one level.
constexpr float SmallestGreyRange = 1.0f / 512.0f;
/// Heights below this, in millimetres, are the background of the picture.
constexpr float AmbientHeight = 1.0f / 255.0f;

float greyOverWhite(QRgba64 pixel)
{
    constexpr double FullChannel = 65535.0;
    const double alpha = pixel.alpha() / FullChannel;
    const double grey = (pixel.red() + pixel.green() + pixel.blue()) / (3 * FullChannel);
    // Blends the pixel over white: a fully transparent one gives 1, and black at half opacity
    // gives 0.5.
    return static_cast<float>(std::clamp(grey * alpha + (1.0 - alpha), 0.0, 1.0));
}

} // namespace

art::ReliefPtr getScaledImage(const QImage& picture, double height, bool invert, bool includeAmbient)
{
    // The cast to QRgba64 below depends on this format.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA64);
    auto map = std::make_shared<art::relief>(pixels.width(), pixels.height(), 0.0f);
    for (int y = 0; y < map->height(); ++y) {
        // The picture counts its lines from the top, the map from the bottom.
        const auto* line = reinterpret_cast<const QRgba64*>(pixels.constScanLine(map->height() - 1 - y));
        std::transform(line, line + map->width(), map->row(y), greyOverWhite);
    }

    const float darkest = map->minHeight();
    const float range = map->maxHeight() - darkest;
    // Without enough contrast the division would only magnify noise or divide by 0, so the greys
    // stay and neither height nor inversion applies.
    if (range > SmallestGreyRange) {
        map->map([=](float grey) {
            // The greys are stretched to the full height. With greys from 0.2 to 0.7 and height 3,
            // a grey of 0.3 has level 0.2 and becomes 0.6, or 2.4 when inverted.
            const double level = std::clamp((grey - darkest) / range, 0.0f, 1.0f);
            const auto z = static_cast<float>((invert ? 1.0 - level : level) * height);
            return !includeAmbient && z < AmbientHeight ? art::relief::Empty : z;
        });
    }
    return map;
}

HeightmapShape::HeightmapShape() : RasterShape("Heightmap") {}

std::shared_ptr<art::Component> HeightmapShape::clone() const
{
    return std::make_shared<HeightmapShape>(*this);
}

void HeightmapShape::setImage(const QImage& image)
{
    m_image = image;
    forgetBuild();
}

void HeightmapShape::setOutlines(std::vector<CPolyline2d> outlines)
{
    m_outlines = std::move(outlines);
    forgetBuild();
}

Point2d HeightmapShape::centreCell(const art::ReliefGrid& grid) const
{
    Bounds2d box;
    for (const CPolyline2d& outline : m_outlines)
        box.Include(outline.GetBounds());
    // The bounds are divided by the sample size to get cells; without outlines the middle of the
    // grid serves.
    return box.IsValid() ? box.Center() / grid.sampleSize : Point2d(grid.countX, grid.countY) / 2.0;
}

art::ReliefPtr HeightmapShape::buildRelief(const art::ArtDocComposite& composite) const
{
    const ImportParameters& p = m_parameters;
    const art::ReliefPtr source = getScaledImage(m_image, p.height, p.invert, p.includeAmbient);
    mat3 toCells = mat3::scale(p.xyScale) * mat3::rotate(p.angle);
    if (!p.repeatAsTexture) {
        const Point2d centre = centreCell(composite.grid());
        // Read from right to left: the picture's middle moves to the origin, is turned and scaled
        // there, and then moves to the centre cell. A repeated picture is not shifted.
        toCells = mat3::translate(centre.x, centre.y) * toCells *
                  mat3::translate(-source->width() / 2.0, -source->height() / 2.0);
    }
    return art::operations::applyTexture(composite, m_outlines, *source, toCells, 1.0, 0.0,
                                         p.repeatAsTexture ? art::Wrap::Yes : art::Wrap::No);
}

std::uint64_t HeightmapShape::parameterHash() const
{
    const ImportParameters& p = m_parameters;
    art::ParameterHash hash;
    hash.add(p.height, p.angle, p.xyScale, p.invert, p.includeAmbient, p.repeatAsTexture);
    hash.add(std::uint64_t(m_outlines.size()), m_outlines);
    // The size and format come first, so that equal bytes arranged differently do not count as the
    // same picture.
    hash.add(m_image.width(), m_image.height(), int(m_image.format()));
    // The padding at the end of a line is not initialised.
    const std::size_t lineBytes = (std::size_t(m_image.width()) * m_image.depth() + 7) / 8;
    // Only the bytes that hold pixels are added: 5 pixels of 24 bits give (120 + 7) / 8 = 15
    // bytes, although the line occupies 16.
    for (int y = 0; y < m_image.height(); ++y)
        hash.add(std::string_view(reinterpret_cast<const char*>(m_image.constScanLine(y)), lineBytes));
    return hash.value();
}

bool HeightmapShape::write(kr::binary_file_writer& writer) const
{
    const ImportParameters& p = m_parameters;
    return writer.WriteTag(PayloadTag) && writeHeader(writer) &&
           art::WriteDoubles(writer, p.height, p.angle, p.xyScale) && writer.WriteBool(p.invert) &&
           writer.WriteBool(p.includeAmbient) && writer.WriteBool(p.repeatAsTexture) &&
           art::WritePolylines(writer, m_outlines) && art::WriteImage(writer, m_image);
}

bool HeightmapShape::read(kr::binary_file_reader& reader)
{
    ImportParameters& p = m_parameters;
    // Must follow the order of write(). Reading stops at the first failure, and the members read
    // before it keep their new values.
    return reader.ExpectTag(PayloadTag) && readHeader(reader) &&
           art::ReadDoubles(reader, p.height, p.angle, p.xyScale) && reader.ReadBool(p.invert) &&
           reader.ReadBool(p.includeAmbient) && reader.ReadBool(p.repeatAsTexture) &&
           art::ReadPolylines(reader, m_outlines) && art::ReadImage(reader, m_image);
}
