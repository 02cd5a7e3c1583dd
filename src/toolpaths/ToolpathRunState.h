#pragma once

#include "toolpaths/ToolpathResult.h"

#include <cstdint>
#include <memory>

/// How the calculation of one toolpath stands.
struct ToolpathRunState {
    /// The last result that was accepted. It stays until the next one arrives.
    ToolpathResultPtr result;
    double machineTime = 0.0; ///< of that result, in minutes
    /// Names the latest run, which alone may deliver a result. No two runs of a manager share a number.
    std::uint64_t runId = 0;
    /// The latest run was started for the toolpath as it stands, and has not been abandoned.
    bool current = false;
    /// The latest run has not reported back yet.
    bool running = false;
    /// Of the settings and inputs of the latest run.
    std::uint64_t fingerprint = 0;
    /// Null unless running.
    std::shared_ptr<kr::progress> progress;
};
