#pragma once

/// Turns outlines as the user drew them (overlapping, nested, repeated, self-crossing) into regions. Every
/// outline counts as closed. A coordinate that is not finite or out of range throws kr::Exception.

#include "geometry/CPolyline.h"
#include "geometry/Region2d.h"

#include <memory>
#include <vector>

namespace kr {
class progress;
}

/// Whether partly overlapping outlines are united first. Without that, they cancel where they overlap.
enum class RegionMerge { Merge, Skip };

/// The regions of the points inside an odd number of outlines, each followed by the islands in its holes.
/// Empty when cancelled.
std::vector<Region2d> MakeRegions(const std::vector<CPolyline2d>& outlines, RegionMerge merge, double tolerance,
                                  const std::shared_ptr<kr::progress>& progress);
std::vector<Region2d> MakeRegions(const std::vector<CPolyline>& outlines, RegionMerge merge, double tolerance,
                                  const std::shared_ptr<kr::progress>& progress);

/// Drops outlines without area and repeated ones, and unites those that partly overlap into one contour; nested
/// outlines stay apart. The results are closed and counter-clockwise, at the height of the first outline that went
/// into each. After a cancellation the list is of no use.
void MergeOverlapping(std::vector<CPolyline>& polylines, const std::shared_ptr<kr::progress>& progress);
