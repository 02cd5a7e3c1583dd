#pragma once

#include "foundation/ThreadPool.h"
#include "simulation/CutsimAction.h"
#include "simulation/CutsimGrid.h"
#include "simulation/PlayedPath.h"

#include <optional>

/// One cut simulation: the stock, the recorded moves and how far they have been played. Its owner locks it.
class CutsimEngine {
public:
    /// Goes back to the first move, on fresh stock of about `cellBudget` cells. False for stock without a size.
    bool restart(const Point& stockMin, const Point& stockMax, int cellBudget);
    void createGrid(int nx, int ny, double cell, double stockTop, double stockBottom, const Point2d& origin,
                    double tolerance);

    void setActions(std::vector<CutsimAction> actions);
    void clearActions() { setActions({}); }

    /// Plays up to `count` points, or 100 when it is not positive. True from the one call that plays the last.
    bool step(int count);
    double progress() const;
    bool isComplete() const { return m_playback.donePoints >= m_totalPoints; }

    /// Null before the first restart.
    const CutsimGrid* grid() const { return m_grid.get(); }
    double stockTop() const { return m_stockTop; }
    /// False, with `meshes` empty, without a grid or without the memory for them.
    bool tileMeshes(std::vector<tri_vec_ptr>& meshes);
    PlayedPolylines cutLines() { return m_playback.cutLines.snapshot(); }
    PlayedPolylines rapidLines() { return m_playback.rapidLines.snapshot(); }
    /// The same object for as long as the tool is the same.
    tri_vec_ptr toolMesh();
    /// Where the last simulated move ended.
    const Point& position() const { return m_position; }

    /// Cubic millimetres removed, by toolpath index.
    std::vector<double> volumes() const;
    /// The same, up to the last toolpath that has moves.
    std::vector<double> toolpathVolumes() const;

private:
    struct Playback {
        std::size_t actionIndex = 0;
        std::size_t pointIndex = 0;
        std::size_t donePoints = 0;
        std::optional<Point> last;
        bool lastWasCut = false;
        PlayedPath cutLines;
        PlayedPath rapidLines;
    };

    void resetPlayback();
    void playNextPoint();
    void setTool(const CutsimToolShape& shape);
    void cutMove(const Point& from, const Point& to, int toolpathIndex);
    void traceMove(const Point& from, const CutsimPoint& to);
    void applyCutters();

    std::unique_ptr<CutsimGrid> m_grid;
    double m_stockTop = 0.0;
    std::vector<CutsimAction> m_actions;
    std::size_t m_totalPoints = 0;
    Playback m_playback;
    CutsimToolShape m_tool;
    Point m_position;
    tri_vec_ptr m_cutterMesh;
    std::vector<CutsimGrid::Sweep> m_sweeps; ///< Gathered during a step, to be cut together.
    kr::ThreadPool m_workers;
};
