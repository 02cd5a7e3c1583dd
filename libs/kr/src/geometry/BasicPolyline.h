#pragma once

#include "geometry/Point.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kr {

/// What the 2-D and the 3-D polyline share: an ordered list of points. There is no closed flag: a closed
/// polyline repeats its first point at its end.
template <class Polyline, class P>
class BasicPolyline {
public:
    using value_type = P;
    using iterator = typename std::vector<P>::iterator;
    using const_iterator = typename std::vector<P>::const_iterator;

    BasicPolyline() = default;
    BasicPolyline(std::initializer_list<P> list) : points(list) {}
    explicit BasicPolyline(std::vector<P> list) : points(std::move(list)) {}

    std::vector<P>& Points() { return points; }
    const std::vector<P>& Points() const { return points; }
    int Size() const { return static_cast<int>(points.size()); }
    bool IsEmpty() const { return points.empty(); }
    P GetPoint(int index) const { return (*this)[index]; }
    P& operator[](int index) { return points[static_cast<std::size_t>(index)]; }
    const P& operator[](int index) const { return points[static_cast<std::size_t>(index)]; }
    P& First() { return points.front(); }
    P First() const { return points.front(); }
    P& Last() { return points.back(); }
    P Last() const { return points.back(); }

    iterator begin() { return points.begin(); }
    iterator end() { return points.end(); }
    const_iterator begin() const { return points.begin(); }
    const_iterator end() const { return points.end(); }

    void AddPoint(const P& p) { points.push_back(p); }
    Polyline& Append(const P& p)
    {
        points.push_back(p);
        return static_cast<Polyline&>(*this);
    }
    Polyline& Append(const Polyline& other)
    {
        // Growing first keeps this sound when `other` is the polyline itself.
        const std::size_t count = other.points.size();
        points.resize(points.size() + count);
        std::copy_n(other.points.begin(), count, points.end() - static_cast<std::ptrdiff_t>(count));
        return static_cast<Polyline&>(*this);
    }
    /// Inserts before the point at `index`, which is clamped to the list.
    void InsertAt(int index, const P& p) { points.insert(points.begin() + std::clamp(index, 0, Size()), p); }
    void InsertAfter(int index, const P& p) { InsertAt(index + 1, p); }
    /// False when there is no point to remove.
    bool RemoveLast()
    {
        if (points.empty())
            return false;
        points.pop_back();
        return true;
    }
    void Clear() { points.clear(); }
    void Reserve(int count) { points.reserve(static_cast<std::size_t>(std::max(count, 0))); }

    /// Repeats the first point at the end, unless it is there exactly already.
    void Close()
    {
        if (points.size() >= 2 && !points.back().IsExactlyEqual(points.front()))
            points.push_back(points.front());
    }
    bool IsClosed() const { return points.size() >= 3 && points.front() == points.back(); }
    void Reverse() { std::reverse(points.begin(), points.end()); }
    /// Makes the point at `index` the first. A repeated closing point moves along like any other.
    void RotateStart(int index) { std::rotate(points.begin(), points.begin() + index, points.end()); }

    void Translate(const P& offset)
    {
        const P by = offset; // `offset` may be one of the points
        for (P& p : points)
            p += by;
    }
    Polyline& Scale(double factor)
    {
        for (P& p : points)
            p *= factor;
        return static_cast<Polyline&>(*this);
    }
    /// Turns counter-clockwise about (cx, cy) in plan.
    void Rotate(double degrees, double cx, double cy);

    double Length() const;
    /// 1 counter-clockwise, -1 clockwise, 0 without area; in plan, the points taken as a ring.
    int Orientation() const;
    /// Reverse the points unless they run that way already. False for a ring without area.
    bool MakeCCW();
    bool MakeCW();
    /// In plan: 1 inside a counter-clockwise ring, -1 inside a clockwise one, 0 outside.
    int WindingNumber(const P& p) const;

    /// The shortest distance from `p` to the polyline; -1 when it is empty.
    double Distance(const P& p) const;
    /// The index of the first nearest point in plan; 0 when empty.
    int ClosestVertexXY(const Point2d& p) const;

protected:
    std::vector<P> points;
};

} // namespace kr
