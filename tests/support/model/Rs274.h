#pragma once

// The judge of G-code: LinuxCNC's stand-alone interpreter reads a program, and a Stock is cut by the moves that it
// makes of it.
//
//     TEST_CASE("the program cuts the pocket" * rs274::needed())
//     {
//         const rs274::Run run = rs274::interpret(gcode);
//         REQUIRE_MESSAGE(run.accepted, run.complaint);
//         run.cut(stock);

#include "geometry/Point.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace rs274 {

/// Skips a test case where the interpreter is not installed. With CI set in the environment it runs, and fails.
doctest::skip needed();

/// One straight move, in millimetres from the program's zero whatever units the program uses.
struct Move {
    bool rapid = false;
    Point to;
    double feedRate = 0.0;     ///< mm per minute
    double spindleSpeed = 0.0; ///< 0 while the spindle stands
    int tool = 0;              ///< as changed by M6, or asked for by the pause "M0 ;T<n>"
};

/// What the interpreter made of a program.
struct Run {
    /// Runs the moves from the machine's home, above the stock. Tools not in `cutters` cut as the last one did.
    void cut(Stock& stock, const std::map<int, Cutter>& cutters = {}) const;

    /// The program was read to its end without an error.
    bool accepted = false;
    std::string complaint;
    std::vector<Move> moves;
};

/// The machine's home, where every program starts, lies this far above the program's zero.
inline constexpr double HomeHeight = 100.0;

Run interpret(const std::string& program);
Run interpretFile(const QString& path);

} // namespace rs274
