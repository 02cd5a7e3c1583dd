/*
 * Turns a profile line into a triangle mesh by sweeping its points along a circle or half circle,
 * and merges that mesh into a composite height map. New parameters, a new profile and a read from
 * a file all lead to buildMesh, which compares a hash of the parameters with that of the last
 * finished build to see whether a new mesh is needed. A mesh is not changed once it is in place,
 * because copies of the shape share it. A build also resets the placement, so reading puts the
 * stored one back afterwards.
 */
#include "relief/RevolveShape.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"
#include "relief/ParameterHash.h"
#include "relief/ReliefPayload.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The first and last vertices of a ring lie at fractions 0 and 1, so 1000 vertices make 999 steps,
// and in a full spin both ends meet at the same place.
constexpr int RingVertices = 1000;
constexpr double ProfileTolerance = 0.025;
/// Each point costs 36 kB of mesh, so a longer profile can only come from a damaged file.
constexpr int LongestProfile = 100000;

/// The position of a profile point at a fraction of its sweep.
Pointf sweep(const RevolveShape::Parameters& parameters, const Point2d& point, double fraction)
{
    const Point2d first = parameters.profile.First();
    if (parameters.spin) {
        // With the first point at (2, 1) and this one at (5, 3), the radius is 3 and the height 2,
        // so a quarter of the spin gives (2, 4, 2).
        const double angle = 2.0 * std::numbers::pi * fraction;
        const double radius = point.x - first.x;
        return Pointf(Point(first + Point2d(std::cos(angle), std::sin(angle)) * radius, point.y - first.y));
    }
    // The half turn starts on the +Y side, passes over the top and ends on the -Y side: for an
    // axis at y = 1 and the point (4, 3), halfway is (4, 1, 2).
    const double angle = std::numbers::pi * fraction;
    const double axisY = static_cast<float>(first.y);
    const double radius = std::abs(point.y - axisY);
    return Pointf(Point(point.x, axisY + radius * std::cos(angle), radius * std::sin(angle)));
}

// sweep takes its axis from the first point, so the choice of start shapes the result. A closed
// profile loses its repeated end point before it is rotated, otherwise the repeat could end up in
// the middle; among equally left points the lowest wins.
void startAtLeft(CPolyline2d& profile)
{
    if (profile.First() == profile.Last()) {
        profile.RemoveLast();
        const auto leftmost =
            std::ranges::min_element(profile, {}, [](const Point2d& p) { return std::pair(p.x, p.y); });
        profile.RotateStart(static_cast<int>(leftmost - profile.begin()));
        profile.Close();
    } else if (profile.First().x > profile.Last().x) {
        profile.Reverse();
    }
}

} // namespace

struct RevolveShape::Mesh {
    std::vector<int> indexes;
    std::vector<float> vertices;
    Bounds2d bounds;

    /// Adds the ring of one profile point and joins it to the ring before.
    void addRing(const Parameters& parameters, int ring)
    {
        for (int j = 0; j < RingVertices; ++j) {
            const Pointf vertex = sweep(parameters, parameters.profile[ring], double(j) / (RingVertices - 1));
            vertices.insert(vertices.end(), {vertex.x, vertex.y, vertex.z});
            bounds.Include(vertex.XY());
            // Two triangles fill the square between this vertex, the one before it and their
            // partners on the previous ring. Ring 1, vertex 1 gives 1001, 1, 0 and 1001, 0, 1000.
            if (ring > 0 && j > 0) {
                const int here = ring * RingVertices + j;
                const int before = here - RingVertices;
                indexes.insert(indexes.end(), {here, before, before - 1, here, before - 1, here - 1});
            }
        }
    }
};

// An empty mesh from the start lets the other methods use m_mesh without a null test.
RevolveShape::RevolveShape() : SurfaceShape("Revolve"), m_mesh(std::make_shared<Mesh>()) {}

RevolveShape::RevolveShape(const RevolveShape& other)
    : SurfaceShape(other), m_parameters(other.m_parameters), m_mesh(other.m_mesh)
{
}

std::shared_ptr<art::Component> RevolveShape::clone() const
{
    return std::make_shared<RevolveShape>(*this);
}

Bounds2d RevolveShape::localBounds() const
{
    return m_mesh->bounds;
}

void RevolveShape::setParameters(Parameters parameters)
{
    m_parameters = std::move(parameters);
    buildMesh();
}

void RevolveShape::setProfile(CPolyline2d profile)
{
    if (profile.Size() < 2)
        return;
    startAtLeft(profile);
    profile.Simplify(ProfileTolerance);
    m_parameters.profile = std::move(profile);
    buildMesh();
}

bool RevolveShape::buildMesh(const std::shared_ptr<kr::progress>& given)
{
    const auto progress = given ? given : std::make_shared<kr::progress>();
    const std::uint64_t hash = parameterHash();
    const int rings = m_parameters.profile.Size();
    if (hash == m_builtHash || rings == 0) {
        progress->Finish();
        return true;
    }

    const kr::Stopwatch stopwatch;
    const auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(std::size_t(rings) * RingVertices * 3);
    mesh->indexes.reserve(std::size_t(rings) * RingVertices * 6);
    progress->Begin(rings);
    for (int ring = 0; ring < rings && progress->Step(); ++ring)
        mesh->addRing(m_parameters, ring);
    m_mesh = mesh;
    resetRelief();

    kr::LogInfo(fmt::format("Made triangles arrays {:.3f} mS", stopwatch.Milliseconds()));
    kr::LogInfo(fmt::format("Number of Triangles: {} triangles", mesh->indexes.size() / 3));
    kr::LogInfo(fmt::format("Total point memory {}kB", (mesh->vertices.size() + mesh->indexes.size()) * 4 / 1024));

    // The partial mesh of a cancelled build belongs to no set of parameters.
    const bool complete = !progress->Killed();
    // With 0 stored, the next call does not take the partial mesh, which is already in place, for
    // finished.
    m_builtHash = complete ? hash : 0;
    if (complete)
        progress->Finish();
    return complete;
}

bool RevolveShape::doMerge(art::relief& composite, double sampleSize)
{
    return mergeTriangles(composite, sampleSize, m_mesh->indexes, m_mesh->vertices);
}

// The values that do not affect the mesh are hashed too, so changing them also causes a rebuild
// and resets the placement.
std::uint64_t RevolveShape::parameterHash() const
{
    const Parameters& p = m_parameters;
    return art::ParameterHash().add(p.spin, p.secondFlag, p.number, p.profile).value();
}

bool RevolveShape::write(kr::binary_file_writer& writer) const
{
    // The length is checked first, so a profile that read would refuse as too long writes nothing.
    const Parameters& p = m_parameters;
    return p.profile.Size() <= LongestProfile && writeHeader(writer) && writer.WriteBool(p.spin) &&
           writer.WriteBool(p.secondFlag) && art::WriteDoubles(writer, p.number) &&
           art::WritePolyline(writer, p.profile);
}

bool RevolveShape::read(kr::binary_file_reader& reader)
{
    Parameters& p = m_parameters;
    const bool read = readHeader(reader) && reader.ReadBool(p.spin) && reader.ReadBool(p.secondFlag) &&
                      art::ReadDoubles(reader, p.number) && art::ReadPolyline(reader, p.profile);
    if (!read || p.profile.Size() > LongestProfile)
        return false;

    const mat3 placement = transform();
    // The stored profile is used as it is; setProfile would reorder and simplify it again.
    buildMesh();
    restoreTransform(placement);
    return true;
}
