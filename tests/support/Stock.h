#pragma once

// The judge of toolpaths: a plain height field that is cut the way a machine would cut it. It shares no arithmetic
// with the engines or with the simulation, so that it cannot share their mistakes.

#include <functional>
#include <vector>

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"
#include "geometry/Point.h"
#include "geometry/Point2d.h"
#include "machining/ToolpathMove.h"

/// The cutting end of a tool. Above it the tool is a cylinder of the same radius.
struct Cutter {
    enum class Shape { Flat, Ball, Vee, Bull };

    static Cutter flat(double diameter) { return {Shape::Flat, diameter / 2.0, 0.0}; }
    static Cutter ball(double diameter) { return {Shape::Ball, diameter / 2.0, 0.0}; }
    /// A sharp cone; the angle lies between its side and its axis (45 for a "90 degree" bit).
    static Cutter vee(double diameter, double halfAngleDegrees);
    /// A flat end whose rim is rounded by `cornerRadius`.
    static Cutter bull(double diameter, double cornerRadius)
    {
        return {Shape::Bull, diameter / 2.0, 0.0, cornerRadius};
    }

    Shape shape;
    double radius;
    double coneSlope; ///< rise per unit of radius
    double cornerRadius = 0.0;
};

/// A block of material of unlimited thickness, sampled at the centres of square cells. Every sample is exact: it
/// holds the lowest height that the cutter's surface reached over it. Areas are in mm², volumes in mm³.
class Stock {
public:
    /// The cutter starts far above the block, whose top lies at height `top`.
    Stock(const Point2d& min, const Point2d& max, const Cutter& cutter, double cellSize = 0.1, double top = 0.0);
    /// A block that reaches a cutter's diameter and a little more beyond the outlines.
    static Stock around(const std::vector<CPolyline2d>& outlines, const Cutter& cutter, double cellSize = 0.1);

    void setCutter(const Cutter& next) { cutter = next; }
    void rapid(const Point& to);
    void feed(const Point& to);
    /// Lifts the cutter, plunges at the path's first point and feeds along the path.
    void cut(const CPolyline& path);
    /// The same for each of some flat paths, at height `z`.
    void cut(const std::vector<CPolyline2d>& paths, double z);
    /// Runs stored moves in design coordinates. Tool changes are ignored: use `setCutter`.
    void run(const ToolpathMoveList& moves, double clearance = 5.0);
    const Point& position() const { return tip; }

    /// The volume that rapid moves removed. Grazing a finished wall or floor by a few micrometres does not count.
    double cutByRapids() const { return rapidVolume; }
    /// The area cut farther than `margin` outside the outlines, which nest by the even-odd rule.
    double cutOutside(const std::vector<CPolyline2d>& outlines, double margin = OutlineMargin) const;
    /// The area cut farther than `margin` inside the outlines.
    double cutInside(const std::vector<CPolyline2d>& outlines, double margin = OutlineMargin) const;
    /// The area farther than `margin` inside the outlines that still stands above height `z`.
    double leftInside(const std::vector<CPolyline2d>& outlines, double z, double margin = 0.0) const;
    /// The area cut at all.
    double clearedArea() const;
    /// The area cut down to height `z` or lower.
    double clearedArea(double z) const;
    double removedVolume() const;
    /// The area of the cells for which `test(centre, height)` holds.
    double areaWhere(const std::function<bool(const Point2d&, double)>& test) const;
    /// The height of the cell that holds (x, y); the top of the block outside it.
    double heightAt(double x, double y) const;
    /// The centre of that cell, where its height is exact.
    Point2d sampleAt(double x, double y) const;
    double lowestHeight() const;

    /// Allows for the micrometre grid and the chords of flattened arcs.
    static constexpr double OutlineMargin = 0.02;

private:
    enum class Side : char { Outside, Border, Inside };

    template <typename Visit>
    void forCellsNear(const Point2d& a, const Point2d& b, double reach, Visit visit) const;
    double volumeInTheWay(const Point& to) const;
    std::vector<Side> sides(const std::vector<CPolyline2d>& outlines, double margin) const;
    double areaOn(Side side, const std::vector<CPolyline2d>& outlines, double margin,
                  const std::function<bool(double)>& test) const;
    Point2d centreOf(int column, int row) const;
    bool isCut(double height) const;

    Point2d origin;
    double cellSize;
    double top;
    int columns;
    int rows;
    std::vector<double> heights;
    Cutter cutter;
    Point tip;
    double rapidVolume = 0.0;
};
