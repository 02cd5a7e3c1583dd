#pragma once

#include <array>

#include "operations/krOpParallelFinish.h"
#include "operations/krOpPencil.h"
#include "operations/krOpWaterline.h"

/// A whole finish from one set of settings: waterlines on the steep surfaces, then parallel passes, then a pencil
/// pass in the corners. The three parts hold the moves.
class krOpFinish final : public CMachineOp3D {
public:
    static constexpr const char* TypeKey = "compositefinish";

    /// Any other stored value is named like `Finish2D`, but runs all three parts.
    enum class FinishType { Finish3D = 0, Finish2D = 1, Finish2AndAHalfD = 2 };

    krOpFinish();

    /// Does nothing when disabled. A 2D finish has no parallel passes.
    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    bool Output(COutput& output, const std::shared_ptr<kr::progress>& progress) override;
    void Reset() override;
    std::shared_ptr<CMachineOp> Clone() const override { return CopyWithoutMoves(*this); }
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override;
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "compositeFinishDefaults"; }

    using CMachineOp::SetFeedrate;
    using CMachineOp::SetPlungerate;
    /// Unlike the other kinds, the composite keeps its own spindle speed.
    void SetTool(std::shared_ptr<CTool> value) override;
    void SetRPM(int value) override;
    void SetFeedrate(kr::Dimension value) override;
    void SetPlungerate(kr::Dimension value) override;
    void SetTolerance(kr::Dimension value) override;
    void SetVisible(bool value) override;

private:
    /// In the order in which they are cut.
    std::array<CMachineOp3D*, 3> Parts() { return {&waterline, &parallel, &pencil}; }
    /// Hands every setting on to the parts that use it.
    void ConfigureParts();

    krOpWaterline waterline;
    krOpParallelFinish parallel;
    krOpPencil pencil;

    kr::Dimension stepover{Inch, 0.1};
    kr::Dimension stepdown{Inch, 0.1};
    krOpParallelFinish::Direction direction = krOpParallelFinish::Direction::AlongX;
    FinishType finishType = FinishType::Finish3D;
    double maxAngle = 45.0; ///< degrees; steeper surfaces get waterlines
    bool dontMachineTop = false;
};
