#pragma once

#include "machining/COutput.h"
#include "output/MotionPlanner.h"

/// An output that writes nothing, and estimates how long a machine needs for the moves that it receives.
class CCalcTimeOutput : public COutput {
public:
    /// The machining time in minutes, rapids included. Ask once, after the last move.
    double GetFeedTime();

    void Retract() override;
    void Plunge(double z) override;
    void Rapid(const Point& to) override;
    void RapidXY(const Point& to) override { Rapid(to); }
    void RapidZ(double z) override { Rapid(Point(position.XY(), z)); }
    void Linear(const Point& to) override;
    void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) override;

    void SetSpindleSpeed(int) override {}
    void SetPlungeRate(double rate) override { plungeRate = rate; }
    void SetFeedRate(double rate) override { feedRate = rate; }
    void SetRetractHeight(double z) override { retractHeight = z; }
    double GetRetractHeight() const override { return retractHeight; }

    using COutput::Comment;
    bool Comment(const char*) override { return true; }

private:
    void feed(const Point& to, double ratePerMinute, double plannedRatePerSecond);

    MotionPlanner planner;
    double retractHeight = 0.0;
    double feedRate = 0.0;
    double plungeRate = 0.0;
    Point position;
    bool placed = false;     ///< the first move only tells where the cutter is
    double simpleTime = 0.0; ///< distance over rate, in minutes
};
