#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The core library's categories: "Core" on every channel, and "External" on the remote channel
// only, carrying engine errors captured from code outside the SDK.
class CoreLogger {
public:
    static LogContext& Context();
    static LogCategory& Core();
    static LogCategory& External();
};

}  // namespace Zantry::Moxel::Core::Diagnostics
