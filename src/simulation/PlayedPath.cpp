/*
 * Grows a polyline point by point and hands out snapshots in which finished pieces are shared and
 * the open one is copied at most once between changes.
 */
#include "simulation/PlayedPath.h"

namespace {

constexpr int PointsPerPiece = 4096;

} // namespace

void PlayedPath::beginRun(const Point& start)
{
    closePiece();
    m_open.AddPoint(start);
}

void PlayedPath::extend(const Point& to)
{
    // Copies the last point before closePiece() empties m_open, so the next piece begins exactly
    // where this one ends.
    if (m_open.Size() >= PointsPerPiece)
        beginRun(Point(m_open.Last()));
    m_open.AddPoint(to);
    m_sharedOpen.reset();
}

PlayedPolylines PlayedPath::snapshot()
{
    PlayedPolylines pieces = m_finished;
    if (!m_open.IsEmpty())
        pieces.push_back(sharedOpenPiece());
    return pieces;
}

void PlayedPath::closePiece()
{
    if (!m_open.IsEmpty())
        m_finished.push_back(sharedOpenPiece());
    m_open.Clear();
    m_sharedOpen.reset();
}

const std::shared_ptr<const CPolyline>& PlayedPath::sharedOpenPiece()
{
    if (!m_sharedOpen)
        m_sharedOpen = std::make_shared<const CPolyline>(m_open);
    return m_sharedOpen;
}
