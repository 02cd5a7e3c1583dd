/*
 * Keeps the height map of a mesh together with its placement, resamples it into the composite's
 * grid on a build, and saves and loads both. A build reads the source map without changing it, so
 * placing the mesh again and again loses no detail.
 */
#include "relief/StlShape.h"

#include "relief/ArtDocComposite.h"
#include "relief/ParameterHash.h"
#include "relief/ReliefOperations.h"
#include "relief/ReliefPayload.h"

StlShape::StlShape() : RasterShape("STL"), m_sourceRelief(std::make_shared<art::relief>(1, 1, 0.0f)) {}

std::shared_ptr<art::Component> StlShape::clone() const
{
    // The copy shares the source map; setSourceRelief swaps the pointer and leaves the samples
    // alone, so neither shape alters the other's.
    return std::make_shared<StlShape>(*this);
}

void StlShape::setSourceRelief(art::ConstReliefPtr map, double sampleSize)
{
    m_sourceRelief = map ? std::move(map) : std::make_shared<art::relief>();
    m_sourceSampleSize = sampleSize;
    forgetBuild();
}

double StlShape::scaledHeight() const
{
    return m_sourceRelief->maxHeight() * m_placement.zScale;
}

art::ReliefPtr StlShape::buildRelief(const art::ArtDocComposite& composite) const
{
    const Placement& p = m_placement;
    const double cell = composite.grid().sampleSize;
    // From right to left: centre to origin, turn, scale, move. With cells of 0.5 mm, samples of
    // 0.1 mm and an xyScale of 2, a sample spans 0.1 / 0.5 * 2 = 0.4 cells, and an offset of 10 mm
    // is 20 cells.
    const mat3 toCells = mat3::translate(p.offsetX / cell, p.offsetY / cell) * mat3::scale(m_sourceSampleSize / cell) *
                         mat3::scale(p.xyScale) * mat3::rotate(p.angle) *
                         mat3::translate(-m_sourceRelief->width() / 2.0, -m_sourceRelief->height() / 2.0);
    return art::operations::applyTexture(composite, {}, *m_sourceRelief, toCells, p.zScale, 0.0, art::Wrap::No);
}

std::uint64_t StlShape::parameterHash() const
{
    const Placement& p = m_placement;
    // Takes in the shape's values that buildRelief uses; a new one belongs here too, or changing
    // it would leave the hash as it was.
    return art::ParameterHash()
        .add(p.angle, p.xyScale, p.zScale, p.offsetX, p.offsetY, m_sourceSampleSize, m_sourceRelief->hash())
        .value();
}

bool StlShape::write(kr::binary_file_writer& writer) const
{
    const Placement& p = m_placement;
    // The order of these doubles is part of the stored format, and read has to match it.
    return writeHeader(writer) &&
           art::WriteDoubles(writer, m_sourceSampleSize, p.angle, p.xyScale, p.zScale, p.offsetX, p.offsetY) &&
           art::WriteRelief(writer, *m_sourceRelief);
}

bool StlShape::read(kr::binary_file_reader& reader)
{
    Placement& p = m_placement;
    if (!readHeader(reader) ||
        !art::ReadDoubles(reader, m_sourceSampleSize, p.angle, p.xyScale, p.zScale, p.offsetX, p.offsetY))
        return false;
    art::ReliefPtr source = art::ReadRelief(reader);
    if (!source)
        return false;
    m_sourceRelief = std::move(source);
    return true;
}
