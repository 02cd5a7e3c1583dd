/*
 * Times the import of a binary STL file, from reading its facets to building a relief. The mesh is
 * generated and saved to a temporary folder once, and each iteration reads that file into a new,
 * empty mesh.
 */
#include "foundation/progress.h"
#include "relief/StlGenerator.h"
#include "support/PeakMemory.h"
#include "support/model/Meshes.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

/// Hills over 100 by 100 mm, two facets to a square.
meshes::Mesh hills(int squaresPerSide)
{
    // Squares that share a corner compute it from the same indices, so their vertices are
    // identical and the surface has no cracks.
    const auto at = [&](int column, int row) {
        const double x = 100.0 * column / squaresPerSide;
        const double y = 100.0 * row / squaresPerSide;
        return Pointf(Point(x, y, 5.0 * std::sin(x / 7.0) * std::cos(y / 5.0)));
    };
    meshes::Mesh mesh;
    for (int row = 0; row < squaresPerSide; ++row) {
        for (int column = 0; column < squaresPerSide; ++column) {
            // Both facets run counter-clockwise seen from above.
            mesh.push_back({at(column, row), at(column + 1, row), at(column + 1, row + 1), {}});
            mesh.push_back({at(column, row), at(column + 1, row + 1), at(column, row + 1), {}});
        }
    }
    return mesh;
}

/// Two million facets, from the file to the height map.
void stl_import(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = meshes::saved(folder.filePath("hills.stl"), meshes::stlBytes(hills(1000)));
    for (auto _ : state) {
        meshes::Mesh faces;
        kr::progress progress;
        // 1000 by 1000 squares with two facets each make the 2,000,000 expected here. The chain
        // stops at its first failure, so a relief is built only from a complete mesh.
        if (!readBinaryStl(path.toStdWString(), faces, 20'000'000).ok || faces.size() != 2'000'000 ||
            !buildStlRelief(faces, MeshOrientation::Top, progress).relief)
            state.SkipWithError("the mesh was not imported");
    }
    state.counters["process_peak_MiB"] = peakMebibytes();
}

} // namespace

BENCHMARK(stl_import)->UseRealTime()->Unit(benchmark::kMillisecond);
