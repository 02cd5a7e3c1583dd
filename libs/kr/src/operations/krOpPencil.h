#pragma once

#include "operations/MoveListOp.h"

/// Runs the cutter along the model's valleys and inside corners, and last round its outer edges.
class krOpPencil final : public MoveListOp {
public:
    static constexpr const char* TypeKey = "pencil";

    krOpPencil();

    /// Can be cancelled only while the net is built.
    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    /// Unlike the other kinds', the copy keeps the moves, and has its own id, no description and no boundaries.
    std::shared_ptr<CMachineOp> Clone() const override;
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override { return L"Pencil Finish"; }
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "pencilFinishDefaults"; }

    /// Cuts only the paths round the model's outer edges.
    void SetCutoutOnly(bool value) { Change(cutoutOnly, value); }
    /// Saved, but the calculation fits no arcs.
    void SetArcFit(bool value) { Change(arcFit, value); }

private:
    class Writer;

    OutputTexts GetOutputTexts() const override { return {L"Pencil Toolpath", "Pencil Finish"}; }

    kr::Dimension arcFitTolerance{Inch, 0.001};
    bool arcFit = false;
    bool fullRetractsOnly = false;
    bool cutoutOnly = false;
};
