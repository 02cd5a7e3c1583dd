#pragma once

#include <cmath>

namespace kr {
struct fnv_hash;

/// Two points at most this far apart (mm) compare equal.
inline constexpr double PointTolerance = 1e-5;
} // namespace kr

/// A position or a vector in the plane, in millimetres.
struct Point2d {
    double x = 0.0;
    double y = 0.0;

    constexpr Point2d() = default;
    constexpr Point2d(double x, double y) : x(x), y(y) {}

    constexpr Point2d operator+(const Point2d& other) const { return {x + other.x, y + other.y}; }
    constexpr Point2d operator-(const Point2d& other) const { return {x - other.x, y - other.y}; }
    constexpr Point2d operator-() const { return {-x, -y}; }
    constexpr Point2d operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Point2d operator*(double factor, const Point2d& p) { return p * factor; }
    constexpr Point2d& operator+=(const Point2d& other) { return *this = *this + other; }
    constexpr Point2d& operator-=(const Point2d& other) { return *this = *this - other; }
    constexpr Point2d& operator*=(double factor) { return *this = *this * factor; }

    constexpr double Dot(const Point2d& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this vector.
    constexpr double Cross(const Point2d& other) const { return x * other.y - y * other.x; }
    constexpr double LengthSquared() const { return Dot(*this); }
    double Length() const { return std::sqrt(LengthSquared()); }
    constexpr double DistanceSquared(const Point2d& other) const { return (*this - other).LengthSquared(); }
    double Distance(const Point2d& other) const { return std::sqrt(DistanceSquared(other)); }
    double DistanceTo(double otherX, double otherY) const { return Distance({otherX, otherY}); }

    /// Equality within kr::PointTolerance. A point that is not a number is neither equal nor unequal.
    bool operator==(const Point2d& other) const { return Distance(other) <= kr::PointTolerance; }
    bool operator!=(const Point2d& other) const { return Distance(other) > kr::PointTolerance; }
    constexpr bool IsExactlyEqual(const Point2d& other) const { return x == other.x && y == other.y; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// Scales to length 1; a zero vector stays as it is and gives false.
    bool Normalize()
    {
        const double length = Length();
        if (length == 0.0)
            return false;
        *this = *this / length;
        return true;
    }

    /// Like Normalize, but a zero vector throws a `const char*`.
    bool MakeUnit();

    /// The position in plan, so that code can be written once for every point type.
    constexpr Point2d XY() const { return *this; }
};

/// The point turned counter-clockwise about a centre.
Point2d RotatePoint(const Point2d& point, const Point2d& centre, double degrees);

/// Lets kr::fnv_hash::Add take the point.
void AddToHash(kr::fnv_hash& hash, const Point2d& p);
