#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The categories of the results library.
class ResultsLogger {
public:
    static LogContext& Context();
    static LogCategory& Core();
};

}  // namespace Zantry::Moxel::Core::Diagnostics
