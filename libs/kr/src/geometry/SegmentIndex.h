#pragma once

#include "geometry/BoxIndex.h"
#include "geometry/CPolyline.h"

#include <functional>
#include <span>
#include <vector>

namespace kr {

/// The segments of some polylines, indexed to tell quickly whether another polyline runs along them.
class SegmentIndex {
public:
    /// Says, by its position in the list, whether a polyline counts.
    using Filter = std::function<bool(int)>;

    /// "Along" means closer than `tolerance`, in space.
    SegmentIndex(std::span<const CPolyline> polylines, double tolerance);

    /// True when all of `polyline`, its edges included, runs along the polylines that count.
    bool Covers(const CPolyline& polyline, const Filter& counts) const;

private:
    struct Segment {
        Point from;
        Point to;
        int polyline;
    };

    /// A point, and the segments near it in ascending order.
    struct Probe {
        Point point;
        std::vector<int> segments;
    };

    Probe probe(const Point& p, const Filter& counts) const;
    bool coversEdge(const Probe& from, const Probe& to, const Filter& counts, int depth) const;

    double tolerance;
    std::vector<Segment> segments;
    BoxIndex boxes;
};

} // namespace kr
