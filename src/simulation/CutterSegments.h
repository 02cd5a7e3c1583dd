#pragma once

// The shapes that cutters leave along a straight move. A move runs between two positions of the cutter's tip.

#include "geometry/Point.h"
#include "simulation/cut_tool_pixel.h"

/// What all round cutters share: the move, ordered from its lower end `a` to its upper end `b`, and the reach in plan.
class cutter_segment : public cut_tool_pixel {
public:
    void xy_bounds(double& xmin, double& ymin, double& xmax, double& ymax) const override;
    double bottom_z() const override { return a.z; }
    void narrow_to_row(double y, double& xmin, double& xmax) const override;

protected:
    /// Where a point lies in plan.
    struct Projection {
        double t;          ///< 0 beside `a`, 1 beside `b`, and beyond them outside that range
        double toLine2;    ///< squared distance from the endless line
        double toSegment2; ///< squared distance from the move itself
    };

    cutter_segment(const Point& from, const Point& to, double reach);
    /// Not for vertical moves.
    Projection project(const Point& p) const;

    const Point a;
    const Point b;
    const double reach;
    const double reach2;
    const double dz;
    const double dxy;
    const bool vertical;
    const bool horizontal;
    const double slope;

private:
    const double inverseLength2;
};

class ballmill_segment final : public cutter_segment {
public:
    ballmill_segment(const Point& from, const Point& to, double radius);
    bool cut_height(Point& p) const override;
    void cut_row(const Row& row, std::vector<Lowered>& lowered) const override;
    double row_bottom_z(double y) const override;

private:
    bool ballAt(const Point& tip, double distance2, Point& p) const;

    const double cosine; ///< of the angle at which the move climbs
};

class endmill_segment final : public cutter_segment {
public:
    endmill_segment(const Point& from, const Point& to, double radius);
    bool cut_height(Point& p) const override;
    void cut_row(const Row& row, std::vector<Lowered>& lowered) const override;
};

/// A flat cutter with a rounded corner.
class bullmill_segment final : public cutter_segment {
public:
    bullmill_segment(const Point& from, const Point& to, double radius, double cornerRadius);
    bool cut_height(Point& p) const override;
    void cut_row(const Row& row, std::vector<Lowered>& lowered) const override;

private:
    bool torusAt(const Point& tip, Point& p) const;

    const double cornerRadius;
    const double flatRadius;
};

/// The conical flank of a tapered cutter, which begins `start` above the tip. The tip is swept separately.
class taper_segment final : public cutter_segment {
public:
    taper_segment(const Point& from, const Point& to, double bottomRadius, double topRadius, double start,
                  double height);
    bool cut_height(Point& p) const override;
    void cut_row(const Row& row, std::vector<Lowered>& lowered) const override;

private:
    bool coneAt(double z, double distance2, Point& p) const;
    bool slopingFlank(const Projection& place, Point& p) const;

    const double bottomRadius;
    const double rise; ///< of the flank, per unit of radius
};
