/*
 * Describes a cylinder by its end points and radii, and merges it as triangles generated for the
 * sample size of the composite. Transforms are worked into the end points and then replaced by the
 * identity, so bounds, hash and file all rest on the parameters alone.
 */
#include "relief/CylinderShape.h"

#include "foundation/Log.h"
#include "relief/CylinderSurface.h"
#include "relief/ParameterHash.h"
#include "relief/ReliefPayload.h"

#include <algorithm>

CylinderShape::CylinderShape() : SurfaceShape("Cylinder") {}

std::shared_ptr<art::Component> CylinderShape::clone() const
{
    return std::make_shared<CylinderShape>(*this);
}

Bounds2d CylinderShape::bounds() const
{
    const Parameters& p = m_parameters;
    const Point2d across = CylinderAxis(p).across.XY();
    Bounds2d box;
    for (const int k : {0, 1}) {
        // A rounded end reaches its radius in both x and y: at (10, 0) with radius 5 it spans (5,
        // -5) to (15, 5). A flat end extends only across the axis. Adding the reach with both
        // signs makes the sense of that direction irrelevant.
        const Point2d reach = (p.rounded[k] ? Point2d(1.0, 1.0) : across) * p.widthRadius[k];
        box.Include(p.ends[k].XY() - reach).Include(p.ends[k].XY() + reach);
    }
    return box;
}

void CylinderShape::setParameters(const Parameters& parameters)
{
    m_parameters = parameters;
    parametersChanged();
}

bool CylinderShape::doMerge(art::relief& composite, double sampleSize)
{
    const Parameters& p = m_parameters;
    // One radius of zero or less, at either end, is enough to refuse the merge.
    if (std::min({p.widthRadius[0], p.widthRadius[1], p.heightRadius[0], p.heightRadius[1]}) <= 0.0) {
        kr::LogWarn("CylinderShape::doMerge, radius must be positive, nothing merged.");
        return false;
    }
    // One rounded end is enough for an upright axis to go on to the triangles.
    if (CylinderAxis(p).vertical && !p.rounded[0] && !p.rounded[1]) {
        kr::LogWarn("CylinderShape::doMerge, vertical or zero-length axis, nothing merged.");
        return false;
    }
    return mergeTriangles(composite, sampleSize, cylinderTriangles(p, sampleSize));
}

void CylinderShape::onApplyTransform(mat3& matrix)
{
    for (Point& end : m_parameters.ends)
        end = matrix.map(end);
    // The caller stores or multiplies in what is left here, so keeping the matrix would apply the
    // movement a second time.
    matrix = {};
}

std::uint64_t CylinderShape::parameterHash() const
{
    const Parameters& p = m_parameters;
    art::ParameterHash hash;
    hash.add(p.ends[0], p.ends[1]);
    for (const int k : {0, 1})
        hash.add(p.widthRadius[k], p.heightRadius[k], int(p.rounded[k]));
    return hash.add(int(p.sameAtBothEnds)).value();
}

bool CylinderShape::write(kr::binary_file_writer& writer) const
{
    const Parameters& p = m_parameters;
    const auto writeEnd = [&](int k) {
        return art::WriteDoubles(writer, p.widthRadius[k], p.heightRadius[k]) && writer.WriteBool(p.rounded[k]);
    };
    const auto& [a, b] = p.ends;
    // read() takes the values in this same order, so the two have to change together.
    return writeHeader(writer) && art::WriteDoubles(writer, a.x, a.y, a.z, b.x, b.y, b.z) && writeEnd(0) &&
           writeEnd(1) && writer.WriteBool(p.sameAtBothEnds);
}

bool CylinderShape::read(kr::binary_file_reader& reader)
{
    Parameters& p = m_parameters;
    const auto readEnd = [&](int k) {
        return art::ReadDoubles(reader, p.widthRadius[k], p.heightRadius[k]) && reader.ReadBool(p.rounded[k]);
    };
    auto& [a, b] = p.ends;
    const bool read = readHeader(reader) && art::ReadDoubles(reader, a.x, a.y, a.z, b.x, b.y, b.z) && readEnd(0) &&
                      readEnd(1) && reader.ReadBool(p.sameAtBothEnds);
    // Drops any placement the header left, since the end points already include it. This goes past
    // the hooks, so the end points are not moved, and it happens after a failed read too.
    restoreTransform({});
    return read;
}
