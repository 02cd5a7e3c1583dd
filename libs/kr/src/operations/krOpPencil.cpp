/*
 * Calculates the pencil finish: an offset net is built from the model, FindPencilPaths finds the
 * paths on it, and a Writer sorts, orders and links them into moves. The Writer takes the valleys
 * first, then the closed edge paths with what they enclose, and last the open edges that found no
 * place in a closed one. The operation stays dirty unless the moves have been written.
 */
#include "operations/krOpPencil.h"

#include <algorithm>
#include <numbers>

#include "cam2d/PocketTree.h"
#include "cam3d/cl_geometry.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"
#include "machining/CTool.h"
#include "machining/Tolerance.h"
#include "operations/ArcFitter.h"
#include "operations/OperationRegistry.h"
#include "operations/PencilPaths.h"
#include "operations/SavedSettings.h"

namespace {

const OperationRegistration<krOpPencil> registration;

constexpr double LinkClearance = 0.1 * kr::MillimetresPerInch;
constexpr double AnyHeightDifference = -1.0;

} // namespace

/// Appends pencil paths to the operation's moves, in groups that are each linked on their own.
class krOpPencil::Writer {
public:
    Writer(krOpPencil& operation, const cam::DropContext& context)
        : operation(operation), fitter(context.tolerance, operation.arcFitTolerance.ToMM(), kr::ShapeEpsilon,
                                       context.cutter.GetMaxRadius(), linker)
    {
        // Undoes the division by the same root in Calculate, so the reach equals the cutter's full
        // step, which is also the diagonal of a square with the context's step as its side.
        linker.AddLinkMethod(MakeDirectLinker(std::numbers::sqrt2 * context.step, AnyHeightDifference));
        if (!operation.fullRetractsOnly)
            linker.AddLinkMethod(MakeClearanceLinker(context, LinkClearance));
        fitter.SetEnabled(false);
    }

    void write(const std::vector<processed_points>& records)
    {
        std::vector<CPolyline> valleys;
        std::vector<CPolyline> closedEdges;
        std::vector<CPolyline> openEdges;
        for (const processed_points& record : records) {
            if (record.edge)
                (record.closed ? closedEdges : openEdges).push_back(record.path);
            else if (!operation.cutoutOnly)
                valleys.push_back(record.path);
        }

        pocket_sort::PocketList roots;
        pocket_sort::InsertContours(roots, closedEdges);
        std::vector<CPolyline> leftovers;
        for (const CPolyline& path : openEdges) {
            // The call places the path as well as testing it. The search stops at the first root
            // that accepts, so a path is stored once at most.
            if (std::ranges::none_of(roots, [&](const auto& root) { return pocket_sort::PlacePolyline(*root, path); }))
                leftovers.push_back(path);
        }

        writeGroup(valleys);
        for (const auto& root : roots)
            writeInsideOut(*root);
        writeGroup(leftovers);
    }

private:
    /// An edge path frees what it encloses, so that is cut first.
    void writeInsideOut(const pocket_sort::pocket_node& node)
    {
        // With one closed edge inside another, the order is: open paths in the inner one, the
        // inner contour, open paths in the outer one, the outer contour.
        for (const auto& child : node.children)
            writeInsideOut(*child);
        writeGroup(node.polylines);
        writeGroup({node.contour});
    }

    void writeGroup(const std::vector<CPolyline>& paths)
    {
        for (const CPolyline& path : paths)
            fitter.AddPath(path);
        linker.GetMoves(operation.moves);
        // Empties the linker, so that the next group is not joined to this one.
        linker.Reset();
    }

    krOpPencil& operation;
    // Must stay before `fitter`, whose constructor takes it: members are built in the order of
    // their declaration.
    MoveLinker linker;
    ArcFitter fitter;
};

krOpPencil::krOpPencil()
{
    feedrate = {Inch, 5.0};
    plungerate = {Inch, 2.0};
}

bool krOpPencil::Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net,
                           const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                           const std::shared_ptr<kr::progress>& progress)
{
    SetDirty();
    if (!tool)
        return false;
    // Comes after the tool check, so without a tool the old moves stay, though marked dirty.
    Reset();
    // Derived anew in each run, replacing a loaded value. It must be set before the Writer is
    // made, as the Writer's fitter reads it.
    arcFitTolerance = tolerance * kr::tuning::FinishLengthFactor();

    const kr::drop_cutter cutter = tool->GetDropCutter(kr::Dimension::Millimetres, 0.0);
    // A cutter step of 1 mm gives 0.707 mm here, so that the diagonal between samples is no longer
    // than 1 mm.
    const double step = cutter.StepForTolerance(tolerance.ToMM()) / std::numbers::sqrt2;
    const cam::DropContext context{std::move(geometry), region, origin, box, cutter, tolerance.ToMM(), step};
    progress->Begin();
    const bool built = context.BuildNet(*net, progress->AddChild(L"Offsetting Surface"));
    progress->Finish();
    if (!built)
        return false;

    Writer(*this, context).write(FindPencilPaths(*net, context, boundaries));
    ClearDirty();
    return true;
}

std::shared_ptr<CMachineOp> krOpPencil::Clone() const
{
    auto copy = std::make_shared<krOpPencil>(*this);
    copy->SetId({});
    copy->SetDescription({});
    // The copy of a hidden operation is visible.
    copy->SetVisible(true);
    copy->ClearBoundaries();
    return copy;
}

kr::value_tree& krOpPencil::ToJson(kr::value_tree& tree) const
{
    CMachineOp::ToJson(tree);
    tree["arcFitTolerance"].SetDouble(arcFitTolerance.ToMM());
    tree["enableArcFit"].SetBool(arcFit);
    tree["fullRetractsOnly"].SetBool(fullRetractsOnly);
    tree["cutoutOnly"].SetBool(cutoutOnly);
    return tree;
}

bool krOpPencil::FromJson(const kr::value_tree& tree)
{
    SettingsReader read(tree);
    read("feedrate", feedrate);
    read("enabled", enabled);
    read("arcFitTolerance", arcFitTolerance, SettingsReader::Types::Exact);
    read("enableArcFit", arcFit);
    read("fullRetractsOnly", fullRetractsOnly);
    read("cutoutOnly", cutoutOnly);
    // ReadShared stands first so that it runs even when a key is missing. A false result does not
    // undo what has been read.
    return ReadShared(tree) && read.FoundAll();
}
