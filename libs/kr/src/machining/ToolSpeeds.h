#pragma once

/// The cutting speeds that a toolpath keeps. Equality is exact, so that any edit counts as a change.
struct ToolSpeeds {
    double feedrate = 10.0;   ///< mm per minute
    double plungerate = 10.0; ///< mm per minute
    int rpm = 1000;

    double getFeedrate() const { return feedrate; }
    double getPlungerate() const { return plungerate; }
    int getRpm() const { return rpm; }

    bool operator==(const ToolSpeeds&) const = default;
};
