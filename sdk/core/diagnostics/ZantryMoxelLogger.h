#pragma once

#include <memory>
#include <vector>

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Core {

// The SDK's own categories, each on every channel.
class ZantryMoxelLogger {
public:
    static Diagnostics::LogContext& Context();
    static Diagnostics::LogCategory& Main();
    static Diagnostics::LogCategory& Ads();
    static Diagnostics::LogCategory& Internal();
    static Diagnostics::LogCategory& SplashScreen();
    static Diagnostics::LogCategory& FontTracker();
    static Diagnostics::LogCategory& Debugger();
    static Diagnostics::LogCategory& IntegrationCheck();

    // A new list of the seven categories above, in that order.
    static std::vector<std::shared_ptr<Diagnostics::LogCategory>> GetLogCategories();
};

}  // namespace Zantry::Moxel::Core
