#pragma once

#include "elements/DocElementEx.h"

#include <optional>
#include <vector>

class path;

/// The flattened outlines of some elements, by whether they are closed. Each has two points or more.
struct FlatOutlines {
    std::vector<CPolyline2d> open;
    std::vector<CPolyline2d> closed;
};

FlatOutlines flatOutlines(const ElementList& elements);

/// The elements that are not text, each of which has exactly one outline.
ElementList withoutText(ElementList elements);

/// The index of the nearest node that is closer than `reach`; the first among equals.
std::optional<int> nearestNode(const path& outline, const Point2d& point, double reach);
