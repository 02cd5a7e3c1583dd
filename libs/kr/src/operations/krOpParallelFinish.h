#pragma once

#include "operations/MoveListOp.h"

namespace cam {
struct DropContext;
}

/// Finishes a model with straight passes, a stepover apart, that are dropped onto it.
class krOpParallelFinish final : public MoveListOp {
public:
    static constexpr const char* TypeKey = "parallelfinish";

    enum class Direction { AlongX = 0, AlongY = 1, Both = 2 };
    /// Along X when the map has no direction, or an unknown one.
    static Direction ReadDirection(const kr::value_tree& tree);

    /// Does not use the net. Builds the geometry's grid again, so nothing else may drop on it meanwhile.
    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    std::shared_ptr<CMachineOp> Clone() const override { return CopyWithoutMoves(*this); }
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override { return L"Parallel Finish"; }
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "parallelFinishDefaults"; }

    void SetDirection(Direction value) { Change(direction, value); }
    void SetDontMachineTop(bool value) { Change(dontMachineTop, value); }
    /// In degrees. It takes effect only when the saved settings turn the limit on.
    void SetMaxAngle(double value) { Change(maxAngle, value); }
    void SetStepover(kr::Dimension value) { Change(stepover, value); }

private:
    class Pass;

    OutputTexts GetOutputTexts() const override { return {L"Finish Pass", "Parallel Finish"}; }
    void CutPasses(const cam::DropContext& context, kr::progress& progress);

    kr::Dimension stepover{Inch, 0.1};
    Direction direction = Direction::AlongX;
    double maxAngle = -1.0;
    bool limitSurfaceAngle = false; ///< leave out what is steeper than `maxAngle`
    bool dontMachineTop = false;    ///< leave out what lies at the top of the box
};
