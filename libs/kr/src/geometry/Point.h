#pragma once

#include "geometry/Point2d.h"

#include <cmath>

struct Pointf;

/// A position or a vector in space, in millimetres.
struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Point() = default;
    constexpr Point(double x, double y, double z) : x(x), y(y), z(z) {}
    /// Explicit, so that no height becomes 0 unnoticed.
    constexpr explicit Point(const Point2d& p) : x(p.x), y(p.y) {}
    constexpr Point(const Point2d& p, double z) : x(p.x), y(p.y), z(z) {}
    constexpr Point(const Pointf& p);

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point operator-() const { return {-x, -y, -z}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Point operator*(double factor, const Point& p) { return p * factor; }
    constexpr Point& operator+=(const Point& other) { return *this = *this + other; }
    constexpr Point& operator-=(const Point& other) { return *this = *this - other; }
    constexpr Point& operator*=(double factor) { return *this = *this * factor; }

    constexpr double Dot(const Point& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Point Cross(const Point& b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    constexpr double LengthSquared() const { return Dot(*this); }
    double Length() const { return std::sqrt(LengthSquared()); }
    constexpr double DistanceSquared(const Point& other) const { return (*this - other).LengthSquared(); }
    double Distance(const Point& other) const { return std::sqrt(DistanceSquared(other)); }
    double DistanceXY(const Point& other) const { return XY().Distance(other.XY()); }

    /// Equality within kr::PointTolerance. A point that is not a number is neither equal nor unequal.
    bool operator==(const Point& other) const { return Distance(other) <= kr::PointTolerance; }
    bool operator!=(const Point& other) const { return Distance(other) > kr::PointTolerance; }
    constexpr bool IsExactlyEqual(const Point& other) const { return x == other.x && y == other.y && z == other.z; }
    bool IsFinite() const { return XY().IsFinite() && std::isfinite(z); }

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

    /// Rotations are about the origin, counter-clockwise seen from the positive end of the axis.
    void RotateZ(double degrees);
    void RotateZRadians(double radians);
    Point RotatedZ(double radians) const;
    Point RotatedX(double radians) const;

    /// The position in plan.
    constexpr Point2d XY() const { return {x, y}; }
};

/// A point in single precision, for long lists: previews, stored moves and meshes.
struct Pointf {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Pointf() = default;
    constexpr Pointf(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Pointf(const Point& p) : x(float(p.x)), y(float(p.y)), z(float(p.z)) {}

    constexpr void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    constexpr Pointf operator+(const Pointf& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Pointf operator-(const Pointf& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Pointf operator/(double by) const { return {x / float(by), y / float(by), z / float(by)}; }
    constexpr Pointf& operator+=(const Pointf& other) { return *this = *this + other; }
    constexpr Pointf& operator*=(double by) { return *this = {x * float(by), y * float(by), z * float(by)}; }

    constexpr Pointf Cross(const Pointf& b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    double Length() const { return std::sqrt(double(x * x + y * y + z * z)); }
    constexpr double DistanceSquaredXY(const Pointf& other) const
    {
        const Pointf d = *this - other;
        return double(d.x * d.x) + double(d.y * d.y);
    }
    double DistanceXY(const Pointf& other) const { return std::sqrt(DistanceSquaredXY(other)); }
    double Distance(const Pointf& other) const
    {
        const float dz = z - other.z;
        return std::sqrt(DistanceSquaredXY(other) + double(dz * dz));
    }

    /// Equality within kr::PointTolerance.
    bool operator==(const Pointf& other) const { return Distance(other) <= kr::PointTolerance; }

    /// Scales to length 1; a zero vector stays as it is and gives false.
    bool Normalize();
    /// Like Normalize, but a zero vector throws a `const char*`.
    bool MakeUnit();

    /// The position in plan.
    constexpr Point2d XY() const { return {x, y}; }
};

constexpr Point::Point(const Pointf& p) : x(p.x), y(p.y), z(p.z) {}

/// Lets kr::fnv_hash::Add take the point.
void AddToHash(kr::fnv_hash& hash, const Point& p);
