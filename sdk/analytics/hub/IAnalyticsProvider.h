#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsProviderInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// One analytics destination. It subscribes to the hub's events it forwards; the hub tells
// it the mediation and starts it with the consent.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Instantiate(const std::string& mediation) = 0;
    virtual void Initialize(const AnalyticsProviderInfo& info) = 0;
    virtual void UpdateMediation(const std::string& mediation) = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
