#pragma once

// The stored moves of a calculated toolpath, and their replay. Coordinates are the design's own millimetres, kept in
// single precision; the constructors take doubles so that the narrowing happens in one place.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Pointf.h"

class COutput;
class CTool;

namespace kr {
class progress;
}

/// Rapid straight to the clearance height.
struct MoveRetract {
    bool operator==(const MoveRetract&) const = default;
};

/// Feed straight to the clearance height.
struct MoveFeedToClearance {
    bool operator==(const MoveFeedToClearance&) const = default;
};

/// Sets the rate of the feed moves that follow, in millimetres per minute.
struct MoveSetFeedrate {
    explicit MoveSetFeedrate(double feedrate) : feedrate(static_cast<float>(feedrate)) {}
    bool operator==(const MoveSetFeedrate&) const = default;

    float feedrate;
};

/// Rapid in XY at the current height.
struct MoveRapidXY {
    MoveRapidXY(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
    bool operator==(const MoveRapidXY&) const = default;

    float x;
    float y;
};

/// Rapid in Z, never above the clearance height.
struct MoveZ {
    explicit MoveZ(double z) : z(static_cast<float>(z)) {}
    bool operator==(const MoveZ&) const = default;

    float z;
};

/// Rapid in all three axes, never above the clearance height.
struct MoveRapid {
    MoveRapid(double x, double y, double z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z))
    {
    }
    bool operator==(const MoveRapid&) const = default;

    float x;
    float y;
    float z;
};

/// One rapid in all three axes to (x, y) at the clearance height. It does not lift the cutter first.
struct MoveRapidAtClearance {
    MoveRapidAtClearance(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
    bool operator==(const MoveRapidAtClearance&) const = default;

    float x;
    float y;
};

/// One feed move to each point.
struct MovePolyline {
    bool operator==(const MovePolyline&) const = default;

    std::vector<Pointf> points;
};

struct MoveComment {
    bool operator==(const MoveComment&) const = default;

    std::string text;
};

/// Changes the tool, then sets the spindle to the tool's speed.
struct MoveToolChange {
    bool operator==(const MoveToolChange&) const = default;

    std::shared_ptr<CTool> tool;
};

using ToolpathMove = std::variant<MoveRetract, MoveFeedToClearance, MoveSetFeedrate, MoveRapidXY, MoveZ, MoveRapid,
                                  MoveRapidAtClearance, MovePolyline, MoveComment, MoveToolChange>;
using ToolpathMoveList = std::vector<ToolpathMove>;

/// Replays `moves` into `output` with `origin` as its zero; `clearance` is already measured from the origin.
/// Returns false when cancelled, and the output then keeps what it has received.
bool OutputToolpathMoves(const ToolpathMoveList& moves, const Point& origin, double clearance, COutput& output,
                         const std::shared_ptr<kr::progress>& progress);
