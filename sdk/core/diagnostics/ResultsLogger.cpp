/*
 * Serves one process-wide context and its category, both created on first use.
 */
#include "sdk/core/diagnostics/ResultsLogger.h"

namespace Zantry::Moxel::Core::Diagnostics {

LogContext& ResultsLogger::Context() {
    static const auto context = std::make_shared<LogContext>("ResultsLogger");
    return *context;
}

LogCategory& ResultsLogger::Core() {
    // The static shared pointer keeps the returned reference valid between calls.
    static const auto category =
        Context().GetOrCreateCategory("Core", LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
