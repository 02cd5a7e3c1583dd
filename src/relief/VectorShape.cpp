/*
 * Gives a component its relief from closed outlines, a hash of the inputs to that relief, and a
 * stored form. `write` and `read` pass through the same fields in the same order and stop at the
 * first failure, so a change to one needs its match in the other. A new parameter that alters the
 * relief must also enter the hash.
 */
#include "relief/VectorShape.h"

#include "relief/ParameterHash.h"
#include "relief/ReliefPayload.h"

VectorShape::VectorShape() : RasterShape("Shape") {}

std::shared_ptr<art::Component> VectorShape::clone() const
{
    return std::make_shared<VectorShape>(*this);
}

art::ReliefPtr VectorShape::buildRelief(const art::ArtDocComposite& composite) const
{
    const Parameters& p = m_parameters;
    return art::operations::shapeFromVectors(composite, p.shapeType, m_outlines, p.angle, p.heightLimit, p.height);
}

std::uint64_t VectorShape::parameterHash() const
{
    const Parameters& p = m_parameters;
    return art::ParameterHash()
        .add(int(p.shapeType), int(p.heightLimit), p.angle, p.height, std::uint64_t(m_outlines.size()), m_outlines)
        .value();
}

bool VectorShape::write(kr::binary_file_writer& writer) const
{
    const Parameters& p = m_parameters;
    return writeHeader(writer) && art::WriteCode(writer, p.shapeType) && art::WriteCode(writer, p.heightLimit) &&
           art::WriteDoubles(writer, p.angle, p.height) && art::WritePolylines(writer, m_outlines);
}

bool VectorShape::read(kr::binary_file_reader& reader)
{
    // The earlier build goes first, because a read that fails midway has already overwritten some
    // of the fields.
    forgetBuild();
    Parameters& p = m_parameters;
    return readHeader(reader) && art::ReadCode(reader, p.shapeType) && art::ReadCode(reader, p.heightLimit) &&
           art::ReadDoubles(reader, p.angle, p.height) && art::ReadPolylines(reader, m_outlines);
}
