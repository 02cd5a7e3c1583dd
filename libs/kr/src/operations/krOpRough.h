#pragma once

#include "operations/MoveListOp.h"

/// Clears the material above a model in evenly spaced levels, from the top of the box down.
class krOpRough final : public MoveListOp {
public:
    static constexpr const char* TypeKey = "parallelrough";

    /// The way that rings and helices turn.
    enum class MillType { Climb = 0, Conventional = 1 };

    /// A stepdown of zero or less makes no level. The old moves stay until the net is built.
    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    void Reset() override;
    std::shared_ptr<CMachineOp> Clone() const override { return CopyWithoutMoves(*this); }
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override { return L"Rough Operation"; }
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "roughDefaults"; }
    bool IsFinishPass() const override { return false; }

private:
    class LevelCutter;

    static constexpr double DefaultEntryAngle = 3.0;

    OutputTexts GetOutputTexts() const override { return {L"Roughing Pass", "Parallel Rough"}; }

    kr::Dimension stepover{Inch, 0.1};
    kr::Dimension stepdown{Inch, 0.01};
    kr::Dimension stockToLeave{Inch, 0.01};
    double entryAngle = DefaultEntryAngle; ///< degrees
    MillType millType = MillType::Conventional;
    bool followSurface = true;   ///< passes climb the model up to the level above
    bool offsetClearing = false; ///< nested rings instead of rows
    bool rampedEntry = false;    ///< a helix or a ramp instead of a plunge
};
