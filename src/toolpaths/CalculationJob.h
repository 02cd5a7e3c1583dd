#pragma once

#include "toolpaths/IToolpath.h"
#include "toolpaths/ToolpathInputs.h"
#include "toolpaths/ToolpathResult.h"

/// One run of one toolpath: everything that its worker may touch.
struct CalculationJob {
    ToolpathPtr toolpath;
    ToolpathInputs inputs;
    std::shared_ptr<kr::progress> progress;
    std::uint64_t runId = 0;
};

struct CalculationOutcome {
    /// Null when the kind gave up without a result.
    ToolpathResultPtr result;
    double machineTime = 0.0; ///< minutes
};

/// Calculates the toolpath and estimates its machining time. Whatever is thrown becomes a failed result.
CalculationOutcome runCalculationJob(const CalculationJob& job);

/// The result of a calculation that ran out of memory. It is made before any does, so handing it out allocates nothing.
const ToolpathResultPtr& notEnoughMemory() noexcept;
