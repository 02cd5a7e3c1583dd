/*
 * Builds the skin around two elliptic ends, each flat or rounded by an ellipsoid. The constructor
 * fixes a list of angles around the axis, and each ring has one point per angle, so rings are
 * joined by index. If planes touch both ends, the side runs between the touching rings and the
 * caps carry on from there to the tips; otherwise the rounded ends become whole ellipsoids.
 * build() gives its corners away, so a builder serves one surface.
 */
#include "relief/CylinderSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ShortestAxis = 1e-9;
constexpr double ToleranceInCells = 0.02;
constexpr int FewestHalfSegments = 64;
constexpr int MostHalfSegments = 1024;
constexpr int FewestCapRings = 32;
constexpr int MostCapRings = 256;

using Ring = std::vector<Point>;
using Angles = std::vector<double>;

/// The ellipsoid around one end point; flat when the end is not rounded.
struct End {
    Point centre;
    double width;
    double height;
    double cap;  ///< the semi-axis along the cylinder
    double pole; ///< the tilt of the normal at the outer tip

    // The distance from the centre to the line that touches the ellipse with its normal at
    // `around`, not to the point of contact.
    double reach(double around) const { return std::hypot(width * std::cos(around), height * std::sin(around)); }
};

End endOf(const CylinderShape::Parameters& cylinder, int k)
{
    return {cylinder.ends[k], cylinder.widthRadius[k], cylinder.heightRadius[k],
            cylinder.rounded[k] ? cylinder.widthRadius[k] : 0.0, k == 0 ? -Pi / 2 : Pi / 2};
}

// A chord over the angle 2a leaves a gap of radius * (1 - cos(a)), so the circle takes Pi / a
// segments. Radius 200 and tolerance 0.02 give a = 0.01414, half = 112 and 224 segments.
int segmentsAround(double radius, double tolerance)
{
    // Keeps a zero radius out of the division and the argument of acos above 0.
    if (radius <= tolerance)
        return 2 * FewestHalfSegments;
    const double half = std::ceil(Pi / (2.0 * std::acos(1.0 - tolerance / radius)));
    return 2 * static_cast<int>(std::clamp<double>(half, FewestHalfSegments, MostHalfSegments));
}

/// Points on the ends are named by their normals: an angle around the axis, and a tilt towards it.
class SurfaceBuilder {
public:
    SurfaceBuilder(const CylinderShape::Parameters& cylinder, double sampleSize)
        : m_axis(cylinder), m_ends{endOf(cylinder, 0), endOf(cylinder, 1)}
    {
        const auto& [first, second] = m_ends;
        const double radius = std::max({first.width, first.height, second.width, second.height});
        const int segments = segmentsAround(radius, ToleranceInCells * sampleSize);
        m_capRings = std::clamp(segments / 4, FewestCapRings, MostCapRings);
        for (int i = 0; i < segments; ++i) {
            const double angle = 2.0 * Pi * i / segments;
            // Turns an even step in the parameter of the mean ellipse into the angle of the normal
            // there.
            m_around.push_back(std::atan2(std::sin(angle) * (first.width + second.width),
                                          std::cos(angle) * (first.height + second.height)));
        }
    }

    std::vector<Point> build() &&
    {
        // A vertical axis yields no tilts either, as its length in plan is below what
        // capTangentAngle() demands.
        if (const std::optional<Angles> tilts = tangentTilts()) {
            addBand(ring(m_ends[0], *tilts), ring(m_ends[1], *tilts));
            for (const End& end : m_ends)
                addCap(end, *tilts, m_capRings);
        } else {
            if (!m_axis.vertical)
                addBand(crossSection(m_ends[0]), crossSection(m_ends[1]));
            // The sweep from the inner tip to the outer one is longer, hence twice the rings.
            for (const End& end : m_ends)
                addCap(end, Angles(m_around.size(), -end.pole), 2 * m_capRings);
        }
        return std::move(m_corners);
    }

private:
    /// For each angle around, the tilt of the plane that touches both ends.
    std::optional<Angles> tangentTilts() const
    {
        const auto& [first, second] = m_ends;
        Angles tilts;
        for (const double around : m_around) {
            // Only the share of the height difference that points towards `around` shifts the
            // tangent plane.
            const double rise = (second.centre.z - first.centre.z) * std::sin(around);
            const std::optional<double> tilt =
                capTangentAngle(m_axis.length, first.cap, second.cap, first.reach(around), second.reach(around), rise);
            if (!tilt)
                return std::nullopt;
            tilts.push_back(*tilt);
        }
        return tilts;
    }

    Point offset(double along, double across, double up) const
    {
        return m_axis.along * along + m_axis.across * across + Point(0.0, 0.0, up);
    }

    Point pointWithNormal(const End& end, double around, double tilt) const
    {
        const double along = end.cap * std::sin(tilt);
        const double across = end.width * std::cos(tilt) * std::cos(around);
        const double up = end.height * std::cos(tilt) * std::sin(around);
        // For a normal n and semi-axes A the point is A * A * n / |A * n|. The three values above
        // are A * n, so each takes its semi-axis once more.
        return end.centre +
               offset(end.cap * along, end.width * across, end.height * up) / std::hypot(along, across, up);
    }

    Ring ring(const End& end, const Angles& tilts) const
    {
        Ring points;
        for (std::size_t i = 0; i < m_around.size(); ++i)
            points.push_back(pointWithNormal(end, m_around[i], tilts[i]));
        return points;
    }

    Ring crossSection(const End& end) const
    {
        Ring points;
        for (std::size_t i = 0; i < m_around.size(); ++i) {
            const double angle = 2.0 * Pi * i / m_around.size();
            points.push_back(end.centre + offset(0.0, end.width * std::cos(angle), end.height * std::sin(angle)));
        }
        return points;
    }

    /// The rings are spaced evenly in the ellipse's own parameter, which spreads them better than the tilt does.
    void addCap(const End& end, const Angles& startTilts, int ringCount)
    {
        // A flat end has no length along the axis and adds no triangles here.
        if (end.cap == 0.0)
            return;
        Ring previous = ring(end, startTilts);
        Angles tilts(m_around.size());
        for (int level = 1; level <= ringCount; ++level) {
            for (std::size_t i = 0; i < tilts.size(); ++i) {
                const double reach = end.reach(m_around[i]);
                // The parameter of the point whose normal has this tilt. The atan2 after the
                // interpolation is the inverse, because ring() expects normals.
                const double start = std::atan2(std::sin(startTilts[i]) * end.cap, std::cos(startTilts[i]) * reach);
                const double parameter = std::lerp(start, end.pole, double(level) / ringCount);
                tilts[i] = std::atan2(std::sin(parameter) * reach, std::cos(parameter) * end.cap);
            }
            Ring next = ring(end, tilts);
            addBand(previous, next);
            previous = std::move(next);
        }
    }

    void addBand(const Ring& from, const Ring& to)
    {
        for (std::size_t i = 0; i < from.size(); ++i) {
            // The modulo joins the last point of the ring to the first.
            const std::size_t j = (i + 1) % from.size();
            m_corners.insert(m_corners.end(), {from[i], to[i], to[j], from[i], to[j], from[j]});
        }
    }

    CylinderAxis m_axis;
    std::array<End, 2> m_ends;
    Angles m_around;
    int m_capRings = 0;
    std::vector<Point> m_corners;
};

} // namespace

std::optional<double> capTangentAngle(double length, double cap1, double cap2, double radius1, double radius2,
                                      double rise)
{
    constexpr int Bisections = 60;
    // At -Pi / 2 the gap below is cap2 - cap1 - length, at Pi / 2 it is cap2 - cap1 + length. Past
    // this check the first is negative and the second positive, which the bisection needs.
    if (length <= std::abs(cap2 - cap1) + ShortestAxis)
        return std::nullopt;

    double low = -Pi / 2;
    double high = Pi / 2;
    for (int step = 0; step < Bisections; ++step) {
        const double middle = (low + high) / 2.0;
        const double s = std::sin(middle);
        const double c = std::cos(middle);
        // How much further the second ellipse reaches along the normal (s, c) than the first; a
        // line touches both where this is 0. Flat ends with radii 5 and 3 and length 10 give 10 *
        // s - 2 * c, so the angle is atan(0.2), about 11.3 degrees.
        const double gap =
            std::hypot(cap2 * s, radius2 * c) + length * s + rise * c - std::hypot(cap1 * s, radius1 * c);
        (gap < 0.0 ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

CylinderAxis::CylinderAxis(const CylinderShape::Parameters& cylinder)
{
    const Point2d span = (cylinder.ends[1] - cylinder.ends[0]).XY();
    length = span.Length();
    // Ends above each other have no direction in plan, so the default axes stay.
    vertical = length < ShortestAxis;
    if (!vertical) {
        along = Point(span / length);
        across = {-along.y, along.x, 0.0};
    }
}

std::vector<Point> cylinderTriangles(const CylinderShape::Parameters& cylinder, double sampleSize)
{
    return SurfaceBuilder(cylinder, sampleSize).build();
}
