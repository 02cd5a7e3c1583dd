#pragma once

#include "region_builder/Segment.h"

#include <vector>

namespace select_areas {

/// A closed walk of edges as a path in user units. Edges that follow one input command become one command again,
/// with that command's curve; the extensions of open paths leave no corners of their own.
CommandPath outlineToPath(Segments loop, const std::vector<CommandPath>& input, double scale);

} // namespace select_areas
