#pragma once

#include "geometry/CPolyline2d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kr {
class progress;
}

namespace micronest {

/// Lengths are millimetres.
struct NestOptions {
    /// Between parts, and between a part and the edge of the sheet.
    double spacing = 8.0;
    /// How far outlines may be simplified; 0 keeps every point.
    double tolerance = 0.1;
    /// The number of evenly spaced angles that a part may take.
    int rotations = 4;
    int populationSize = 10;
    int mutationPercent = 10;
    bool allowHoles = false;
    bool edgeCandidates = true;
    /// Makes the search repeatable.
    std::optional<std::uint32_t> seed{};
};

/// By rows: x' = m[0][0] x + m[0][1] y + m[0][2].
using Matrix = std::array<std::array<double, 3>, 3>;
inline constexpr Matrix IdentityMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Point2d mapPoint(const Matrix& matrix, const Point2d& p);

struct NestPart {
    CPolyline2d outline;
    std::vector<CPolyline2d> holes{};
    /// A result: takes the part from where it was given to where it is nested.
    Matrix transform = IdentityMatrix;
    /// The caller's own.
    int id = 0;
    /// A result.
    bool placed = false;
};

/// Packs parts towards the lower left of a sheet. Give it options, parts and sheet, call prepare() once, and then
/// runIteration() as often as time allows: the result only ever improves. One thread at a time may drive it.
class Nester {
public:
    Nester();
    ~Nester();

    void setOptions(const NestOptions& options);
    void addPart(NestPart part);
    void setSheet(const CPolyline2d& sheet);

    /// False without parts or a sheet, and when cancelled. The progress may be null.
    bool prepare(const std::shared_ptr<kr::progress>& progress);
    bool isReady() const;
    /// One generation of the search. True when the result improved.
    bool runIteration(const std::shared_ptr<kr::progress>& progress);

    /// All the parts, in the order of adding; empty as long as not one could be placed.
    const std::vector<NestPart>& placements() const;
    /// The area of the placed parts over that of the box around them.
    float bestRatio() const;
    /// The share of all possible fit polygons that the last iteration asked for.
    double nfpUsage() const;
    /// The time spent searching in all iterations.
    double totalSeconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace micronest
