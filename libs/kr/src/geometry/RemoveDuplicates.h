#pragma once

#include "geometry/CPolyline.h"

#include <vector>

/// Sorts the polylines by their least x and drops every one that runs within `tolerance` of an earlier one along
/// the whole of both. When anything is dropped, so are the empty polylines. Heights count unless `xyOnly`.
void RemoveDuplicates(std::vector<CPolyline>& polylines, double tolerance, bool xyOnly = true);
