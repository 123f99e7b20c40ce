#pragma once

#include "sdk/core/diagnostics/LogCategory.h"

namespace Zantry::Moxel::Internal::Analytics {

// The log category of the worker-thread QEL path ("Main" of "RefactoredAnalyticsLogger").
// Safe from any thread.
class RefactoredAnalyticsLogger {
public:
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Internal::Analytics
