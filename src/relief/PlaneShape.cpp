/*
 * Raises a tessellated region to the plane through three points and merges it as triangles. Edits
 * go through setters that end in parametersChanged, while transforms are worked into the points
 * and outlines themselves. What is hashed, written and read is therefore already in its final
 * place.
 */
#include "relief/PlaneShape.h"

#include "foundation/Log.h"
#include "relief/ParameterHash.h"
#include "relief/ReliefPayload.h"
#include "relief/Tessellator.h"

#include <algorithm>
#include <cmath>

PlaneShape::PlaneShape() : SurfaceShape("Plane") {}

std::shared_ptr<art::Component> PlaneShape::clone() const
{
    return std::make_shared<PlaneShape>(*this);
}

Bounds2d PlaneShape::bounds() const
{
    Bounds2d box;
    for (const CPolyline2d& outline : m_definition.outline)
        box.Include(outline.GetBounds());
    return box;
}

void PlaneShape::setParameters(Definition definition)
{
    m_definition = std::move(definition);
    parametersChanged();
}

void PlaneShape::setHeightPoint(int index, const Point& point)
{
    // at() throws for an index outside 0 to 2, before anything has changed.
    m_definition.points.at(index) = point;
    parametersChanged();
}

void PlaneShape::setOutline(std::vector<CPolyline2d> outline)
{
    m_definition.outline = std::move(outline);
    parametersChanged();
}

bool PlaneShape::doMerge(art::relief& composite, double sampleSize)
{
    constexpr double SmallestNormalZ = 1e-12;
    const auto& [p, q, r] = m_definition.points;
    const Point normal = (q - p).Cross(r - p);
    // fall divides by normal.z, which is zero for points in a line or a vertical plane.
    if (std::abs(normal.z) < SmallestNormalZ) {
        kr::LogWarn("PlaneShape::doMerge, degenerate or vertical plane, nothing merged.");
        return false;
    }

    const Point2d fall = normal.XY() / normal.z;
    std::vector<Point> corners = art::tessellate(m_definition.outline);
    // Points (0,0,0), (1,0,1) and (0,1,0) give the normal (-1,0,1) and fall (-1,0), so a corner at
    // x = 2 gets z = 0 + 2.
    for (Point& corner : corners)
        corner.z = p.z - fall.Dot(corner.XY() - p.XY());
    return mergeTriangles(composite, sampleSize, corners);
}

void PlaneShape::onApplyTransform(mat3& matrix)
{
    for (Point& point : m_definition.points)
        point = matrix.map(point);
    for (CPolyline2d& outline : m_definition.outline) {
        for (Point2d& point : outline)
            point = matrix.map(point.x, point.y);
    }
    // The geometry has taken up the matrix; leaving it set would move the shape twice.
    matrix = {};
}

std::uint64_t PlaneShape::parameterHash() const
{
    const auto& [p, q, r] = m_definition.points;
    return art::ParameterHash().add(p, q, r, m_definition.outline).value();
}

bool PlaneShape::write(kr::binary_file_writer& writer) const
{
    const auto writePoint = [&](const Point& p) { return art::WriteDoubles(writer, p.x, p.y, p.z); };
    return writeHeader(writer) && std::ranges::all_of(m_definition.points, writePoint) &&
           art::WritePolylines(writer, m_definition.outline);
}

bool PlaneShape::read(kr::binary_file_reader& reader)
{
    const auto readPoint = [&](Point& p) { return art::ReadDoubles(reader, p.x, p.y, p.z); };
    const bool read = readHeader(reader) && std::ranges::all_of(m_definition.points, readPoint) &&
                      art::ReadPolylines(reader, m_definition.outline);
    // The stored points are already placed, so the placement is reset, even after a failed read.
    restoreTransform({});
    return read;
}
