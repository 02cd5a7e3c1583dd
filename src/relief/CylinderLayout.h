#pragma once

// A cylinder as it lies in plan.

#include "geometry/CPolyline2d.h"
#include "relief/CylinderShape.h"

/// A cylinder that fills the box, along its longer side, and is no higher than the stock is thick.
CylinderShape::Parameters cylinderParametersForRect(const Bounds2d& box, double stockThickness);

/// The closed outline seen from above; empty when there is none.
CPolyline2d cylinderOutline(const CylinderShape::Parameters& cylinder);
