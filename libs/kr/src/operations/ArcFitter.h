#pragma once

#include "operations/FindArc.h"
#include "operations/MoveLinker.h"

/// Stands in front of a linker, and replaces the level, circular runs of each path by arc moves.
class ArcFitter {
public:
    /// `sizeScale` is the length that the limits on an arc's radius and length are multiples of.
    ArcFitter(double lineTolerance, double arcTolerance, double maxHeightRange, double sizeScale, MoveLinker& linker);

    /// Switched off, the fitter hands paths on as they are.
    void SetEnabled(bool value) { enabled = value; }
    void AddPath(const CPolyline& path);
    /// Queues the path as arcs and straight stretches; one of fewer than two points is left out.
    void FitPath(const CPolyline& path);

private:
    cam::FittedArc BestNear(const CPolyline& path, const cam::FittedArc& found) const;
    void AppendStretch(const CPolyline& path, int first, int last, MoveList& moves) const;
    void AppendArc(const cam::FittedArc& arc, MoveList& moves) const;

    double lineTolerance;
    cam::ArcFitSettings settings;
    MoveLinker& linker;
    bool enabled = true;
};
