#pragma once

#include "geometry/CPolyline.h"

#include <memory>

namespace kr {

struct gpc_poly_impl;

/// A polygon of contours with hole flags, filled even-odd, that keeps its coordinates to a nanometre rather than
/// on the 0.001 mm grid. Copies share their contours; every boolean makes new ones.
class gpc_poly {
public:
    gpc_poly();
    explicit gpc_poly(const CPolyline& outer);

    /// Adds the points as they are, without their height. Always true.
    bool AddContour(const CPolyline& contour, bool hole);
    /// Reads a contour back at z = 0, without adding a closing point. False when there is none at `index`.
    bool GetContour(int index, CPolyline& contour, bool& hole) const;
    int NumContours() const;

    /// These throw kr::Exception for a coordinate that is not finite or out of range.
    gpc_poly Subtract(const gpc_poly& other) const;
    gpc_poly Intersect(const gpc_poly& other) const;
    gpc_poly Union(const gpc_poly& other) const;

private:
    std::shared_ptr<gpc_poly_impl> impl;
};

} // namespace kr
