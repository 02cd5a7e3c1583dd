#pragma once

// Between the design's vectors and the map of the faces that they enclose.

#include "elements/DocElementEx.h"
#include "region_builder/RegionMap.h"

#include <vector>

/// The faces between the elements, with open ones lengthened at both ends by `extension`. Lengths are millimetres.
/// A map without faces when they enclose nothing or cannot be mapped.
select_areas::RegionMap buildRegionMap(const ElementList& elements, double tolerance, double extension);

/// The two segments by which an open outline is lengthened along its end tangents; none for a closed one.
std::vector<CPolyline2d> extensionSegmentsOf(const path& outline, double extension);

/// The outer boundary of a face, closed and in millimetres.
CPolyline2d faceBoundary(const select_areas::RegionMap& map, select_areas::FaceId id);

enum class TouchingFaces { Merge, KeepApart };

/// Closed paths around the picked faces, in the curves of the input.
std::vector<ElementGeometryPtr> pickedRegions(const select_areas::RegionMap& map, TouchingFaces touching);
