#pragma once

// Three ways to outline some faces of a map. The first falls back on the others when its result looks wrong.

#include "region_builder/RegionMap.h"

#include <vector>

namespace select_areas {

/// The boundary of the area that the faces cover, each without the faces that lie inside it. The ids ascend.
std::vector<CommandPath> mergedOutlines(const RegionMap& map, const std::vector<FaceId>& ids);

/// The polygon union of the faces' outlines: straight lines only, and no holes for nested faces.
std::vector<CommandPath> unionOutlines(const RegionMap& map, const std::vector<FaceId>& ids);

/// One outline for each face.
std::vector<CommandPath> separateOutlines(const RegionMap& map, const std::vector<FaceId>& ids);

} // namespace select_areas
