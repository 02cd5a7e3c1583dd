#pragma once

// Combining and cropping height maps.

#include "machining/relief.h"

struct mat3;

namespace art {

/// How a component's heights combine with what lies below. Stored in files.
enum class MergeType : int { Add = 0, Subtract = 1, Min = 2, Max = 3, Equal = 5 };

/// Merges `source`, whose samples `placement` maps to millimetres, into a composite with cells of
/// `sampleSize`. A singular placement merges nothing.
void applyRelief(relief& composite, const relief& source, MergeType type, const mat3& placement, double sampleSize,
                 double baseHeight);

/// Merges cell by cell; false when the sizes differ.
bool mergeRelief(relief& target, const relief& source, MergeType type);
/// Merges cell by cell a map whose cell (0, 0) lies on the target's cell (`left`, `bottom`). Cells that fall off the
/// target are left out.
void mergeReliefAt(relief& target, const relief& source, MergeType type, int left, int bottom);

/// A part of a map, and the cell of that map at which it starts.
struct TrimmedRelief {
    ReliefPtr map; ///< null when every cell is empty
    int column = 0;
    int row = 0;
};

/// Crops a map to its non-empty cells and `margin` cells around them.
TrimmedRelief trimRelief(const relief& map, int margin);

} // namespace art
