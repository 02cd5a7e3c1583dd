/*
 * Estimates running time by looking ahead over a short queue of straight moves. addMove() turns a
 * target into a block with the limits along its direction and caps the speed at the corner before
 * it. When the queue is full, retireOldest() lets plan() settle the speed at which the oldest
 * block ends, adds that block's duration to the total and drops it. The total lacks the queued
 * moves until Flush() has run them out. Speeds are kept squared because, under constant
 * acceleration, the square changes linearly with distance.
 */
#include "output/MotionPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double Negligible = 1e-9;
constexpr double Unlimited = std::numeric_limits<double>::infinity();
constexpr double SmallestAxisLimit = 0.01;
/// Beyond this cosine two moves count as going straight on, or as reversing.
constexpr double NearlyParallel = 0.95;

double square(double value)
{
    return value * value;
}

double dot(const AxisValues& a, const AxisValues& b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

struct Step {
    AxisValues direction;
    double length;
};

// A step no longer than Negligible keeps its raw difference as direction, so callers must check
// the length before they rely on a unit vector.
Step stepBetween(const AxisValues& from, const AxisValues& to)
{
    AxisValues delta;
    std::ranges::transform(to, from, delta.begin(), std::minus());
    const double length = std::sqrt(dot(delta, delta));
    if (length > Negligible) {
        for (double& component : delta)
            component /= length;
    }
    return {delta, length};
}

/// The most that `direction` allows without any one axis passing its own limit.
double limitAlong(const AxisValues& direction, const AxisValues& axisLimits)
{
    // The axis that reaches its limit first decides: along (0.6, 0.8, 0, 0) with 500 on X and Y,
    // the result is min(833.3, 625) = 625. Axes that take no part do not count.
    double limit = Unlimited;
    for (std::size_t axis = 0; axis < direction.size(); ++axis) {
        const double share = std::abs(direction[axis]);
        if (share > Negligible)
            limit = std::min(limit, axisLimits[axis] / share);
    }
    return limit;
}

/// By how much the square of the speed can change within the block.
double speedSquaredRange(const PlannerBlock& block)
{
    return 2.0 * block.acceleration * block.length;
}

double duration(const PlannerBlock& block, double exitSpeedSquared)
{
    const double entry = std::sqrt(block.entrySpeedSquared);
    const double exit = std::sqrt(exitSpeedSquared);
    const double top = std::max({entry, exit, block.cruiseSpeed});
    const auto distanceToTop = [&](double from) { return (square(top) - square(from)) / (2.0 * block.acceleration); };
    const auto rampTimes = [&](double peak) {
        return (std::max(0.0, peak - entry) + std::max(0.0, peak - exit)) / block.acceleration;
    };

    // From rest to rest over 10 mm at 500 mm/s² and a cruise of 50 mm/s, each ramp takes 2.5 mm
    // and 5 mm remain: 0.2 s of ramps and 0.1 s of cruise.
    const double cruiseLength = block.length - distanceToTop(entry) - distanceToTop(exit);
    if (cruiseLength >= -Negligible)
        return rampTimes(top) + std::max(0.0, cruiseLength) / top;
    // Too short to reach the top speed, so the ramps meet at a lower peak. With 2 mm in the
    // example above, the peak is sqrt(2000 / 2) = 31.6 mm/s and the time 0.126 s.
    return rampTimes(std::sqrt((block.entrySpeedSquared + exitSpeedSquared + speedSquaredRange(block)) / 2.0));
}

MotionPlannerSettings clamped(MotionPlannerSettings settings)
{
    // A limit of zero, as A has by default, would leave a move along that axis without
    // acceleration, and duration() would divide by zero.
    for (AxisValues* limits : {&settings.maxSpeed, &settings.maxAcceleration}) {
        for (double& limit : *limits)
            limit = std::max(limit, SmallestAxisLimit);
    }
    // With a look-ahead of 0, addMove() would retire a block from an empty queue.
    settings.lookAhead = std::max<std::size_t>(settings.lookAhead, 1);
    for (double* value : {&settings.junctionDeviation, &settings.minCruiseSpeed, &settings.minJunctionSpeed})
        *value = std::max(*value, 0.0);
    return settings;
}

} // namespace

MotionPlanner::MotionPlanner(const MotionPlannerSettings& limits) : settings(clamped(limits)) {}

bool MotionPlanner::AddFeedMove(double x, double y, double z, double a, double rate)
{
    return rate > 0.0 && addMove({x, y, z, a}, rate);
}

bool MotionPlanner::AddRapidMove(double x, double y, double z, double a)
{
    return addMove({x, y, z, a}, Unlimited);
}

void MotionPlanner::Flush()
{
    while (!queue.empty())
        retireOldest();
}

bool MotionPlanner::addMove(const AxisValues& target, double rate)
{
    const auto [direction, length] = stepBetween(previousTarget, target);
    previousTarget = target;
    // Written as a negation so that a NaN length is refused too.
    if (!(length > Negligible))
        return false;

    const double nominalSpeed = std::min(rate, limitAlong(direction, settings.maxSpeed));
    PlannerBlock block{.direction = direction,
                       .length = length,
                       .acceleration = limitAlong(direction, settings.maxAcceleration),
                       .cruiseSpeed = std::max(nominalSpeed, settings.minCruiseSpeed)};

    if (queue.size() == settings.lookAhead)
        retireOldest();
    // Without a block before it, a move keeps its entry speed of zero and starts from rest. With a
    // look-ahead of 1 that holds for every move.
    if (!queue.empty()) {
        const double slowerCruise = std::min(queue.back().cruiseSpeed, block.cruiseSpeed);
        block.maxEntrySpeedSquared = std::min(square(slowerCruise), maxJunctionSpeedSquared(queue.back(), block));
    }
    queue.push_back(block);
    return true;
}

/// The speed on an arc that touches both moves and passes the corner at the junction deviation.
double MotionPlanner::maxJunctionSpeedSquared(const PlannerBlock& before, const PlannerBlock& after) const
{
    constexpr double SmallestDivisor = 1e-6;

    // The sign is turned round: -1 is straight on, 0 a right angle and 1 a reversal.
    const double cornerCosine = -dot(before.direction, after.direction);
    const double slowest = square(settings.minJunctionSpeed);
    if (cornerCosine < -NearlyParallel)
        return Unlimited;
    if (cornerCosine > NearlyParallel)
        return slowest;

    const Step turn = stepBetween(before.direction, after.direction);
    const double acceleration = limitAlong(turn.direction, settings.maxAcceleration);
    const double halfSine = std::sqrt((1.0 - cornerCosine) / 2.0);
    // For a right angle in XY with the default limits, halfSine is 0.707, the radius 0.0483 mm and
    // the acceleration 707 mm/s². The squared speed is then 34.1, which is 5.8 mm/s.
    const double radius = settings.junctionDeviation * halfSine / std::max(1.0 - halfSine, SmallestDivisor);
    return std::max(acceleration * radius, slowest);
}

/// Settles the speed at which the oldest block is left: one that it can reach, and from which the machine can still
/// take every queued corner and stop at the end. Later speeds may rise with moves to come, so they are not kept.
void MotionPlanner::plan()
{
    if (queue.size() < 2)
        return;
    // Walks back from a stop after the last block: each entry speed is one from which the block
    // can still brake to the next, capped by its corner. Two blocks of 1 mm at 500 mm/s² allow
    // squares of 1000 for the last and 2000 for the one before. The oldest block is left out, as
    // its entry is already settled.
    double speedSquared = 0.0;
    for (std::size_t i = queue.size() - 1; i >= 1; --i)
        speedSquared = std::min(queue[i].maxEntrySpeedSquared, speedSquared + speedSquaredRange(queue[i]));
    queue[1].entrySpeedSquared = std::min(speedSquared, queue[0].entrySpeedSquared + speedSquaredRange(queue[0]));
}

void MotionPlanner::retireOldest()
{
    plan();
    totalTime += duration(queue.front(), queue.size() > 1 ? queue[1].entrySpeedSquared : 0.0);
    queue.erase(queue.begin());
}
