#pragma once

// Turns outlines (in millimetres) and source maps into new height maps on the composite's grid.

#include "geometry/CPolyline2d.h"
#include "machining/relief.h"

#include <vector>

struct mat3;

namespace art {

class ArtDocComposite;

// Both are stored in files.
enum class HeightLimit : int { None = 0, Limit = 1, Scale = 2 };
enum class ShapeType : int { Round = 0, Angle = 1, Flat = 2 };

/// Whether a source map is placed once or repeats in both directions.
enum class Wrap { No, Yes };

/// Interpolates at a fractional column and row; `relief::Empty` off the map, beside an empty
/// sample and below 0.
double sampleTexture(const relief& map, double u, double v, Wrap wrap);

namespace operations {

using Outlines = std::vector<CPolyline2d>;

/// 1 inside the outlines, empty elsewhere.
ReliefPtr rasterize(const ArtDocComposite& composite, const Outlines& outlines);
ReliefPtr shapeFlat(const ArtDocComposite& composite, const Outlines& outlines, double height);
/// Rises from the outlines at `angle` degrees.
ReliefPtr shapeAngle(const ArtDocComposite& composite, const Outlines& outlines, double angle, HeightLimit limit,
                     double limitValue);
/// Bulges between the outlines, meeting them at `angle` degrees; downwards unless that is positive.
ReliefPtr shapeRound(const ArtDocComposite& composite, const Outlines& outlines, double angle, HeightLimit limit,
                     double limitValue);
ReliefPtr shapeFromVectors(const ArtDocComposite& composite, ShapeType type, const Outlines& outlines, double angle,
                           HeightLimit limit, double height);

/// Places `source` inside the outlines, or over the whole grid when there are none. `toCells` maps
/// its samples to cells, and its heights become height x `scale` + `offset`.
ReliefPtr applyTexture(const ArtDocComposite& composite, const Outlines& outlines, const relief& source,
                       const mat3& toCells, double scale, double offset, Wrap wrap);

void applyHeightLimit(relief& map, HeightLimit limit, double value);

} // namespace operations
} // namespace art
