#pragma once

#include <list>
#include <memory>
#include <vector>

#include "cam3d/DropCutterTarget.h"
#include "geometry/Bounds.h"

class iarea_model;

namespace kr {

/// The heights at which one cutter rests on a surface, sampled once along the rows and columns of a grid, and more
/// densely where the surface is busy. Once it is built, any number of threads may query it.
class cl_net {
public:
    using Line = std::vector<cl_point>;

    /// Refinement ignores peaks and dips smaller than `minimumDeviation`.
    explicit cl_net(double minimumDeviation) : minimumDeviation(minimumDeviation) {}

    /// Samples the box, unless the net already holds that at least as finely. After a cancellation the net must not be
    /// used; the result is false only when that came before the columns. Throws kr::Exception for an absurd grid.
    bool Build(std::shared_ptr<cam::DropCutterTarget> target, const Bounds& box, double step, double refinementSpacing,
               const drop_cutter& cutter, double floor, double refinementTolerance,
               const std::shared_ptr<progress>& progress);

    /// Sets the model up on the net's grid, with the area where the cutter rests at or above `height`.
    bool Slice(iarea_model& model, double height) const;
    /// The range of heights of the points in a box in plan. False, with both as they were, when it holds none.
    bool ZRange(double& lowest, double& highest, bool skipNoContact, const Bounds& box) const;
    /// Replaces `out` by the places where a line passes through `height`; their code tells which way it falls.
    bool Crossings(std::list<cl_point>& out, double height) const;
    /// Replaces `out` by the samples where a line bends concavely by more than `angle` degrees.
    bool FindCorners(std::list<cl_point>& out, double angle) const;

    int RowCount() const { return static_cast<int>(rowExtras.size()); }
    int ColumnCount() const { return static_cast<int>(columnExtras.size()); }
    Line Row(int row) const;       ///< in increasing x
    Line Column(int column) const; ///< in increasing y

private:
    /// What a build was asked for.
    struct Request {
        std::shared_ptr<cam::DropCutterTarget> target;
        Bounds box;
        double step = 1.0;
        double refinementSpacing = 0.0;
        drop_cutter cutter;
        double floor = 0.0;
        double refinementTolerance = 1e-4;
    };

    /// What the drop found at a point of the grid. A full sheet has a hundred million of them, so a row and a column
    /// share theirs, and its place is not stored.
    struct Node {
        float z;
        std::uint32_t slope : 18;
        cl_point::Contact contact : 2;
        std::uint32_t noContact : 1;
    };

    bool Satisfies(const Request& wanted) const;
    void LayOutGrid();
    bool Sample(progress& progress);
    void DropRow(int row);
    cl_point GridPoint(int column, int row) const;
    /// The points that a line needs between those of the grid.
    Line Refinements(Line line) const;

    double minimumDeviation;
    Request request;
    bool complete = false;
    Bounds gridBox;                       ///< ends one step beyond the last row and column
    std::vector<std::vector<Node>> nodes; ///< row by row
    std::vector<Line> rowExtras;          ///< the points of each row that are not on the grid
    std::vector<Line> columnExtras;
};

} // namespace kr
