/*
 * Turns paths in user units into straight segments on the lattice, each with a note of the command
 * and curve parameters it came from. A fresh Pen draws each path, after a check has sorted out the
 * commands that lack points or a current point. Curves are halved until they are flat or the depth
 * runs out, and a subpath that was not closed gets an extension at both ends.
 */
#include "region_builder/Segment.h"

#include "region_builder/Curves.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace select_areas {

namespace {

constexpr int MinCurveDepth = 3;
constexpr double NoChordSquared = 1e-9;

/// Why a command cannot be drawn; null when it can, or when its type is unknown.
const char* complaint(const PathCommand& command, bool hasCurrentPoint)
{
    const auto choose = [&](const char* tooEarly, const char* tooFewPoints) -> const char* {
        if (tooEarly && !hasCurrentPoint)
            return tooEarly;
        // Surplus points are accepted and ignored; only too few of them make a command unusable.
        return command.points.size() < pointsUsed(command.type) ? tooFewPoints : nullptr;
    };
    switch (command.type) {
    case CommandType::MoveTo:
        return choose(nullptr, "Ignoring MoveTo command without a point.");
    case CommandType::LineTo:
        return choose("Ignoring LineTo command before MoveTo.", "Ignoring LineTo command without an endpoint.");
    case CommandType::QuadTo:
        return choose("Ignoring QuadTo command before MoveTo.", "Ignoring QuadTo command with fewer than 2 points.");
    case CommandType::CubicTo:
        return choose("Ignoring CubicTo command before MoveTo.", "Ignoring CubicTo command with fewer than 3 points.");
    case CommandType::Close:
        return choose("Ignoring Close command before MoveTo.", nullptr);
    }
    return nullptr;
}

/// Whether every control point lies near the line through the ends. Never for one that is not a number.
template <typename Curve>
bool isFlat(const Curve& curve, double flatness)
{
    const Point2d chord = curve.back() - curve.front();
    return std::all_of(curve.begin() + 1, curve.end() - 1, [&](const Point2d& control) {
        const Point2d arm = control - curve.front();
        // When the ends nearly coincide the chord gives no direction to measure from, so the
        // distance to the first end is used. A loop that returns to its start is therefore not
        // taken for flat.
        const bool hasChord = chord.LengthSquared() > NoChordSquared;
        return (hasChord ? std::abs(arm.Cross(chord)) / chord.Length() : arm.Length()) <= flatness;
    });
}

/// Draws the commands of one path into a list of segments.
class Pen {
public:
    // The depth is the number of halvings needed for the wanted pieces: for 24, bit_width(23) is
    // 5, which allows 32. It is never below 3, or 8 pieces. The tolerance, at least one lattice
    // unit, is divided by the scale because flatness is measured before scaling.
    Pen(const BuildOptions& options, Segments& segments)
        : options(options), segments(segments), subpathBegin(segments.size()),
          maxDepth(std::max<int>(MinCurveDepth, std::bit_width(std::max(options.curveSegments, 1) - 1U))),
          flatness(static_cast<double>(std::max<std::int64_t>(options.tolerance, 1)) / options.scale)
    {
    }

    bool hasCurrentPoint() const { return current.has_value(); }

    // Expects a command that `complaint` has passed: it reads the points and the current point
    // without checking. A command of unknown type draws nothing.
    void draw(const PathCommand& command, const EdgeSource& source)
    {
        const std::vector<Point2d>& points = command.points;
        switch (command.type) {
        case CommandType::MoveTo:
            current = subpathStart = points[0];
            break;
        case CommandType::LineTo:
            lineTo(points[0], source);
            break;
        case CommandType::QuadTo:
            flatten(QuadBezier{*current, points[0], points[1]}, source, 0);
            break;
        case CommandType::CubicTo:
            flatten(CubicBezier{*current, points[0], points[1], points[2]}, source, 0);
            break;
        case CommandType::Close:
            // The pen returns to the start, so commands that follow without a MoveTo go on from
            // there. Moving subpathBegin past the closed subpath keeps it from being extended.
            lineTo(subpathStart, source);
            subpathBegin = segments.size();
            break;
        }
    }

    /// Extends what has been drawn since the last `Close` or end of a subpath.
    void endOpenSubpath()
    {
        if (subpathBegin < segments.size()) {
            // Both are copies because `add` grows the list: a reference could dangle, and back()
            // would then be the new extension.
            const Segment first = segments[subpathBegin];
            const Segment last = segments.back();
            // The ray runs backwards through the first segment, so the extension ends at the
            // subpath's first point. With no extension length both ends are equal and `add` drops
            // it.
            add({extendEndpoint(first.b, first.a, options.openPathExtension), first.a, std::nullopt, true});
            add({last.b, extendEndpoint(last.a, last.b, options.openPathExtension), std::nullopt, true});
        }
        subpathBegin = segments.size();
    }

private:
    void add(const Segment& segment)
    {
        // Dropping pieces that shrink to one lattice point keeps the rule that the ends of a
        // segment differ.
        if (segment.a != segment.b)
            segments.push_back(segment);
    }

    void lineTo(const Point2d& end, const EdgeSource& source)
    {
        add({scalePoint(*current, options), scalePoint(end, options), source});
        // The unrounded point is kept, so rounding errors do not add up, and the next segment
        // starts on the same lattice point.
        current = end;
    }

    template <typename Curve>
    void flatten(const Curve& curve, const EdgeSource& source, int depth)
    {
        if (depth >= maxDepth || isFlat(curve, flatness)) {
            lineTo(curve.back(), source);
            return;
        }
        EdgeSource firstHalf = source;
        EdgeSource secondHalf = source;
        // The halves share the middle parameter: 0 to 1 becomes 0 to 0.5 and 0.5 to 1, so the
        // pieces cover the command without a gap.
        firstHalf.t1 = secondHalf.t0 = (source.t0 + source.t1) / 2.0;
        const auto [first, second] = splitCurve(curve, 0.5);
        flatten(first, firstHalf, depth + 1);
        flatten(second, secondHalf, depth + 1);
    }

    const BuildOptions& options;
    Segments& segments;
    std::size_t subpathBegin;
    int maxDepth;
    double flatness; ///< in user units
    std::optional<Point2d> current;
    Point2d subpathStart;
};

} // namespace

Segment Segment::reversed() const
{
    // The parameters swap along with the ends, so that t0 still belongs to the first point.
    Segment result{b, a, source, isExtension};
    if (result.source)
        std::swap(result.source->t0, result.source->t1);
    return result;
}

Segments buildSegments(const std::vector<CommandPath>& paths, const BuildOptions& options, Messages& messages)
{
    Segments segments;
    for (std::size_t pathIndex = 0; pathIndex < paths.size(); ++pathIndex) {
        // A new pen has no current point, so a path cannot continue from where the previous one
        // stopped.
        Pen pen(options, segments);
        for (std::size_t commandIndex = 0; commandIndex < paths[pathIndex].size(); ++commandIndex) {
            const PathCommand& command = paths[pathIndex][commandIndex];
            if (command.type == CommandType::MoveTo)
                pen.endOpenSubpath();
            if (const char* message = complaint(command, pen.hasCurrentPoint()))
                messages.emplace_back(message);
            else
                pen.draw(command, {pathIndex, commandIndex, command.type});
        }
        pen.endOpenSubpath();
    }
    return segments;
}

ScaledPoint extendEndpoint(const ScaledPoint& p, const ScaledPoint& q, std::int64_t length)
{
    // Equal points give no direction, and dividing by their distance would fail.
    if (length <= 0 || p == q)
        return q;
    const Point2d direction = q - p;
    // From (0, 0) through (30, 40), a length of 10 adds (6, 8) and gives (36, 48).
    return roundToLattice(q.toPoint() + direction * static_cast<double>(length) / direction.Length());
}

} // namespace select_areas
