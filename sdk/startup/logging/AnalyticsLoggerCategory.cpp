/*
 * Builds the category on the first call and returns that same object afterwards; function-local
 * statics make the first use thread-safe, and the context is created before its category.
 */
#include "sdk/startup/logging/AnalyticsLoggerCategory.h"

#include <memory>

#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal {

Core::Diagnostics::LogCategory& AnalyticsLoggerCategory::Main() {
    static const auto context = std::make_shared<Core::Diagnostics::LogContext>("AnalyticsLogger");
    static const auto category =
        context->GetOrCreateCategory("Main", Core::Diagnostics::LogChannelType::All)->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Internal
