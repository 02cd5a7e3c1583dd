#pragma once

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <memory>

namespace kr {

struct clipper_poly_impl;

/// A polygon on the 0.001 mm grid, filled even-odd. Copies share their contours; every boolean makes new ones.
class clipper_poly {
public:
    clipper_poly();

    /// Always true. Throws kr::Exception for a coordinate that is not finite or out of range.
    bool AddContour(const CPolyline2d& contour, bool hole);
    bool AddContour(const CPolyline& contour, bool hole);
    /// Reads a contour back, closed. False, with nothing written, when there is none at `index`.
    bool GetContour(int index, CPolyline2d& contour) const;
    int NumContours() const;

    clipper_poly Intersect(const clipper_poly& other) const;
    clipper_poly Union(const clipper_poly& other) const;
    clipper_poly Subtract(const clipper_poly& other) const;
    bool Overlaps(const clipper_poly& other) const;

    friend bool Contains(const clipper_poly& a, const clipper_poly& b);

private:
    std::shared_ptr<clipper_poly_impl> impl;
};

/// Whether `a` covers `b`.
bool Contains(const clipper_poly& a, const clipper_poly& b);

} // namespace kr
