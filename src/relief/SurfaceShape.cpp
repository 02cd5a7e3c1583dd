/*
 * Traces a shape that has no map of its own by merging a copy into an empty map and following the
 * outline there.
 */
#include "relief/SurfaceShape.h"

#include "machining/ReliefGrid.h"

#include <QTransform>

SurfaceShape::SurfaceShape(const std::string& name) : ModelShape(name)
{
    resetRelief();
}

ModelShape::Outlines SurfaceShape::outlineVectors(double height, const art::ReliefGrid& grid) const
{
    // The settings below change the copy, so this shape keeps its own.
    const art::ComponentPtr alone = clone();
    alone->setEnabled(true);
    alone->setBaseHeight(0.0);
    alone->setMergeType(art::MergeType::Add);

    art::relief map(grid.countX, grid.countY, art::relief::Empty);
    if (!map.hasSamples() || !alone->merge(map, grid.sampleSize))
        return {};
    return traceOutline(map, QTransform::fromScale(grid.sampleSize, grid.sampleSize), height);
}
