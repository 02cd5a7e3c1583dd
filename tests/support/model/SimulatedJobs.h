#pragma once

// Tools and jobs for the cut simulation, made without a document.

#include "machining/COutput.h"
#include "machining/CTool.h"
#include "simulation/SimulationManager.h"

namespace simulated {

inline std::shared_ptr<CTool> flat(double diameter)
{
    return CTool::CreateFlat(1, diameter, 20, diameter, 50, 2);
}

inline std::shared_ptr<CTool> ball(double diameter)
{
    return CTool::CreateBallNose(2, diameter, 20, diameter, 50, 2);
}

inline std::shared_ptr<CTool> vee(double diameter, double halfAngle)
{
    auto tool = CTool::CreateFlat(3, 0.002, 20, diameter, 50, 2);
    tool->SetTaperAngle(halfAngle);
    return tool;
}

/// One toolpath: a rapid to above each path, a plunge, the path and a retract.
struct Toolpath {
    std::shared_ptr<CTool> tool;
    std::vector<CPolyline> paths;
};

inline SimulatedDocument job(const kr::Bounds& stock, int cellBudget, std::vector<Toolpath> toolpaths)
{
    SimulatedDocument doc{stock, 5.0, cellBudget};
    for (std::size_t index = 0; index < toolpaths.size(); ++index)
        doc.toolpathNames.push_back("Toolpath " + std::to_string(index));
    doc.replay = [toolpaths = std::move(toolpaths)](COutput& output, const auto&) {
        int index = 0;
        for (const Toolpath& toolpath : toolpaths) {
            output.SetOperationIndex(index++);
            output.ToolChange(toolpath.tool);
            output.Retract();
            for (const CPolyline& path : toolpath.paths) {
                output.RapidXY(path.First());
                for (const Point& point : path)
                    output.Linear(point);
                output.Retract();
            }
        }
        return true;
    };
    return doc;
}

/// Back and forth over `area`, `columns` points to a row, at the heights that `z(x, y)` gives.
template <class Height>
CPolyline raster(const kr::Bounds& area, int columns, int rows, Height z)
{
    CPolyline path;
    for (int row = 0; row < rows; ++row) {
        for (int step = 0; step < columns; ++step) {
            const int column = row % 2 == 0 ? step : columns - 1 - step;
            const double x = area.min.x + area.Size().x * column / (columns - 1);
            const double y = area.min.y + area.Size().y * row / (rows - 1);
            path.AddPoint(x, y, z(x, y));
        }
    }
    return path;
}

} // namespace simulated
