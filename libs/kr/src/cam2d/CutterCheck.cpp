/*
 * Grows or shrinks the regions enclosed by closed contours. The gathered vectors divide the plane
 * into areas, and those on one side of the outlines are shrunk to give the result. Vectors stay
 * until they are cleared, while each calculation replaces the results.
 */
#include "cam2d/CutterCheck.h"

#include "cam2d/RegionOffset.h"
#include "foundation/progress.h"

#include <cmath>

CutterCheck::CutterCheck(double tolerance) : tolerance(tolerance) {}

void CutterCheck::AddVector(const CPolyline2d& closedContour)
{
    inputs.push_back(closedContour);
}

void CutterCheck::ClearVectors()
{
    inputs.clear();
}

void CutterCheck::SetSharpCorners(bool sharp)
{
    sharpCorners = sharp;
}

bool CutterCheck::Calculate(double distance, const std::shared_ptr<kr::progress>& progress)
{
    results.clear();
    const bool inwards = distance < 0.0;
    const auto corners = sharpCorners ? cam::CornerStyle::LongMitred : cam::CornerStyle::Round;
    for (const cam::BoundedArea& area : cam::DividePlane(inputs, tolerance, *progress)) {
        // Growing a region means shrinking the area around it: -3 shrinks the enclosed areas by 3,
        // and 3 shrinks the others by 3. A distance of 0 counts as growing.
        if (area.enclosed != inwards)
            continue;
        for (const cam::OffsetRing& ring : cam::ShrinkArea(area.paths, std::abs(distance), tolerance, corners))
            results.emplace_back(ring.points);
    }
    progress->Done();
    return true;
}

void OffsetClosedContour(double distance, double tolerance, CPolyline2d contour, std::vector<CPolyline2d>& out)
{
    if (contour.Size() < 2)
        return;
    contour.Simplify(tolerance / 10.0);
    for (cam::OffsetRing& ring : cam::ShrinkArea(kr::ToClipperPaths(contour), distance, tolerance))
        out.push_back(std::move(ring.points));
}
