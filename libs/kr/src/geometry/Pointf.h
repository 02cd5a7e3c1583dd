#pragma once

/// Float point lists: the compact 3-D polylines of previews, cutter-location data and meshes.

#include "geometry/Point.h"

#include <vector>

void AddPointf(std::vector<Pointf>& list, float x, float y, float z);
void TranslatePointf(std::vector<Pointf>& list, const Pointf& offset);

/// The winding number in plan of the list, taken as a ring, around `p`.
int WindingNumberPointf(const std::vector<Pointf>& list, const Pointf& p);

/// Removes the points within `tolerance` of the simplified line and returns their number.
int SimplifyPointf(std::vector<Pointf>& list, double tolerance);
