#pragma once

#include "machining/COutput.h"
#include "simulation/CutsimAction.h"

#include <utility>

/// Records the moves that a post-processor would get, so that the simulation shows what the machine will do.
/// Moves before the first tool change have no cutter and are dropped.
class CutsimActionOutput final : public COutput {
public:
    explicit CutsimActionOutput(double stockTop);

    std::vector<CutsimAction> takeActions() { return std::exchange(m_actions, {}); }

    void Retract() override { RapidZ(m_stockTop + m_retractHeight); }
    void Plunge(double z) override { Linear({m_current.XY(), z}); }
    void Rapid(const Point& to) override { append(to, CutsimPoint::RapidFeed); }
    void RapidXY(const Point& to) override { Rapid({to.XY(), m_current.z}); }
    void RapidZ(double z) override { Rapid({m_current.XY(), z}); }
    void Linear(const Point& to) override { append(to, m_feed); }
    void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) override;

    void SetSpindleSpeed(int) override {}
    void SetPlungeRate(double) override {}
    void SetFeedRate(double rate) override { m_feed = rate; }
    void SetRetractHeight(double z) override { m_retractHeight = z; }
    double GetRetractHeight() const override { return m_retractHeight; }
    bool ToolChange(std::shared_ptr<CTool> tool) override;
    void SetOperationIndex(int index) override { m_operationIndex = index; }

private:
    void append(const Point& to, double feed);

    double m_stockTop;
    double m_retractHeight;
    Point m_current;
    double m_feed = 0.0;
    int m_operationIndex = 0;
    std::vector<CutsimAction> m_actions;
};
