#pragma once

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"

#include <fmt/format.h>

/// Logs how long a stage of the native writer took.
inline void logSaveStage(std::string_view stage, const kr::Stopwatch& since)
{
    kr::LogInfo(fmt::format("VLD_SaveV2 {} completed in {:03f} seconds", stage, since.Seconds()));
}
