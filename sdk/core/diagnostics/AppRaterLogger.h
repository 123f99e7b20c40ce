#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The categories of the app rater.
class AppRaterLogger {
public:
    static LogContext& Context();
    static LogCategory& Main();
};

}  // namespace Zantry::Moxel::Core::Diagnostics
