#pragma once

#include "operations/MoveListOp.h"

/// Drills the holes that lie inside the boundaries, in a nearest-neighbour walk from the lower left one. It has one
/// rate, which serves as both feed and plunge rate, and starts without a tool.
class krOpDrilling final : public MoveListOp {
public:
    static constexpr const char* TypeKey = "drilling";

    krOpDrilling() { tool.reset(); }

    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    std::shared_ptr<CMachineOp> Clone() const override { return CopyWithoutMoves(*this); }
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override;
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "drillingDefaults"; }
    bool NeedsModel() const override { return false; }

    /// An empty pointer removes the tool.
    void SetTool(std::shared_ptr<CTool> value) override;
    kr::Dimension GetFeedrate() const override { return plungerate; }
    using CMachineOp::SetFeedrate;
    void SetFeedrate(kr::Dimension value) override { plungerate = value; }
    bool AddBoundaries(const MachineRegion::Polylines&) override { return true; }
    void ClearBoundaries() override {}

    std::vector<Point> locations; ///< the bottom of each hole; not saved
    bool spotDrilling = false;    ///< not saved

private:
    OutputTexts GetOutputTexts() const override { return {L"Drilling", spotDrilling ? "Spot Drilling" : "Drilling"}; }
};
