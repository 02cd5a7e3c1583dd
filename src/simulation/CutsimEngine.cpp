/*
 * Plays recorded cutter moves against a grid of stock cells, and yields meshes, volumes and
 * progress. restart builds the grid and setActions supplies the moves; both rewind the playback.
 * step then takes one point after another, turns moves into swept cutter shapes, and cuts the grid
 * with them in batches. Along the way it extends separate lines for cuts and rapids. Playback also
 * runs without a grid, but then the sweeps are thrown away.
 */
#include "simulation/CutsimEngine.h"

#include "simulation/CutterSegments.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

constexpr int DefaultStep = 100;
constexpr std::size_t SweepsPerBatch = 4096;
constexpr double CutTolerance = 0.005;
/// Stock thinner than this counts as cut through.
constexpr double ThroughCutMargin = 0.025;
constexpr double SmallestCell = 0.0245;
// Three halvings make a cell at most eight times as wide.
constexpr int MostHalvings = 3;
constexpr int FewestCells = 2;
constexpr int CutterMeshSegments = 100;

struct GridSize {
    int nx;
    int ny;
    double cell;
};

/// Square cells, about `cellBudget` of them unless they would be finer than is of any use.
GridSize gridSize(double width, double height, int cellBudget)
{
    // The longer side gets the square root of the budget in cells. For 200 by 100 and a budget of
    // 10000 the cell is 2, which makes 100 by 50 cells, half the budget.
    const double cell = std::max(width, height) / std::floor(std::sqrt(cellBudget));
    GridSize size{int(width / cell), int(height / cell), cell};
    // A stock narrower than one cell has a count of 0, by which the refinement would divide. It is
    // left alone here and raised to FewestCells at the end.
    if (std::min(size.nx, size.ny) > 0) {
        // In the example this is the root of 10000 / 5000, about 1.414, and the grid becomes 141
        // by 70 with cells of about 1.414.
        const double refinement = std::sqrt(cellBudget / (double(size.nx) * size.ny));
        size = {int(size.nx * refinement), int(size.ny * refinement), cell / refinement};
    }
    for (int halving = 0; halving < MostHalvings && size.cell <= SmallestCell; ++halving)
        size = {size.nx / 2, size.ny / 2, size.cell * 2.0};
    return {std::max(size.nx, FewestCells), std::max(size.ny, FewestCells), size.cell};
}

std::unique_ptr<cut_tool_pixel> sweptTip(const CutsimToolShape& tool, const Point& from, const Point& to)
{
    if (tool.type == CutsimToolShape::Type::Ball)
        return std::make_unique<ballmill_segment>(from, to, tool.radius);
    if (tool.type == CutsimToolShape::Type::CornerRadius)
        return std::make_unique<bullmill_segment>(from, to, tool.radius, tool.radius2);
    // Any other type gets a flat end; cutMove adds the flank of a tapered tool as a sweep of its
    // own.
    return std::make_unique<endmill_segment>(from, to, tool.radius);
}

std::unique_ptr<cut_tool_pixel> sweptFlank(const CutsimToolShape& tool, const Point& from, const Point& to)
{
    return std::make_unique<taper_segment>(from, to, tool.taperBottomRadius, tool.taperTopRadius, tool.taperStart,
                                           tool.taperHeight);
}

} // namespace

bool CutsimEngine::restart(const Point& stockMin, const Point& stockMax, int cellBudget)
{
    // Playback and grid go before the check, so a refused stock leaves no old grid behind. The
    // actions stay and can be played again.
    resetPlayback();
    m_grid.reset();
    const Point stock = stockMax - stockMin;
    if (!stock.IsFinite() || stock.x <= 0.0 || stock.y <= 0.0 || cellBudget < 1)
        return false;
    const GridSize size = gridSize(stock.x, stock.y, cellBudget);
    createGrid(size.nx, size.ny, size.cell, stockMax.z, stockMin.z, stockMin.XY(), CutTolerance);
    return true;
}

void CutsimEngine::createGrid(int nx, int ny, double cell, double stockTop, double stockBottom, const Point2d& origin,
                              double tolerance)
{
    // Freeing the old grid first avoids holding two grids in memory at once.
    m_grid.reset();
    m_grid = std::make_unique<CutsimGrid>(nx, ny, cell, stockTop, stockBottom, origin, tolerance);
    m_stockTop = stockTop;
}

void CutsimEngine::setActions(std::vector<CutsimAction> actions)
{
    m_actions = std::move(actions);
    m_totalPoints = 0;
    for (const CutsimAction& action : m_actions)
        m_totalPoints += action.points.size();
    // This rewinds the moves but not the stock: cuts already in the grid stay until restart or
    // createGrid.
    resetPlayback();
}

void CutsimEngine::resetPlayback()
{
    m_playback = {};
    m_sweeps.clear();
    m_cutterMesh.reset();
}

// Plays `count` points, or DefaultStep when count is not positive. A call after the end returns
// false, so true marks the call that finished the playback.
bool CutsimEngine::step(int count)
{
    if (isComplete())
        return false;
    for (int left = count > 0 ? count : DefaultStep; left > 0 && !isComplete(); --left) {
        playNextPoint();
        // A tapered tool adds two sweeps for one move, so the size can jump from 4095 to 4097 and
        // must not be tested for equality.
        if (m_sweeps.size() >= SweepsPerBatch)
            applyCutters();
    }
    // Applies the unfinished batch, so the grid matches the points played when step returns.
    applyCutters();
    return isComplete();
}

double CutsimEngine::progress() const
{
    return m_totalPoints == 0 ? 0.0 : double(m_playback.donePoints) / double(m_totalPoints);
}

// Must not be called once playback is complete: the search for the next point has no check for the
// end of the actions.
void CutsimEngine::playNextPoint()
{
    // A loop, because an action may have no points at all.
    while (m_playback.pointIndex >= m_actions[m_playback.actionIndex].points.size()) {
        ++m_playback.actionIndex;
        m_playback.pointIndex = 0;
    }
    const CutsimAction& action = m_actions[m_playback.actionIndex];
    if (m_playback.pointIndex == 0)
        setTool(action.shape);
    const CutsimPoint& point = action.points[m_playback.pointIndex++];
    ++m_playback.donePoints;

    // The very first point has no start and only sets one, so three points make two moves. The
    // last position outlives a tool change: the next action's first move starts there, with the
    // new tool.
    if (const std::optional<Point> from = std::exchange(m_playback.last, point.position())) {
        // A rapid that reaches the stock cuts too: that is how a collision shows.
        if (point.isCutting() || from->z <= m_stockTop || point.z <= m_stockTop)
            cutMove(*from, point.position(), int(action.toolpathIndex));
        traceMove(*from, point);
    }
}

void CutsimEngine::setTool(const CutsimToolShape& shape)
{
    // The mesh is costly to keep remaking, so it survives a change to an equal shape.
    if (shape != m_tool)
        m_cutterMesh.reset();
    m_tool = shape;
}

void CutsimEngine::cutMove(const Point& from, const Point& to, int toolpathIndex)
{
    m_position = to;
    m_sweeps.push_back({sweptTip(m_tool, from, to), toolpathIndex});
    if (m_tool.isTapered())
        m_sweeps.push_back({sweptFlank(m_tool, from, to), toolpathIndex});
}

void CutsimEngine::traceMove(const Point& from, const CutsimPoint& to)
{
    PlayedPath& path = to.isCutting() ? m_playback.cutLines : m_playback.rapidLines;
    // When cutting turns to rapid or back, the other path starts a new run at the point where the
    // last move ended. This keeps a gap between runs of one kind from being drawn as a line.
    if (std::exchange(m_playback.lastWasCut, to.isCutting()) != to.isCutting())
        path.beginRun(from);
    path.extend(to.position());
}

void CutsimEngine::applyCutters()
{
    if (m_grid)
        m_grid->cut(m_sweeps, m_workers);
    m_sweeps.clear();
}

bool CutsimEngine::tileMeshes(std::vector<tri_vec_ptr>& meshes)
{
    meshes.clear();
    if (!m_grid)
        return false;
    try {
        meshes = m_grid->tileMeshes(ThroughCutMargin, m_workers);
    } catch (const std::bad_alloc&) {
        // The list was emptied above and the assignment did not happen, so the caller gets no
        // meshes with the false.
        return false;
    }
    return true;
}

tri_vec_ptr CutsimEngine::toolMesh()
{
    if (!m_cutterMesh)
        m_cutterMesh = makeCutterMesh(m_tool, CutterMeshSegments);
    return m_cutterMesh;
}

std::vector<double> CutsimEngine::volumes() const
{
    return m_grid ? m_grid->volumes() : std::vector<double>();
}

// Cuts the grid's list off after the highest toolpath index in the actions: with indices up to 2,
// the first three values remain. The list is never lengthened, so without a grid it is empty.
std::vector<double> CutsimEngine::toolpathVolumes() const
{
    std::size_t lastIndex = 0;
    for (const CutsimAction& action : m_actions)
        lastIndex = std::max<std::size_t>(lastIndex, action.toolpathIndex);
    std::vector<double> result = volumes();
    result.resize(std::min(result.size(), lastIndex + 1));
    return result;
}
