/*
 * Makes the triangles that show a relief. A uniform relief becomes a single rectangle, or nothing
 * when empty; others go to the adaptive builder with a budget that grows with the number of
 * samples. Maps above a pixel limit are first reduced to the highest sample of each block, which
 * keeps narrow peaks. Errors end in renderModelTriangles(), which logs them and returns the mesh
 * as far as it got.
 */
#include "relief/MapToMesh.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "relief/CellRange.h"
#include "relief/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace maptomesh {

detail::ReducedMap detail::ReducedMap::fromMap(const art::relief& map, int blockSize)
{
    ReducedMap reduced;
    // Rounded up, so that a partial block at the edge gets a sample too: width 10 with blocks of 4
    // gives 3, the last covering columns 8 and 9.
    reduced.resize((map.width() + blockSize - 1) / blockSize, (map.height() + blockSize - 1) / blockSize);
    art::forEachRow(0, reduced.height(), [&](int j) {
        for (int i = 0; i < reduced.width(); ++i) {
            const int left = i * blockSize;
            const int right = std::min(left + blockSize, map.width());
            float highest = map.get(left, j * blockSize);
            for (int y = j * blockSize; y < std::min((j + 1) * blockSize, map.height()); ++y)
                highest = std::max(highest, *std::max_element(map.row(y) + left, map.row(y) + right));
            reduced.set(i, j, highest);
        }
    });
    return reduced;
}

void mapToMesh(Stats& stats, std::vector<tri>& mesh, const art::relief& map, const Params& params)
{
    const kr::Stopwatch stopwatch;
    const double pixels = double(map.width()) * map.height();
    if (params.pixelLimit > 0 && params.pixelLimit < pixels) {
        // Both sides shrink by this factor, hence the root. 12 million pixels with a limit of 5
        // million give sqrt(2.4) = 1.55, rounded up to 2.
        const int downsample = static_cast<int>(std::ceil(std::sqrt(pixels / params.pixelLimit)));
        // A reduced sample stands for the middle of its block, which for blocks of 4 lies 1.5
        // cells from the first sample.
        const double toBlockCentre = (downsample - 1) / 2.0 * params.cellSize;
        Params coarse = params;
        coarse.cellSize *= downsample;
        coarse.origin += Point(toBlockCentre, toBlockCentre, 0.0);
        const auto reduced = detail::ReducedMap::fromMap(map, downsample);
        detail::Builder(reduced, coarse).build(stats, mesh);
        // Set after build(), which resets the statistics.
        stats.downsample = downsample;
    } else {
        detail::Builder(map, params).build(stats, mesh);
    }

    stats.totalMs = stopwatch.Milliseconds();
    kr::LogInfo(fmt::format("MapToMesh: {}x{} px (downsample {}), {} leaves, {} surface + {} skirt triangles, "
                            "remaining error {:.4f}{}, {} flips, {:.0f} ms (pyramid {:.0f}, refine {:.0f}, "
                            "flip {:.0f}, emit {:.0f})",
                            map.width(), map.height(), stats.downsample, stats.leaves, stats.surfaceTriangles,
                            stats.skirtTriangles, stats.remainingError,
                            stats.budgetExhausted ? " (budget exhausted)" : "", stats.flips, stats.totalMs,
                            stats.pyramidMs, stats.refineMs, stats.flipMs, stats.emitMs));
}

} // namespace maptomesh

namespace {

constexpr std::size_t SamplesPerLeaf = 4;
constexpr std::size_t SmallestBudget = 250000;
constexpr std::size_t LargestBudget = 1000000;

void renderUniform(std::vector<tri>& mesh, const art::relief& relief, double cellSize)
{
    // One cell speaks for the whole map, as the caller has found it uniform.
    const float z = relief.get(0, 0);
    if (!relief.hasSamples() || art::relief::isEmpty(z)) {
        kr::LogInfo("Render 0 model triangles (EMPTY)");
        return;
    }
    const auto x = static_cast<float>(relief.width() * cellSize);
    const auto y = static_cast<float>(relief.height() * cellSize);
    mesh.push_back({Pointf(0, 0, z), Pointf(x, 0, z), Pointf(x, y, z)});
    mesh.push_back({Pointf(x, y, z), Pointf(0, y, z), Pointf(0, 0, z)});
    kr::LogInfo(fmt::format("Render {} model triangles (OPTIMIZED)", mesh.size()));
}

void renderAdaptive(std::vector<tri>& mesh, const art::relief& relief, double cellSize)
{
    maptomesh::Params params;
    params.cellSize = cellSize;
    // A quarter of the samples, within the limits: 3 million samples allow 750000 leaves, and
    // 400000 samples are raised to 250000.
    params.budget = int(std::clamp(relief.samples().size() / SamplesPerLeaf, SmallestBudget, LargestBudget));
    maptomesh::Stats stats;
    maptomesh::mapToMesh(stats, mesh, relief, params);
    kr::LogInfo(fmt::format("Render {} model triangles", mesh.size()));
}

} // namespace

tri_vec_ptr renderModelTriangles(const art::relief& relief, double cellSize)
{
    // Created outside the try block, so that the triangles made before an exception survive it.
    auto mesh = std::make_shared<std::vector<tri>>();
    try {
        if (relief.isUniform())
            renderUniform(*mesh, relief, cellSize);
        else
            renderAdaptive(*mesh, relief, cellSize);
    } catch (...) {
        kr::LogError("Unable to create composite model triangles");
    }
    return mesh;
}
