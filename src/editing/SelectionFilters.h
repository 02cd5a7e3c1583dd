#pragma once

// Picking elements by a property, in the order given. Text never qualifies. Lengths are millimetres.

#include "elements/DocElementEx.h"

/// Circles, and closed paths that are circles to within 0.1 mm. Both limits are included.
ElementList findCircles(ElementList candidates, double minDiameter, double maxDiameter);

ElementList findOpenVectors(ElementList candidates);

/// Those that fall short of either limit. An open vector has the area that closing it would give.
ElementList findSmallRegions(ElementList candidates, double minCircumference, double minArea);
