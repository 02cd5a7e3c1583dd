/*
 * Turns machine moves into lists of points, one list for each tool change, which takeActions hands
 * over.
 */
#include "simulation/CutsimActionOutput.h"

// Retract adds this height to the stock top: with a top of 10 the height starts at 20, and Retract
// goes to 30.
CutsimActionOutput::CutsimActionOutput(double stockTop)
    : m_stockTop(stockTop), m_retractHeight(2.0 * stockTop), m_current(0.0, 0.0, stockTop)
{
}

void CutsimActionOutput::ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise)
{
    LinearizeArcXY(*this, centre, start, end, counterClockwise);
}

bool CutsimActionOutput::ToolChange(std::shared_ptr<CTool> tool)
{
    m_actions.push_back({static_cast<unsigned int>(m_operationIndex), CutsimToolShape::fromTool(*tool), {}});
    return true;
}

// The position is kept even when the point is dropped, since Plunge, RapidXY and RapidZ take their
// missing coordinates from it.
void CutsimActionOutput::append(const Point& to, double feed)
{
    m_current = to;
    if (!m_actions.empty())
        m_actions.back().points.push_back({float(to.x), float(to.y), float(to.z), float(feed)});
}
