/*
 * Runs one toolpath calculation and turns every way it can end into an outcome. The normal path
 * calculates, then estimates the machine time from the finished result. Exceptions are caught at
 * two levels: the inner one can name the toolpath in its report, and the outer one covers a
 * failure to fetch the name or to build that report.
 */
#include "toolpaths/CalculationJob.h"

#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/ThreadName.h"
#include "foundation/progress.h"

#include <fmt/format.h>

#include <new>

namespace {

const ToolpathResultPtr NotEnoughMemory = ToolpathResult::failure("Not enough memory to calculate toolpath");

CalculationOutcome calculateAndEstimate(const CalculationJob& job, const std::string& name)
{
    const kr::Stopwatch calculation;
    const ToolpathResultPtr result = job.toolpath->calculate(job.inputs, job.progress);
    // Without a result, or after a cancellation, the estimate is skipped and the machine time
    // stays 0.
    if (!result || job.progress->Killed())
        return {result};
    // Read before the estimate starts, so that the two times in the log do not overlap.
    const double calculationSeconds = calculation.Seconds();

    const kr::Stopwatch estimate;
    const double minutes = result->estimateMachineTime(job.inputs.retractHeight);
    kr::LogInfo(fmt::format("ToolpathManager - {}: calculated in {:.3f} s ({} moves, {} render outlines), "
                            "machine time estimated in {:.3f} s",
                            name, calculationSeconds, result->moves.size(), result->renderContours.size(),
                            estimate.Seconds()));
    return {result, minutes};
}

} // namespace

const ToolpathResultPtr& notEnoughMemory() noexcept
{
    return NotEnoughMemory;
}

CalculationOutcome runCalculationJob(const CalculationJob& job)
{
    try {
        const std::string name = job.toolpath->name().toStdString();
        const kr::thread_name_scope threadName(name);
        try {
            return calculateAndEstimate(job, name);
        } catch (const std::bad_alloc&) {
            kr::LogError(fmt::format("ToolpathManager - {} failed allocation", name));
            // Handled apart from other exceptions, because a failure text made here would need
            // memory again. This only shares the result made beforehand.
            return {NotEnoughMemory};
        } catch (...) {
            const std::string reason = kr::CurrentExceptionText().value_or("unknown error");
            kr::LogError(fmt::format("ToolpathManager - {} failed: {}", name, reason));
            return {ToolpathResult::failure("Could not calculate toolpath: " + reason)};
        }
    } catch (...) {
        // Even the report of the failure ran out of memory.
        kr::LogCurrentException("ToolpathManager - a calculation failed");
        return {NotEnoughMemory};
    }
}
