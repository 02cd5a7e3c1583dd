/*
 * Edits the path's last node as the pointer moves, then pins it when a point is placed. Each
 * placement first tests for closing, and only an open path gets a new band.
 */
#include "commands/design/create/PathSketch.h"

namespace {

constexpr double ClosingTolerance = 0.001;

} // namespace

path PathSketch::withoutRubberBand() const
{
    path placed = m_path;
    // Drops the band from a copy, then smooths again because the last point has lost a neighbour.
    placed.removeLast();
    if (!isPolyline())
        placed.smoothAll();
    return placed;
}

void PathSketch::follow(const Point2d& pointer)
{
    path::node& band = m_path.last();
    // Moves the handle along with the end, keeping its offset.
    band.control2 = pointer + (band.control2 - band.end);
    band.end = pointer;
    tidyHandles();
}

void PathSketch::addCorner(const Point2d& point)
{
    if (m_path.isEmpty())
        m_path.moveTo(point);
    else if (closeAt(point))
        return;
    m_path.straightCubicTo(point);
}

void PathSketch::beginSmoothPoint(const Point2d& point)
{
    if (m_path.isEmpty())
        m_path.moveTo(point);
    else
        closeAt(point);
}

void PathSketch::pullHandles(const Point2d& pointer)
{
    // Mirrors the pointer through the point: end (10, 0) and pointer (12, 1) give (8, -1).
    m_path.setControlPoint(m_path.drawingNodeCount() - 1, m_path.endPoint() * 2.0 - pointer, path::Handle::Second);
    if (m_path.isClosed())
        m_path.setControlPoint(1, pointer, path::Handle::First);
}

void PathSketch::endSmoothPoint(const Point2d& pointer)
{
    m_path.smoothCurveTo(pointer);
}

/// Pins the rubber band to the point, and closes the path if that is where it began.
bool PathSketch::closeAt(const Point2d& point)
{
    m_path.last().end = point;
    m_path.last().control2 = point;
    if (!m_path.closeIfEndsMeet(ClosingTolerance))
        return false;
    m_path.mirrorClosingHandle();
    tidyHandles();
    return true;
}

void PathSketch::tidyHandles()
{
    m_path.updateSmooth();
    if (!isPolyline())
        m_path.smoothAll();
}
