#pragma once

/// The short description of a cutter that a 2-D operation holds, in millimetres.
struct ToolInfo {
    enum class Shape { FlatEnd = 0, RoundedTip = 1, Engraver = 2 };

    double diameter = 3.175;
    double length = 19.05;
    double angle = 0.0; ///< taper half-angle in degrees
    int flutes = 2;
    int number = 1;
    Shape shape = Shape::FlatEnd;

    bool operator==(const ToolInfo&) const = default;
};
