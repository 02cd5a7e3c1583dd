/*
 * Fills outlines with flat zigzag passes and lays these on a surface. The contours are first
 * merged into regions, and the passes over them are then projected one after another. A pass is
 * cut into sections that are dropped, simplified and joined again, so the dense samples of only
 * one section exist at a time. Cancelling is read from the progress, since a cancelled drop still
 * reports success.
 */
#include "cam3d/Finish3D.h"

#include <optional>

#include "cam2d/FacingPattern.h"
#include "foundation/progress.h"
#include "geometry/Regions.h"

namespace cam {
namespace {

constexpr double RegionTolerance = 0.001;
constexpr int SimplifyChunk = 100'000;
/// The zigzag over a whole sheet has hundreds of millions of samples, so only this many are held at a time.
constexpr double SamplesPerSection = 16.0 * SimplifyChunk;

/// Cuts a path at its vertices into sections of about a length; each starts where the one before ends.
std::vector<CPolyline> sectionsOf(const CPolyline& path, double length)
{
    std::vector<CPolyline> sections(1);
    double covered = 0.0;
    for (int i = 0; i < path.Size(); ++i) {
        sections.back().AddPoint(path[i]);
        if (i + 1 == path.Size())
            break;
        const double segment = path[i].DistanceXY(path[i + 1]);
        // The first test keeps a section from ending before it has any length, so a segment longer
        // than the limit forms a section by itself. With a limit of 10, segments of 4, 5 and 3 are
        // cut after the 5.
        if (covered > 0.0 && covered + segment > length) {
            sections.push_back({path[i]});
            covered = 0.0;
        }
        covered += segment;
    }
    return sections;
}

/// Nothing when cancelled.
std::optional<CPolyline> project(const DropCutterTarget& target, const CPolyline& path, const Finish3DParams& params,
                                 kr::progress& progress)
{
    const double step = params.cutter.StepForTolerance(params.tolerance) * 0.5;
    std::vector<CPolyline> sections = sectionsOf(path, SamplesPerSection * step);
    // Two parts for each section: the even ones for dropping, the odd ones for simplifying.
    progress.Split(2 * static_cast<int>(sections.size()));

    CPolyline projected;
    for (int i = 0; i < std::ssize(sections); ++i) {
        CPolyline section = std::move(sections[i]);
        section.SetZ(params.startHeight);
        if (!target.DropPath(section, params.cutter, params.startHeight, step, progress.Child(2 * i)))
            return std::nullopt;
        section.SimplifyChunked(params.tolerance * 0.5, progress.Child(2 * i + 1), SimplifyChunk);
        if (progress.Killed())
            return std::nullopt;
        // The section starts at the vertex where the one before ended, so that point would
        // otherwise appear twice.
        projected.RemoveLast();
        projected.Append(section);
    }
    return projected;
}

} // namespace

Finish3D::Finish3D(std::vector<CPolyline2d> contours, const Finish3DParams& params,
                   std::shared_ptr<kr::progress> progress)
    : Finish3DParams(params), progress(std::move(progress)), contours(std::move(contours))
{
}

bool Finish3D::Calculate(const std::shared_ptr<DropCutterTarget>& target)
{
    // ProjectPaths appends, so a second calculation would otherwise add to the first one's passes.
    result.clear();
    progress->Split(2);
    pattern = GeneratePattern(contours, stepover, angle, progress->Child(0));
    if (progress->Killed())
        return false;
    const bool projected = ProjectPaths(target, pattern, result, *this, progress->Child(1));
    progress->Finish();
    return projected;
}

std::vector<CPolyline> Finish3D::GeneratePattern(const std::vector<CPolyline2d>& contours, double stepover,
                                                 double angle, const std::shared_ptr<kr::progress>& progress)
{
    progress->Split(2);
    const std::vector<Region2d> regions =
        MakeRegions(contours, RegionMerge::Merge, RegionTolerance, progress->Child(0));
    const auto rastering = progress->Child(1);
    rastering->Split(static_cast<int>(regions.size()));
    std::vector<CPolyline> passes;
    for (int i = 0; i < std::ssize(regions) && !progress->Killed(); ++i)
        RasterRegion(regions[i], stepover, angle, passes, rastering->Child(i));
    progress->Finish();
    return passes;
}

bool ProjectPaths(const std::shared_ptr<DropCutterTarget>& target, const std::vector<CPolyline>& paths,
                  std::vector<CPolyline>& out, const Finish3DParams& params,
                  const std::shared_ptr<kr::progress>& progress)
{
    progress->Split(static_cast<int>(paths.size()));
    bool whole = true;
    for (int i = 0; i < std::ssize(paths) && whole; ++i) {
        std::optional<CPolyline> projected = project(*target, paths[i], params, *progress->Child(i));
        if (projected)
            out.push_back(std::move(*projected));
        // A pass that was completed just before the cancellation has already been appended, yet
        // the answer is still false. Moving the path out leaves the optional engaged, so it can be
        // tested here.
        whole = projected && !progress->Killed();
    }
    progress->Done();
    return whole;
}

} // namespace cam
