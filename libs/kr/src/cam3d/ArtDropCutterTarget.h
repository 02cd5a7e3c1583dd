#pragma once

#include <memory>

#include "cam3d/DropCutterTarget.h"
#include "machining/relief.h"

namespace art {

class HeightPyramid;

/// The relief as a surface to drop on. A wide cutter rests on the samples; for one that spans only a few cells, each
/// cell is two triangles, so that it cannot sink between them. Empty cells hold nothing up. Beyond the grid, which
/// covers the stock, the relief stands as high as its border.
class ArtDropCutterTarget : public cam::DropCutterTarget {
public:
    /// Sample (column, row) lies at (originX + column * cellSize, originY + row * cellSize).
    ArtDropCutterTarget(ConstReliefPtr heights, double cellSize, double originX, double originY);
    ~ArtDropCutterTarget() override;

    bool Drop(kr::cl_point& point, const kr::drop_cutter& cutter) const override;

private:
    ConstReliefPtr heights;
    double cellSize;
    Point2d origin;
    std::unique_ptr<const HeightPyramid> pyramid;
};

} // namespace art
