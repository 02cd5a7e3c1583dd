/*
 * Stores polygon contours in millimetres and runs the booleans on integer paths. Each boolean
 * turns the contours of both operands into millionths of a millimetre, hands them to the kr
 * function of the same name and builds a new polygon from the paths that come back. The hole flag
 * is kept for readers but plays no part in the booleans, which see only the points.
 */
#include "geometry/gpc_poly.h"

#include "geometry/Booleans.h"

namespace kr {

namespace {

constexpr double FineUnitsPerMm = 1e6;

ClipperLib::cInt toFineUnits(double mm)
{
    // Checked before rounding, because llround has no defined result for NaN or for a value too
    // large for its type. 1.2345678 mm becomes 1234568 units.
    RequireInRange(mm);
    return std::llround(mm * FineUnitsPerMm);
}

gpc_poly fromFinePaths(const ClipperLib::Paths& paths)
{
    gpc_poly polygon;
    for (const ClipperLib::Path& path : paths) {
        CPolyline contour;
        for (const auto& p : path)
            contour.AddPoint(double(p.X) / FineUnitsPerMm, double(p.Y) / FineUnitsPerMm, 0.0);
        // The flag is derived afresh from the winding: Orientation is true for an outer path, so a
        // path wound the other way becomes a hole.
        polygon.AddContour(contour, !ClipperLib::Orientation(path));
    }
    return polygon;
}

} // namespace

struct gpc_poly_impl {
    struct Contour {
        CPolyline2d points;
        bool hole;
    };

    ClipperLib::Paths finePaths() const
    {
        ClipperLib::Paths paths;
        for (const Contour& contour : contours) {
            ClipperLib::Path& path = paths.emplace_back();
            for (const Point2d& p : contour.points)
                path.emplace_back(toFineUnits(p.x), toFineUnits(p.y));
        }
        return paths;
    }

    std::vector<Contour> contours;
};

gpc_poly::gpc_poly() : impl(std::make_shared<gpc_poly_impl>()) {}

gpc_poly::gpc_poly(const CPolyline& outer) : gpc_poly()
{
    AddContour(outer, false);
}

bool gpc_poly::AddContour(const CPolyline& contour, bool hole)
{
    impl->contours.push_back({CPolyline2d(contour), hole});
    return true;
}

bool gpc_poly::GetContour(int index, CPolyline& contour, bool& hole) const
{
    if (index < 0 || index >= NumContours())
        return false;
    contour = CPolyline(impl->contours[index].points);
    hole = impl->contours[index].hole;
    return true;
}

int gpc_poly::NumContours() const
{
    return static_cast<int>(impl->contours.size());
}

gpc_poly gpc_poly::Subtract(const gpc_poly& other) const
{
    return fromFinePaths(kr::Subtract(impl->finePaths(), other.impl->finePaths()));
}

gpc_poly gpc_poly::Intersect(const gpc_poly& other) const
{
    return fromFinePaths(kr::Intersect(impl->finePaths(), other.impl->finePaths()));
}

gpc_poly gpc_poly::Union(const gpc_poly& other) const
{
    return fromFinePaths(kr::Union(impl->finePaths(), other.impl->finePaths()));
}

} // namespace kr
