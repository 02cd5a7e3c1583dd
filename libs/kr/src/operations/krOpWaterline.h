#pragma once

#include "geometry/ClipperPaths.h"
#include "machining/ClPoint.h"
#include "operations/MoveListOp.h"

class MoveLinker;

namespace cam {
struct DropContext;
}

/// Finishes the steep parts of a model with level contours, one stepdown apart. Contours that continue each other
/// from level to level form a stack, which is cut from top to bottom in one go.
class krOpWaterline final : public MoveListOp {
public:
    static constexpr const char* TypeKey = "waterline";

    /// A stepdown of zero or less makes no level.
    bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net, const kr::Bounds& box,
                   const MachineRegion::Polylines& region, const Point& origin,
                   const std::shared_ptr<kr::progress>& progress) override;
    void Reset() override;
    std::shared_ptr<CMachineOp> Clone() const override { return CopyWithoutMoves(*this); }
    kr::value_tree& ToJson(kr::value_tree& tree) const override;
    bool FromJson(const kr::value_tree& tree) override;

    std::wstring GetName() const override { return L"Waterline Finishing"; }
    const char* GetTypeKey() const override { return TypeKey; }
    const char* GetDefaultsKey() const override { return "waterlineFinishDefaults"; }

    /// Without it, every contour is a stack of its own.
    void SetDepthFirst(bool value) { Change(depthFirst, value); }
    /// Saved, but the calculation fits no arcs.
    void SetEnableArcFit(bool value) { Change(arcFit, value); }
    /// In degrees; flatter surfaces are left out.
    void SetMinAngle(double value) { Change(minAngle, value); }
    void SetStepdown(kr::Dimension value) { Change(stepdown, value); }

private:
    /// One contour.
    struct profile_t {
        CPolyline path;
        CPolyline outline; ///< coarser, to compare levels with
        kr::Bounds box;    ///< widened by the tool's radius
        std::shared_ptr<profile_t> below;
    };

    struct layer_t {
        double z;
        std::shared_ptr<kr::progress> progress;
        std::vector<std::shared_ptr<profile_t>> profiles; ///< but for those that a higher one has taken
    };

    /// The linked moves of a stack, and the shape of its top contour.
    struct stack_t {
        MoveList moves;
        CPolyline outline;
        ClipperLib::Paths paths;
        kr::Bounds box;
    };

    enum class Containment { Ignored, InnerFirst };

    OutputTexts GetOutputTexts() const override { return {L"Waterline Pass", "Waterline Finish"}; }

    std::vector<layer_t> BuildLayers(const kr::Bounds& box, kr::progress& progress) const;
    /// Finds the level's contours. Several levels may be calculated at once.
    void CalculateLayer(layer_t& layer, const kr::cl_net& net, const cam::DropContext& context) const;
    /// The steep parts of a contour, each with the higher ground on its right.
    std::vector<CPolyline> SplitBySlope(std::vector<kr::cl_point> piece, const cam::DropContext& context) const;

    void LinkByDepth(std::vector<layer_t>& layers, const cam::DropContext& context, kr::progress& progress) const;
    static void LinkLayers(layer_t& lower, layer_t& upper, double radius);
    void CutStacks(std::vector<layer_t>& layers, const cam::DropContext& context, kr::progress& progress);
    static void AddProfileChain(profile_t& top, MoveLinker& linker, const cam::DropContext& context);
    static void OrderStacks(std::vector<stack_t>& stacks, const kr::progress& progress);
    static bool StackBefore(const stack_t& a, const stack_t& b, Containment containment);

    kr::Dimension stepdown{Inch, 0.1};
    double minAngle = 45.0;
    bool depthFirst = true;
    bool fullRetractsOnly = false;

    // Part of the saved form, without effect on the moves.
    unsigned adaptiveStep = 0;
    bool arcFit = false;
    kr::Dimension arcFitTolerance{Inch, 0.0005};
    double helixAngle = 0.0;
};
