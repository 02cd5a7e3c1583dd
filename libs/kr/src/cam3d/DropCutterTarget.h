#pragma once

#include <list>
#include <memory>
#include <vector>

#include "geometry/CPolyline.h"
#include "machining/ClPoint.h"
#include "machining/DropCutter.h"

class ArenaAllocator;

namespace kr {
class progress;
}

namespace cam {

/// Cutter locations whose records live in an arena.
using ClPointList = std::list<kr::cl_point*>;

/// A surface that the cutter is dropped onto, and the ways to lay a path on it. A target does not change while it is
/// dropped on, so any number of threads may share one.
///
/// Throughout, `z` is the floor: the height that a sample keeps where the cutter touches nothing higher. The methods
/// that take a progress return true even when cancelled, and the path must then not be machined. Those that take a
/// step throw kr::Exception when it would give an absurd number of samples.
class DropCutterTarget {
public:
    DropCutterTarget();
    virtual ~DropCutterTarget() = default;

    /// Raises the point to the cutter's highest contact and notes the kind of contact. False when that is not higher.
    virtual bool Drop(kr::cl_point& point, const kr::drop_cutter& cutter) const = 0;

    /// A new sample at a place in plan, dropped.
    kr::cl_point DropAt(const Point2d& place, const kr::drop_cutter& cutter, double z) const;

    /// Adds points about a step apart, and drops all of them.
    bool DropPath(CPolyline& path, const kr::drop_cutter& cutter, double z, double step,
                  const std::shared_ptr<kr::progress>& progress) const;
    /// Drops the points in place, with one step each of a progress that the caller has begun.
    bool DropPath(ClPointList& path, const kr::drop_cutter& cutter, double z,
                  const std::shared_ptr<kr::progress>& progress) const;

    /// Appends evenly spaced samples, less than a step apart, that include both ends.
    void DropLine(ArenaAllocator& arena, ClPointList& out, const Point& from, const Point& to, double step,
                  const kr::drop_cutter& cutter, double z) const;
    /// Appends samples exactly a step apart, as many as fit.
    void DropLine(std::vector<kr::cl_point>& out, const Point& from, const Point& to, double step,
                  const kr::drop_cutter& cutter, double z) const;

    /// Halves the segments longer than `step` where the profile bends or is steep.
    bool RefinePath(ArenaAllocator& arena, ClPointList& path, double step, const kr::drop_cutter& cutter, double z,
                    const std::shared_ptr<kr::progress>& progress) const;
    /// Halves the segments longer than `step` whose middle is off by `tolerance`, or by `keepDeviation` at a peak or
    /// a dip.
    bool RefinePath(std::vector<kr::cl_point>& samples, double step, const kr::drop_cutter& cutter, double z,
                    double tolerance, double keepDeviation, const std::shared_ptr<kr::progress>& progress) const;

private:
    double refineCosine; ///< of the largest bend that still counts as straight
};

} // namespace cam
