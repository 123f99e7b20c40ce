#pragma once

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Internal::Ads {

// The ads area's category ("AdsLogger.Main"); other areas log ad-related lines on it too.
class AdsLogger {
public:
    static Core::Diagnostics::LogContext& Context();
    static Core::Diagnostics::LogCategory& Main();
};

}  // namespace Zantry::Moxel::Internal::Ads
