#pragma once

// Reads the facets of a binary STL file.

#include "geometry/Point.h"

#include <cstdint>
#include <string>
#include <vector>

/// One facet of an imported mesh.
struct CFace {
    Pointf vertex1;
    Pointf vertex2;
    Pointf vertex3;
    Pointf normal; ///< of length 1

    /// False for a degenerate facet, and for one with a coordinate that is no finite number.
    bool isUsable() const;
};

struct StlReadResult {
    std::string message; ///< empty on success
    bool ok = false;
    /// The file is too short for a header, or has text where the facet count belongs.
    bool notBinary = false;
    /// Facets left out because every edge is shorter than kr::PointTolerance. A mesh of nothing else is too small to
    /// import.
    std::uint32_t tinyFacets = 0;
    /// The longest side of the box around every vertex read, in the file's units.
    double extent = 0.0;
};

/// Fills `faces` with the usable facets, in file order. A file must hold fewer than `facetLimit`. When it breaks off,
/// or a vertex is no number or lies beyond the range of the geometry kernel, or a whole facet follows the counted ones,
/// the facets before stay in the list and the result says what is wrong. Degenerate facets are left out, and normals
/// that are no unit vector made anew.
StlReadResult readBinaryStl(const std::wstring& path, std::vector<CFace>& faces, std::uint32_t facetLimit);
