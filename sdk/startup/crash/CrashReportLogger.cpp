/*
 * Builds the log category once, on first use, and returns the same object afterwards; the static
 * context stays alive beside it.
 */
#include "sdk/startup/crash/CrashReportLogger.h"

#include <memory>

#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::CrashReport {

Core::Diagnostics::LogCategory& CrashReportLogger::Main() {
    static const auto context = std::make_shared<Core::Diagnostics::LogContext>("AnalyticsLogger");
    static const auto category =
        context->GetOrCreateCategory("Main", Core::Diagnostics::LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::CrashReport
