#include "output/CCalcTimeOutput.h"

#include "foundation/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr double SecondsPerMinute = 60.0;

} // namespace

double CCalcTimeOutput::GetFeedTime()
{
    planner.Flush();
    const double minutes = planner.TotalTime() / SecondsPerMinute;
    kr::LogInfo(fmt::format("CCalcTimeOutput::GetFeedTime Planner {} Simple {}", minutes, simpleTime));
    return minutes;
}

void CCalcTimeOutput::Retract()
{
    constexpr float SlowestRetract = 1.0f;
    const float rate = std::max(SlowestRetract, static_cast<float>(feedRate / SecondsPerMinute));
    feed(Point(position.XY(), retractHeight), feedRate, rate);
}

void CCalcTimeOutput::Plunge(double z)
{
    feed(Point(position.XY(), z), plungeRate, plungeRate / SecondsPerMinute);
}

void CCalcTimeOutput::Linear(const Point& to)
{
    feed(to, feedRate, feedRate / SecondsPerMinute);
}

void CCalcTimeOutput::ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise)
{
    LinearizeArcXY(*this, centre, start, end, counterClockwise);
}

void CCalcTimeOutput::Rapid(const Point& to)
{
    if (placed)
        planner.AddRapidMove(to.x, to.y, to.z, 0.0);
    position = to;
    placed = true;
}

void CCalcTimeOutput::feed(const Point& to, double ratePerMinute, double plannedRatePerSecond)
{
    if (placed) {
        if (ratePerMinute > 0.0)
            simpleTime += position.Distance(to) / ratePerMinute;
        planner.AddFeedMove(to.x, to.y, to.z, 0.0, plannedRatePerSecond);
    }
    position = to;
    placed = true;
}
