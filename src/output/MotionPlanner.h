#pragma once

#include <array>
#include <cstddef>
#include <vector>

/// One value for each of the axes X, Y, Z and A.
using AxisValues = std::array<double, 4>;

/// What a machine can do, in millimetres and seconds. The defaults are those of the time estimate.
struct MotionPlannerSettings {
    AxisValues maxSpeed{5000.0 / 60.0, 5000.0 / 60.0, 50.0, 0.0};
    AxisValues maxAcceleration{500.0, 500.0, 500.0, 0.0};
    /// How many moves are planned together.
    std::size_t lookAhead = 15;
    /// How far a corner may be rounded in the mind of the planner, which decides the speed through it.
    double junctionDeviation = 0.02;
    double minCruiseSpeed = 0.1;
    double minJunctionSpeed = 0.1;
};

/// One planned move.
struct PlannerBlock {
    AxisValues direction{};
    double length = 0.0;
    double acceleration = 0.0;
    double cruiseSpeed = 0.0;
    double maxEntrySpeedSquared = 0.0;
    double entrySpeedSquared = 0.0;
};

/// Times moves as a controller would run them: with limits per axis, slowing for corners, and always able to stop
/// within the few moves that it has seen. It starts at rest at the origin.
class MotionPlanner {
public:
    explicit MotionPlanner(const MotionPlannerSettings& limits = {});

    /// `rate` is in millimetres per second. Both return whether the move was queued.
    bool AddFeedMove(double x, double y, double z, double a, double rate);
    bool AddRapidMove(double x, double y, double z, double a);
    /// Runs the queued moves to a stop.
    void Flush();
    /// The seconds taken by the moves that have left the queue.
    double TotalTime() const { return totalTime; }

private:
    bool addMove(const AxisValues& target, double rate);
    double maxJunctionSpeedSquared(const PlannerBlock& before, const PlannerBlock& after) const;
    void plan();
    void retireOldest();

    MotionPlannerSettings settings;
    AxisValues previousTarget{};
    std::vector<PlannerBlock> queue; ///< oldest first; the oldest block's entry speed is settled
    double totalTime = 0.0;
};
