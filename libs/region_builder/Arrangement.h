#pragma once

// The stages that turn raw segments into a planar set, in which segments meet only at their ends.

#include "region_builder/Segment.h"

#include <utility>
#include <vector>

namespace select_areas {

/// All the stages below, in their order.
Segments arrangeSegments(Segments segments, std::int64_t tolerance);

/// Moves each end onto an earlier one that lies within the tolerance.
Segments snapEndpoints(Segments segments, std::int64_t tolerance);

/// Gives straight segments that run along each other the same extent, so that splitting leaves one copy.
Segments mergeCollinearOverlaps(Segments segments, std::int64_t tolerance);

/// Cuts segments where they cross, touch or nearly touch. Each piece comes once, ordered by its ends.
Segments splitAtIntersections(const Segments& segments, std::int64_t tolerance);

/// Keeps the first segment between each two points, unless a later one knows better where it came from.
Segments removeDuplicateSegments(const Segments& segments);

/// Removes the chains that have a free end, and so bound nothing.
Segments pruneDanglingSegments(const Segments& segments);

/// Index pairs, the smaller first, among which are all segments whose boxes lie within `reach` of each other.
std::vector<std::pair<std::size_t, std::size_t>> candidatePairs(const Segments& segments, std::int64_t reach);

} // namespace select_areas
