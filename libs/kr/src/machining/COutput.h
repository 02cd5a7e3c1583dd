#pragma once

#include <memory>
#include <string>

#include "geometry/Bounds.h"
#include "geometry/Frame3d.h"
#include "geometry/Point.h"

class CTool;

/// A piece of stock that can tell a post-processor its box.
class StockShape {
public:
    virtual ~StockShape() = default;
    virtual kr::Bounds GetBounds(const Frame3d& frame) const = 0;
};

/// The sink through which every machine move flows: the post-processors, the time estimate and the simulation
/// implement it. It keeps no state; each implementer tracks its own position, rates and retract height.
class COutput {
public:
    virtual ~COutput() = default;

    /// Moves straight to the retract height at the current XY.
    virtual void Retract() = 0;
    /// Moves in Z at the plunge rate.
    virtual void Plunge(double z) = 0;
    virtual void Rapid(const Point& to) = 0;
    /// Rapid in XY only: the implementer keeps its Z, which `to.z` merely repeats.
    virtual void RapidXY(const Point& to) = 0;
    virtual void RapidZ(double z) = 0;
    /// Feeds at the cutting rate.
    virtual void Linear(const Point& to) = 0;
    virtual void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) = 0;
    virtual void Drill(double z) { Plunge(z); }

    /// Follows every tool change, with the speed of the new tool.
    virtual void SetSpindleSpeed(int rpm) = 0;
    virtual void SetPlungeRate(double rate) = 0;
    virtual void SetFeedRate(double rate) = 0;
    virtual void SetRetractHeight(double z) = 0;
    virtual double GetRetractHeight() const = 0;

    /// Names the tool of the moves that follow.
    virtual bool ToolChange(std::shared_ptr<CTool> /*tool*/) { return true; }
    /// Implementers override the character form, and keep this one visible with `using COutput::Comment`.
    virtual void Comment(const std::string& text) { Comment(text.c_str()); }
    virtual bool Comment(const char* /*text*/) { return false; }
    /// Tells the extent of the job's moves.
    virtual void SetBounds(const Point& /*min*/, const Point& /*max*/) {}
    virtual bool SetStock(const Frame3d& /*frame*/, std::shared_ptr<StockShape> /*stock*/) { return true; }
    /// Starts the output, before the first move.
    virtual bool Open() { return true; }
    /// Tells which toolpath the following moves belong to.
    virtual void SetOperationIndex(int /*index*/) {}
};

/// The chord tolerance of the outputs that have no arcs of their own, in millimetres.
inline constexpr double ArcOutputTolerance = 0.001;

/// Writes an arc as feed moves at the centre's height, the first of them to its start point.
void LinearizeArcXY(COutput& output, const Point& centre, const Point& start, const Point& end, bool counterClockwise,
                    double tolerance = ArcOutputTolerance);
