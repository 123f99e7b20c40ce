#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal::Attribution {

// The log of campaign attribution: context "AttributionLogger", category "Main".
class AttributionLogger {
public:
    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Internal::Attribution
