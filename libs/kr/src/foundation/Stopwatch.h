#pragma once

#include <chrono>

namespace kr {

/// The time since it was made, in whole microseconds, for the durations in log lines.
class Stopwatch {
public:
    double Seconds() const { return Microseconds() / 1e6; }
    double Milliseconds() const { return Microseconds() / 1e3; }

private:
    using Clock = std::chrono::steady_clock;

    double Microseconds() const
    {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
    }

    Clock::time_point start = Clock::now();
};

} // namespace kr
