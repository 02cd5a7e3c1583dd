/*
 * Chains loose lines end to end and sets closed ones apart, pass after pass until one changes
 * nothing. A grid holds the ends of the lines as they were at the start, and `holders` tells which
 * line each original has become part of. Lines that were absorbed or moved away stay in the list
 * as empty entries, because positions serve as identities, and are erased only when the joining is
 * over.
 */
#include "cam2d/JoinPolylines.h"

#include "geometry/Owners.h"
#include "geometry/PointGrid.h"

#include <algorithm>
#include <utility>

namespace cam {

namespace {

/// Joins in list order, as comparing every line with every other would, but finds the partners in a grid.
class Joiner {
public:
    // Every line needs at least one point here. The grid is never updated: a joined line still
    // ends in original end points, and ends that are now inside a line are weeded out by
    // `tryToJoin`, which measures the current ends.
    Joiner(std::vector<CPolyline>& lines, double distance)
        : lines(lines), distance(distance), ends(distance), holders(lines.size())
    {
        for (int i = 0; i < std::ssize(lines); ++i) {
            ends.Add(lines[i].First().XY(), i);
            ends.Add(lines[i].Last().XY(), i);
        }
    }

    /// False when nothing changed.
    bool pass(std::vector<CPolyline>& loops)
    {
        bool changed = false;
        for (int i = 0; i < std::ssize(lines); ++i) {
            if (lines[i].IsEmpty())
                continue;
            if (isLoop(lines[i])) {
                loops.push_back(std::exchange(lines[i], {}));
                changed = true;
                continue;
            }
            // The search goes on after the last partner, so an earlier line that meets the new end
            // waits for a later turn. A line that closes through these joins is moved to `loops`
            // by the next pass, which `changed` ensures.
            for (int partner = joinNext(i, 0); partner >= 0; partner = joinNext(i, partner + 1))
                changed = true;
        }
        return changed;
    }

private:
    bool isLoop(const CPolyline& line) const
    {
        // A two-point line shorter than `distance` is not a loop unless its ends are equal;
        // otherwise every tiny piece would count as closed.
        return line.First() == line.Last() || (line.Size() > 2 && line.First().Distance(line.Last()) < distance);
    }

    /// Joins the first line from position `first` on that meets line `i`, and returns its position or -1.
    int joinNext(int i, int first)
    {
        std::vector<int> candidates;
        for (const Point& end : {lines[i].First(), lines[i].Last()}) {
            for (const int original : ends.Near(end.XY()))
                candidates.push_back(holders.Of(original));
        }
        // Sorting makes the lowest position win, whatever order the grid returns. A line may be
        // listed twice, which does no harm.
        std::ranges::sort(candidates);

        for (const int other : candidates) {
            if (other >= first && other != i && !lines[other].IsEmpty() && tryToJoin(lines[i], lines[other])) {
                holders.Absorb(i, other);
                return other;
            }
        }
        return -1;
    }

    // Turns the lines as needed so that the end of `line` meets the start of `other`. With a
    // distance of 0.5, a line from 0 to 10 and another from 25 to 10.2 become 0, 10, 10.2, 25. A
    // gap of exactly `distance` does not join.
    bool tryToJoin(CPolyline& line, CPolyline& other) const
    {
        const auto meet = [this](const Point& a, const Point& b) { return a.DistanceXY(b) < distance; };
        const auto meetsOther = [&](const Point& end) { return meet(end, other.First()) || meet(end, other.Last()); };

        if (!meetsOther(line.Last())) {
            if (!meetsOther(line.First()))
                return false;
            line.Reverse();
        }
        if (!meet(line.Last(), other.First()))
            other.Reverse();
        line.Append(std::exchange(other, {}));
        return true;
    }

    std::vector<CPolyline>& lines;
    double distance;
    kr::PointGrid ends;
    kr::Owners holders;
};

} // namespace

int JoinOpenPolylines(std::vector<CPolyline>& lines, std::vector<CPolyline>& loops, double distance)
{
    // Counted before anything is removed, so the result includes dropped points and loops as well
    // as joins. Of a single point, a loop, two lines that join and one that stays apart, two lines
    // remain and 3 is returned.
    const std::size_t before = lines.size();
    std::erase_if(lines, [](const CPolyline& line) { return line.Size() < 2; });
    for (Joiner joiner(lines, distance); joiner.pass(loops);) {
    }
    std::erase_if(lines, [](const CPolyline& line) { return line.IsEmpty(); });
    return static_cast<int>(before - lines.size());
}

void DropShortPolylines(std::vector<CPolyline>& lines, double length)
{
    // Lines of three or more points stay however short they are, and so do empty ones.
    std::erase_if(lines, [length](const CPolyline& line) {
        return line.Size() == 1 || (line.Size() == 2 && line.Length() < length);
    });
}

} // namespace cam
