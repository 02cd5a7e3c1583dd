#pragma once

// The pieces that a model's surface is broken into for the drop cutter: edges, facets and single points.

#include <array>
#include <atomic>

#include "geometry/Point.h"
#include "geometry/Point2d.h"
#include "geometry/Pointf.h"

namespace kr {

class cl_line;
class cl_obj_point;
class cl_triangle;

/// What all surface pieces share: a normal, a few flags and the queries of the geometry grid.
class cl_object {
public:
    virtual ~cl_object() = default;

    virtual float GetMinZ() const = 0;
    virtual float GetMaxZ() const = 0;
    /// Same kind of piece, with the same points in the same order.
    virtual bool IsEqual(const cl_object& other) const = 0;
    /// The bytes that the piece occupies.
    virtual int GetSize() const = 0;
    virtual const cl_triangle* AsTriangle() const { return nullptr; }
    virtual const cl_line* AsLine() const { return nullptr; }
    virtual const cl_obj_point* AsPoint() const { return nullptr; }
    virtual bool IsNearXY(const Point2d& point, double tolerance) const = 0;
    /// Whether the piece meets a box in plan, borders included. A facet may answer true for a near miss.
    virtual bool OverlapsXY(const Point2d& min, const Point2d& max) const = 0;

    void SetMarked(bool value) { marked = value; }

    bool marked = false;
    bool horizontal = false;
    bool vertical = false;
    bool temporary = false; ///< added for a vertical surface, and removed again by the geometry grid
    Pointf normal;
    mutable std::atomic<int> counter = 0; ///< the geometry grid's bookkeeping; never copied

protected:
    explicit cl_object(const Point& normal);
    cl_object(const cl_object& other);
    cl_object& operator=(const cl_object& other);
};

/// An edge, stored from its lower end to its upper end.
class cl_line final : public cl_object {
public:
    static constexpr float SlopeOfVertical = 100000.0f;

    /// Components of the direction up to `threshold` count as zero when telling horizontal and vertical edges.
    /// Throws a `const char*` when the ends coincide.
    cl_line(const Point& a, const Point& b, const Point& normal, double threshold);

    float GetMinZ() const override { return lower.z; }
    float GetMaxZ() const override { return upper.z; }
    bool IsEqual(const cl_object& other) const override;
    int GetSize() const override { return sizeof(*this); }
    const cl_line* AsLine() const override { return this; }
    bool IsNearXY(const Point2d& point, double tolerance) const override;
    bool OverlapsXY(const Point2d& min, const Point2d& max) const override;

    Pointf lower;
    Pointf upper;
    Pointf direction; ///< unit vector from the lower to the upper end
    float length = 0.0f;
    float slope = SlopeOfVertical; ///< rise per unit of run in plan
};

/// A facet, with its vertices from the lowest to the highest and its normal pointing up.
class cl_triangle final : public cl_object {
public:
    cl_triangle(const Point& a, const Point& b, const Point& c);

    float GetMinZ() const override { return vertices[0].z; }
    float GetMaxZ() const override { return vertices[2].z; }
    bool IsEqual(const cl_object& other) const override;
    int GetSize() const override { return sizeof(*this); }
    const cl_triangle* AsTriangle() const override { return this; }
    bool IsNearXY(const Point2d& point, double tolerance) const override;
    bool OverlapsXY(const Point2d& min, const Point2d& max) const override;

    /// Whether the facet covers (x, y) in plan, borders included.
    bool ContainsXY(double x, double y) const;

    std::array<Pointf, 3> vertices;
};

/// A vertex.
class cl_obj_point final : public cl_object {
public:
    explicit cl_obj_point(const Point& position, const Point& normal = Point(0.0, 0.0, 1.0));

    float GetMinZ() const override { return position.z; }
    float GetMaxZ() const override { return position.z; }
    bool IsEqual(const cl_object& other) const override;
    int GetSize() const override { return sizeof(*this); }
    const cl_obj_point* AsPoint() const override { return this; }
    bool IsNearXY(const Point2d& point, double tolerance) const override;
    bool OverlapsXY(const Point2d& min, const Point2d& max) const override;

    Pointf position;
};

} // namespace kr
