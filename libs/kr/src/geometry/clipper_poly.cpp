/*
 * Wraps a set of integer paths behind a shared pointer and passes the work to the path functions
 * of the kernel. Because copies share the paths, a contour added through one copy appears in the
 * others.
 */
#include "geometry/clipper_poly.h"

#include "geometry/Booleans.h"

namespace kr {

struct clipper_poly_impl {
    ClipperLib::Paths paths;
};

// Each new polygon owns a fresh, empty set, so the booleans can fill their result without touching
// either operand.
clipper_poly::clipper_poly() : impl(std::make_shared<clipper_poly_impl>()) {}

bool clipper_poly::AddContour(const CPolyline2d& contour, bool hole)
{
    return ToClipperPath(impl->paths, contour, hole);
}

bool clipper_poly::AddContour(const CPolyline& contour, bool hole)
{
    return ToClipperPath(impl->paths, contour, hole);
}

bool clipper_poly::GetContour(int index, CPolyline2d& contour) const
{
    return kr::GetContour(impl->paths, index, contour);
}

int clipper_poly::NumContours() const
{
    return static_cast<int>(impl->paths.size());
}

clipper_poly clipper_poly::Intersect(const clipper_poly& other) const
{
    clipper_poly result;
    // The kr:: is needed, because inside the class the member of the same name hides the free
    // function.
    result.impl->paths = kr::Intersect(impl->paths, other.impl->paths);
    return result;
}

clipper_poly clipper_poly::Union(const clipper_poly& other) const
{
    clipper_poly result;
    result.impl->paths = kr::Union(impl->paths, other.impl->paths);
    return result;
}

clipper_poly clipper_poly::Subtract(const clipper_poly& other) const
{
    clipper_poly result;
    result.impl->paths = kr::Subtract(impl->paths, other.impl->paths);
    return result;
}

bool clipper_poly::Overlaps(const clipper_poly& other) const
{
    return kr::Overlaps(impl->paths, other.impl->paths);
}

bool Contains(const clipper_poly& a, const clipper_poly& b)
{
    // The argument types choose the overload for paths, so this does not call itself.
    return Contains(a.impl->paths, b.impl->paths);
}

} // namespace kr
