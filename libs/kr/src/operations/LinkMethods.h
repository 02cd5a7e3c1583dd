#pragma once

// The ways to get from the end of one cut to the start of the next without retracting. A linker that takes a context
// must not outlive it.

#include <memory>

#include "geometry/CPolyline.h"

namespace cam {
struct DropContext;
}

class link_method {
public:
    virtual ~link_method() = default;

    /// Fills the empty `out` with a line from `from` to `to`. False, with `out` still empty, when there is none.
    virtual bool Link(const Point& from, const Point& to, CPolyline& out) = 0;
    /// A value for the owner's use; the linkers here do not read it.
    virtual double GetParameter() const { return parameter; }
    virtual void SetParameter(double value) { parameter = value; }

private:
    double parameter = -1.0;
};

class NoLinker final : public link_method {
public:
    bool Link(const Point&, const Point&, CPolyline&) override { return false; }
};

/// A straight line between ends that are close in plan.
class DirectLinker final : public link_method {
public:
    /// A height difference of 0 or less sets no limit.
    DirectLinker(double maxDistance, double maxHeightDifference)
        : maxDistance(maxDistance), maxHeightDifference(maxHeightDifference)
    {
    }
    bool Link(const Point& from, const Point& to, CPolyline& out) override;

private:
    double maxDistance;
    double maxHeightDifference;
};

/// Up to a clearance above the higher end, across and down, where the model stays below that.
class ClearanceLinker final : public link_method {
public:
    ClearanceLinker(const cam::DropContext& context, double clearance) : context(context), clearance(clearance) {}
    bool Link(const Point& from, const Point& to, CPolyline& out) override;

private:
    const cam::DropContext& context;
    double clearance;
};

/// Along the model's surface to a neighbouring pass, but never below the lower end.
class ParallelPathLinker final : public link_method {
public:
    ParallelPathLinker(const cam::DropContext& context, double maxDx, double maxDy)
        : context(context), maxDx(maxDx), maxDy(maxDy)
    {
    }
    bool Link(const Point& from, const Point& to, CPolyline& out) override;

private:
    const cam::DropContext& context;
    double maxDx;
    double maxDy;
};

std::shared_ptr<link_method> MakeDirectLinker(double maxDistance, double maxHeightDifference);
std::shared_ptr<link_method> MakeClearanceLinker(const cam::DropContext& context, double clearance);
std::shared_ptr<link_method> MakeParallelPathLinker(const cam::DropContext& context, double maxDx, double maxDy);
