/*
 * Gives operation tests a small model, a way to set up an operation and a recorder for its output.
 * A test makes an operation by its registered name, and a job calculates it on the model and
 * replays the result into a recording. The recording also enforces a strict form of output: XY
 * rapids only at the retract height, and no other rapids. Tests can then examine the cuts as
 * polylines.
 */
#pragma once

// Runs operations on small models, and records what they write.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include <doctest/doctest.h>

#include "cam3d/cl_net.h"
#include "foundation/value_tree.h"
#include "machining/COutput.h"
#include "machining/CTool.h"
#include "operations/CMachineOp3D.h"
#include "operations/MoveList.h"
#include "operations/OperationRegistry.h"
#include "support/CapturedLog.h"
#include "support/Shapes.h"
#include "support/Surfaces.h"

/// The cutter's movements from each plunge to the next retract, with arcs as chords.
class Recording : public COutput {
public:
    static constexpr double RetractHeight = 50.0;

    Recording() = default;
    explicit Recording(const MoveList& moves)
    {
        for (const auto& move : moves)
            move->Output(*this);
    }
    // Writing the output has to succeed, or the test case ends here.
    explicit Recording(CMachineOp& operation) { REQUIRE(operation.Output(*this, kr::progress::Create())); }

    void RapidXY(const Point& to) override
    {
        // Compares exactly, which works because the height is only ever assigned from this
        // constant and never calculated.
        REQUIRE(at.z == RetractHeight);
        at = Point(to.XY(), at.z);
        // Each XY rapid opens a new cut, still empty, and the plunge that follows adds its first
        // point. Feeding before any rapid is not allowed, as there would be no cut to add to.
        cuts.emplace_back();
    }
    void Plunge(double z) override { Linear(Point(at.XY(), z)); }
    // Adds the point and updates the current position in one step; plunges and the chords of arcs
    // pass through here too.
    void Linear(const Point& to) override { cuts.back().AddPoint(at = to); }
    void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) override
    {
        // An arc must start where the cutter is, or the recorded cut would hide a jump.
        CHECK(at == start);
        ++arcs;
        LinearizeArcXY(*this, centre, start, end, counterClockwise);
    }
    // Adds no point, so the way up is not part of the cut.
    void Retract() override { at.z = RetractHeight; }
    bool Comment(const char* text) override
    {
        comments.emplace_back(text);
        return true;
    }
    using COutput::Comment;

    // FAIL ends the test case at once, so an unexpected kind of rapid cannot go unnoticed in the
    // recording.
    void Rapid(const Point&) override { FAIL("a rapid move in space"); }
    void RapidZ(double) override { FAIL("a rapid move in Z"); }
    void SetSpindleSpeed(int) override {}
    void SetPlungeRate(double) override {}
    void SetFeedRate(double) override {}
    void SetRetractHeight(double) override {}
    double GetRetractHeight() const override { return RetractHeight; }

    std::vector<CPolyline> cuts;
    std::vector<std::string> comments;
    int arcs = 0;

private:
    // Starts at the retract height, so that the first rapid passes its check.
    Point at{0.0, 0.0, RetractHeight};
};

using Settings = std::map<std::string, std::variant<bool, double>>;

inline constexpr double Tolerance = 0.02;
inline constexpr double JobToolDiameter = 3.0;

/// Saves the operation, changes the values and reads it back.
inline bool configure(CMachineOp& operation, const Settings& settings)
{
    // Starting from the saved state keeps every value that the settings do not name, and going
    // through FromJson tests reading as well.
    kr::value_tree tree;
    operation.ToJson(tree);
    for (const auto& [key, value] : settings) {
        if (const bool* flag = std::get_if<bool>(&value))
            tree[key].SetBool(*flag);
        else
            tree[key].SetDouble(std::get<double>(value));
    }
    return operation.FromJson(tree);
}

inline std::shared_ptr<CTool> ballMill()
{
    return CTool::CreateBallNose(1, JobToolDiameter, 20.0, JobToolDiameter, 40.0, 2);
}

inline std::shared_ptr<CTool> endMill()
{
    return CTool::CreateFlat(1, JobToolDiameter, 20.0, JobToolDiameter, 40.0, 2);
}

inline std::shared_ptr<CMachineOp3D> operation(const std::string& kind, const Settings& settings = {},
                                               const std::shared_ptr<CTool>& tool = ballMill())
{
    // The kind must be registered as a CMachineOp3D, since the cast gives null for any other.
    auto made = std::dynamic_pointer_cast<CMachineOp3D>(RegisteredOperations().at(kind)());
    made->SetTool(tool);
    made->SetTolerance(kr::Dimension::FromMM(Tolerance));
    // The settings are applied after the tool and the tolerance, so they have the last word.
    REQUIRE(configure(*made, settings));
    return made;
}

inline MachineRegion::Polylines regionOf(const CPolyline2d& outline)
{
    // One boundary and no islands.
    return {{outline.ToPointfList()}, {}};
}

/// A model in a square box from the origin, to be machined up to 1 mm from the sides.
struct Job {
    static constexpr double StockSide = 24.0;
    static constexpr Point2d Centre{StockSide / 2.0, StockSide / 2.0};

    Job(std::shared_ptr<kr::cl_geometry> model, double top)
        : model(std::move(model)), box({0, 0, -1}, {StockSide, StockSide, top})
    {
    }
    Job(const surfaces::Height& height, double top, double cell = 0.25)
        : Job(surfaces::mesh(height, StockSide, cell), top)
    {
    }

    bool calculate(CMachineOp3D& operation,
                   const std::shared_ptr<kr::progress>& progress = kr::progress::Create()) const
    {
        bool finished = false;
        // The result leaves through a captured variable, because the call runs inside the log
        // capture.
        capturedLog([&] { finished = operation.Calculate(model, net, box, region, origin, progress); });
        return finished;
    }

    Recording run(const std::shared_ptr<CMachineOp3D>& operation) const
    {
        // The order matters: the operation is calculated first, must then no longer be dirty, and
        // only after that is its output recorded.
        REQUIRE(calculate(*operation));
        CHECK_FALSE(operation->IsDirty());
        return Recording(*operation);
    }

    std::shared_ptr<kr::cl_geometry> model;
    std::shared_ptr<kr::cl_net> net = std::make_shared<kr::cl_net>(0.001);
    kr::Bounds box;
    // A side of 22 around the centre at 12 spans 1 to 23, which leaves the margin of 1 mm inside
    // the box.
    MachineRegion::Polylines region = regionOf(shapes::square(Centre, StockSide - 2.0));
    Point origin;
};
