/*
 * Builds the paths of an engraving and, in `HatchRegions`, parallel lines over closed regions.
 * `Calculate` settles the hatch angles first, because they decide whether the fill spacing
 * matters, then outlines the open vectors, outlines the closed ones and hatches, each stage
 * appending to the shared `results`. Reordering has to come last, since it works on the whole
 * list. The stages watch one progress object, so a cancellation in one also stops those after it.
 */
#include "cam2d/Engrave2D.h"

#include "cam2d/CutterCheck.h"
#include "cam2d/CutterOffsetCheck.h"
#include "cam2d/OrderPaths.h"
#include "cam2d/RowCrossings.h"
#include "cam2d/Stepover.h"
#include "geometry/RemoveDuplicates.h"

namespace cam {
namespace {

// Also the distance within which outlines count as duplicates, and the length that a hatch line
// must exceed to be kept.
constexpr double ThinningTolerance = 0.001;
constexpr double OffsetTolerance = 0.025;

void offsetOpenVector(const CPolyline2d& vector, double distance, std::vector<CPolyline2d>& out)
{
    // The vector is loaded once and calculated for each side in turn, so the pieces of one side
    // have to be copied out before the next calculation.
    CutterOffsetCheck check(OffsetTolerance);
    check.AddVector(vector);
    for (const double side : {distance, -distance}) {
        check.Calculate(side);
        for (const CPolyline& piece : check.GetPaths())
            out.emplace_back(piece);
    }
}

void offsetClosedVector(const CPolyline2d& vector, double distance, std::vector<CPolyline2d>& out)
{
    // Outward first: a positive distance shrinks.
    OffsetClosedContour(-distance, OffsetTolerance, vector, out);
    OffsetClosedContour(distance, OffsetTolerance, vector, out);
}

} // namespace

Engrave2D::Engrave2D(const Settings& settings, std::vector<CPolyline2d> openVectors,
                     std::vector<CPolyline2d> closedVectors)
    : settings(settings), openVectors(std::move(openVectors)), closedVectors(std::move(closedVectors))
{
}

// An unusable spacing matters only if there is an angle to hatch at; it then holds back the
// outlines too, and `results` stays empty. `done` becomes true on every path, so it tells that the
// run has ended, not that it succeeded.
bool Engrave2D::Calculate()
{
    done = false;
    results.clear();
    const std::vector<double> angles = hatchAngles();
    const bool usable = angles.empty() || IsUsableStepover(settings.fillStepover);
    if (usable) {
        progress->Split(3);
        outline(openVectors, offsetOpenVector, *progress->Child(0));
        outline(closedVectors, offsetClosedVector, *progress->Child(1));
        fill(angles, *progress->Child(2));
        if (settings.bothWays && !progress->Killed())
            OrderPaths2dAllowReverse(results);
    }
    progress->Done();
    done = true;
    return usable;
}

void Engrave2D::outline(const std::vector<CPolyline2d>& vectors, Offsetter offset, kr::progress& stage)
{
    stage.Begin(static_cast<int>(vectors.size()));
    // Taken by value: thinning must not alter the stored vectors, because `fill` hatches the
    // closed ones afterwards.
    for (CPolyline2d vector : vectors) {
        if (!settings.outlineEnable || stage.Killed())
            break;
        vector.Simplify(ThinningTolerance);
        if (!vector.IsEmpty())
            results.push_back(vector);
        // Each distance is measured from the vector itself and not from the previous outline, so
        // offset errors do not add up. With a stepover of 0.5 and three paths the distances are
        // 0.5, 1.0 and 1.5, each on both sides.
        for (int i = 1; i <= settings.numOutlinePaths && !stage.Killed(); ++i)
            offset(vector, i * settings.outlineStepover, results);
        stage.Step();
    }
    stage.Done();
}

// An empty list means no hatch, and `Calculate` relies on that to skip the spacing test. For an
// angle of 30, Crossed gives 30 and 120, Mirrored 30 and -30.
std::vector<double> Engrave2D::hatchAngles() const
{
    if (!settings.fillEnable || closedVectors.empty())
        return {};
    switch (settings.fillType) {
    case FillType::Single:
        return {settings.angle};
    case FillType::Crossed:
        return {settings.angle, settings.angle + 90.0};
    case FillType::Mirrored:
        return {settings.angle, -settings.angle};
    }
    return {};
}

void Engrave2D::fill(const std::vector<double>& angles, kr::progress& stage)
{
    stage.Split(static_cast<int>(angles.size()));
    // The result of `HatchRegions` can be ignored: `Calculate` has already tested the spacing, and
    // a cancellation shows in the progress.
    for (int i = 0; i < std::ssize(angles) && !stage.Killed(); ++i)
        HatchRegions(closedVectors, results, angles[i], settings.fillStepover, stage.Child(i));
    stage.Done();
}

// Turns copies of the outlines by -angle so that the rows become horizontal, pairs up the
// crossings on each row, and turns the resulting lines back.
bool HatchRegions(const std::vector<CPolyline2d>& regions, std::vector<CPolyline2d>& out, double angle, double spacing,
                  const std::shared_ptr<kr::progress>& progress)
{
    if (!regions.empty() && !IsUsableStepover(spacing))
        return false;

    std::vector<CPolyline> outlines(regions.begin(), regions.end());
    // An outline pasted onto itself would cancel its own fill.
    RemoveDuplicates(outlines, ThinningTolerance);
    // Taken before the turn and kept, because both rotations must use the same centre for the
    // lines to land back on the regions.
    const Point2d centre = BoundsOf(outlines).Center().XY();
    for (CPolyline& outline : outlines)
        outline.Rotate(-angle, centre.x, centre.y);
    // Measured again after the turn, as the rows must span the turned outlines. Without regions
    // the box is invalid, and there are no rows.
    const kr::Bounds box = BoundsOf(outlines);
    const RowCrossings crossings = FindRowCrossings(
        outlines, box.IsValid() ? EvenlySpacedRows(box.min.y, box.max.y, spacing) : std::vector<double>());

    std::vector<CPolyline2d> lines;
    progress->Begin(static_cast<int>(crossings.rows.size()));
    for (const auto& row : crossings.rows) {
        if (!progress->Step())
            return false;
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            CPolyline2d line{crossings.at(row[i]).position.XY(), crossings.at(row[i + 1]).position.XY()};
            line.Rotate(angle, centre.x, centre.y);
            if (line.Length() > ThinningTolerance)
                lines.push_back(std::move(line));
        }
    }
    // The lines are handed over only after the last row, so a cancelled hatch leaves `out` as it
    // was.
    out.insert(out.end(), lines.begin(), lines.end());
    progress->Done();
    return true;
}

} // namespace cam
