#pragma once

#include "cad2d/path.h"

/// A path that is being drawn point by point. While it is open, its last node is a rubber band to the pointer.
class PathSketch {
public:
    enum class Kind {
        Polyline,
        Curve, ///< the two handles of each point stay mirror images
    };

    explicit PathSketch(Kind kind = Kind::Polyline) : m_kind(kind) {}

    bool isPolyline() const { return m_kind == Kind::Polyline; }
    const path& outline() const { return m_path; }
    /// Where the rubber band starts. Needs a placed point.
    Point2d lastFixedPoint() const { return m_path.at(m_path.size() - 2).end; }
    /// An open sketch without its rubber band.
    path withoutRubberBand() const;

    /// Stretches the rubber band.
    void follow(const Point2d& pointer);
    /// Places a point without handles. On the first point, it closes the path.
    void addCorner(const Point2d& point);

    // A smooth point is placed, or the path closed, by a press; the drag that follows pulls its handles out.

    void beginSmoothPoint(const Point2d& point);
    void pullHandles(const Point2d& pointer);
    void endSmoothPoint(const Point2d& pointer);

private:
    bool closeAt(const Point2d& point);
    void tidyHandles();

    Kind m_kind;
    path m_path;
};
