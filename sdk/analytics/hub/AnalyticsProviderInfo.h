#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsGdprConsent.h"

namespace Zantry::Moxel::Internal::Analytics {

// What every provider is started with.
struct AnalyticsProviderInfo {
    // None when no consent record was given.
    std::optional<AnalyticsGdprConsent> Consent;
    bool IsChinaBuild = false;
    std::string FacebookAppId;
};

}  // namespace Zantry::Moxel::Internal::Analytics
