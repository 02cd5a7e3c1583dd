/*
 * Computes fit polygons on demand and stores them, so that parts of equal shape share one result.
 * build() finds the equal shapes and rotates the first of each; the public lookups then form keys
 * for lookUp(), which returns a stored polygon or calls compute(). The mutex guards the stored
 * polygons and the set of requests. Parts and sheet are read without it, so build() must not run
 * during lookups.
 */
#include "nesting/NfpCache.h"

#include "foundation/progress.h"
#include "nesting/FitPolygons.h"

namespace micronest {

namespace {

constexpr int None = -1;

const Paths64& noPaths()
{
    static const Paths64 empty;
    return empty;
}

} // namespace

std::size_t NfpCache::KeyHash::operator()(const Key& key) const
{
    constexpr std::size_t Prime = 1'000'003;
    std::size_t hash = 0;
    // The index -1 wraps to the largest std::size_t, which is well defined in unsigned arithmetic.
    for (const int index : key)
        hash = hash * Prime + std::size_t(index);
    return hash;
}

void NfpCache::build(const Path64& sheet, const Paths64& parts, const std::vector<Paths64>& holes, int rotations,
                     bool allowHoles)
{
    m_sheet = sheet;
    m_rotations = rotations;
    m_allowHoles = allowHoles;

    const auto holesOf = [&](int part) -> const Paths64& { return part < std::ssize(holes) ? holes[part] : noPaths(); };
    m_parts.clear();
    for (int part = 0; part < std::ssize(parts); ++part) {
        int shape = 0;
        // Stops at the part itself at the latest, so it needs no bound. Parts A, B, A get the
        // shapes 0, 1, 0, and the third holds no rotated copies.
        while (parts[shape] != parts[part] || holesOf(shape) != holesOf(part))
            ++shape;
        m_parts.push_back(shape == part ? rotatedPart(part, parts[part], holesOf(part))
                                        : Part{shape, m_parts[shape].holeCount, {}, {}});
    }
    m_polygonsByShape.clear();
    clearUsage();
}

NfpCache::Part NfpCache::rotatedPart(int index, const Path64& outline, const Paths64& holes) const
{
    Part part{index, int(holes.size()), {}, {}};
    for (int rotation = 0; rotation < m_rotations; ++rotation) {
        const double angle = rotationAngle(rotation, m_rotations);
        part.rotated.push_back(rotatePath(outline, angle));
        if (!m_allowHoles)
            continue;
        Paths64& rotatedHoles = part.rotatedHoles.emplace_back();
        for (const Path64& hole : holes)
            rotatedHoles.push_back(rotatePath(hole, angle));
    }
    return part;
}

const Paths64& NfpCache::innerFit(int part, int rotation) const
{
    return lookUp({None, None, None, part, rotation});
}

const Paths64& NfpCache::noFit(int stationary, int stationaryRotation, int orbiting, int orbitingRotation) const
{
    // Compares parts, not shapes: two equal parts still get in each other's way.
    if (stationary == orbiting)
        return noPaths();
    return lookUp({stationary, stationaryRotation, None, orbiting, orbitingRotation});
}

const Paths64& NfpCache::holeFit(int holder, int holderRotation, int hole, int orbiting, int orbitingRotation) const
{
    if (!m_allowHoles || holder == orbiting)
        return noPaths();
    return lookUp({holder, holderRotation, hole, orbiting, orbitingRotation});
}

int NfpCache::holeCount(int part) const
{
    return part < std::ssize(m_parts) ? m_parts[part].holeCount : 0;
}

const Paths64& NfpCache::lookUp(const Key& request) const
{
    const auto [stationary, stationaryRotation, hole, moving, movingRotation] = request;
    // Requests are counted by part, but polygons are stored by shape. If parts 0 and 2 are equal,
    // asking for each of them against part 1 makes two requests and one polygon.
    const Key key{stationary == None ? None : m_parts[stationary].shape, stationaryRotation, hole,
                  m_parts[moving].shape, movingRotation};
    {
        const std::scoped_lock lock(*m_mutex);
        m_requests.insert(request);
        if (const auto stored = m_polygonsByShape.find(key); stored != m_polygonsByShape.end())
            return stored->second;
    }
    // Runs without the lock, so that other threads can go on. Two of them may compute the same
    // key; try_emplace() then keeps the first polygon, and references already handed out stay
    // valid.
    Paths64 polygon = compute(key);
    const std::scoped_lock lock(*m_mutex);
    return m_polygonsByShape.try_emplace(key, std::move(polygon)).first->second;
}

Paths64 NfpCache::compute(const Key& key) const
{
    const auto [stationary, stationaryRotation, hole, moving, movingRotation] = key;
    const Path64& part = m_parts[moving].rotated[movingRotation];
    // The indices are shapes here, as only the first part of a shape has rotated copies. An inner
    // fit has no hole index either, so this test must come before the next.
    if (stationary == None)
        return innerFitPolygon(m_sheet, part);
    if (hole == None)
        return noFitPolygon(m_parts[stationary].rotated[stationaryRotation], part);
    return innerFitPolygon(m_parts[stationary].rotatedHoles[stationaryRotation][hole], part);
}

void NfpCache::clearUsage()
{
    const std::scoped_lock lock(*m_mutex);
    m_requests.clear();
}

NfpCache::Usage NfpCache::usage() const
{
    const long long parts = std::ssize(m_parts);
    long long obstacles = parts;
    for (const Part& part : m_parts)
        obstacles += m_allowHoles ? part.holeCount : 0;

    const std::scoped_lock lock(*m_mutex);
    // One inner fit for each part and rotation, then each outline or allowed hole against every
    // other part in all pairs of rotations. For 3 parts without holes at 2 rotations: 3 * 2 + 3 *
    // 2 * 2 * 2 = 30.
    return {std::ssize(m_requests), parts * m_rotations + obstacles * (parts - 1) * m_rotations * m_rotations};
}

NfpCache buildNfpCache(const Path64& sheet, const Paths64& parts, const std::vector<Paths64>& holes, int rotations,
                       bool allowHoles, const std::shared_ptr<kr::progress>& progress)
{
    NfpCache cache;
    cache.build(sheet, parts, holes, rotations, allowHoles);
    if (progress)
        progress->Finish();
    return cache;
}

} // namespace micronest
