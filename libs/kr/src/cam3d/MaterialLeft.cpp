#include "cam3d/MaterialLeft.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "cam2d/Proximity.h"

namespace cam {
namespace {

/// Circles around the axis on which the cutter's underside is sampled, besides the axis itself.
constexpr int SampleRings = 4;
/// Points on the largest circle; smaller circles get fewer, at the same spacing.
constexpr int MostSpokes = 1024;
constexpr int FewestSpokes = 8;
/// A rim that meets material no deeper than this has not cut into it: paths that lie on one another need not meet
/// exactly.
constexpr double TouchingDistance = 0.001;

} // namespace

MaterialLeft::MaterialLeft(const kr::drop_cutter& cutter, double top, double tolerance, std::size_t levelCount)
    : cutter(cutter), reach(cutter.topRadius), top(top), levels(levelCount)
{
    samples.push_back({Point2d(0.0, 0.0), riseAt(0.0)});
    const double spacing = std::max(tolerance, 2.0 * std::numbers::pi * reach / MostSpokes);
    for (int ring = 1; ring <= SampleRings; ++ring) {
        const double radius = reach * ring / SampleRings;
        const int spokes = std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi * radius / spacing)),
                                      FewestSpokes, MostSpokes);
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const double angle = 2.0 * std::numbers::pi * spoke / spokes;
            samples.push_back({Point2d(std::cos(angle), std::sin(angle)) * radius, riseAt(radius)});
        }
    }
}

void MaterialLeft::SetLevel(std::size_t index, const std::vector<CPolyline>& passes)
{
    Level level;
    std::vector<Bounds2d> boxes;
    const auto add = [&](const Point& from, const Point& to) {
        level.cuts.push_back({from.XY(), to.XY(), std::max(from.z, to.z)});
        boxes.emplace_back(from.XY(), to.XY());
        level.lowest = std::min(level.lowest, level.cuts.back().height);
    };
    for (const CPolyline& pass : passes) {
        if (pass.Size() == 1)
            add(pass[0], pass[0]);
        for (int i = 1; i < pass.Size(); ++i)
            add(pass[i - 1], pass[i]);
    }
    level.index = kr::BoxIndex(boxes);
    levels.at(index) = std::move(level);
}

double MaterialLeft::LowestClearHeight(const Point2d& at, std::size_t count) const
{
    count = std::min(count, levels.size());
    std::vector<std::optional<std::vector<int>>> nearby(count);
    double lowest = -std::numeric_limits<double>::infinity();
    for (const Sample& sample : samples)
        lowest = std::max(lowest, heightLeftAt(at + sample.offset, at, nearby) - sample.rise);
    return lowest;
}

double MaterialLeft::heightLeftAt(const Point2d& at, const Point2d& axis,
                                  std::vector<std::optional<std::vector<int>>>& nearby) const
{
    double height = top;
    for (std::size_t j = nearby.size(); j-- > 0;) {
        const Level& level = levels[j];
        if (level.lowest >= height)
            continue;
        // Every point under the cutter lies within its reach of the axis.
        if (!nearby[j])
            nearby[j] = level.index.Overlapping(Bounds2d(axis, axis).Expanded(2.0 * reach + TouchingDistance));
        for (const int i : *nearby[j]) {
            const Cut& cut = level.cuts[i];
            if (cut.height >= height)
                continue;
            const double distance = NearestOnSegment(cut.from, cut.to, at).Distance(at);
            if (distance <= reach + TouchingDistance)
                height = std::min(height, cut.height + riseAt(std::min(distance, reach)));
            if (height <= level.lowest)
                break;
        }
    }
    return height;
}

/// How far above its tip the cutter's underside lies at `distance` from its axis, up to its reach.
double MaterialLeft::riseAt(double distance) const
{
    return cutter.HeightAt(distance).value_or(cutter.fluteLength);
}

} // namespace cam
