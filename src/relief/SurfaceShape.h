#pragma once

#include "relief/ModelShape.h"

/// A kind without a height map of its own, which merges itself as triangles.
class SurfaceShape : public ModelShape {
public:
    /// Renders the shape alone into the grid and traces that.
    Outlines outlineVectors(double height, const art::ReliefGrid& grid) const override;

protected:
    explicit SurfaceShape(const std::string& name);

    bool mergesOwnRelief() const final { return false; }
};
