#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"

#include <memory>

#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal::Analytics {

Core::Diagnostics::LogCategory& RefactoredAnalyticsLogger::Main() {
    // Process-lifetime: the worker may still log while statics are destroyed.
    static auto* context = new std::shared_ptr<Core::Diagnostics::LogContext>(
        std::make_shared<Core::Diagnostics::LogContext>("RefactoredAnalyticsLogger"));
    static auto* category = new auto((*context)->GetOrCreateCategory("Main")->Reference());
    return **category;
}

}  // namespace Zantry::Moxel::Internal::Analytics
