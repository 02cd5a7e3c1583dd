#pragma once

/// Offsets of integer paths. A positive distance grows outer contours and shrinks holes. A distance that is not
/// finite or out of range throws kr::Exception.

#include "geometry/ClipperPaths.h"

namespace kr {

/// How an offset treats corners and ends.
struct OffsetStyle {
    ClipperLib::JoinType join = ClipperLib::jtRound;
    ClipperLib::EndType end = ClipperLib::etClosedPolygon;
    double miterLimit = 2.0;
    /// How far, in units, the chords of a round corner may fall short of the arc.
    double arcTolerance = 0.25;
};

/// An arc tolerance of 0.2 % of the offset, which gives every arc about 50 chords to the full turn.
double ProportionalArcTolerance(double deltaUnits);

/// Offsets by a distance in units, which is not rounded.
ClipperLib::Paths OffsetByUnits(const ClipperLib::Paths& paths, double deltaUnits, const OffsetStyle& style);

/// Offsets by a distance in millimetres, rounded to whole units.
ClipperLib::Paths OffsetPaths(const ClipperLib::Paths& paths, double distance, const OffsetStyle& style = {});

} // namespace kr
