#pragma once

#include <functional>
#include <map>
#include <memory>

#include "sdk/analytics/hub/AnalyticsProviderSlot.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/IAnalyticsProvider.h"

namespace Zantry::Moxel::Internal::Analytics {

// How the hub makes its providers: each provider module registers the factory of its slot
// (before the hub's first use, at load time), and the hub builds the registered ones in slot
// order when it starts. A slot with no factory is skipped, so the hub runs with none.
class AnalyticsProviderRegistry {
public:
    using Factory =
        std::function<std::shared_ptr<IAnalyticsProvider>(const AnalyticsSettings& settings)>;

    // Replaces the slot's factory.
    static void Register(AnalyticsProviderSlot slot, Factory factory);
    static void Unregister(AnalyticsProviderSlot slot);
    static std::map<AnalyticsProviderSlot, Factory> Factories();
    static void Clear();
};

}  // namespace Zantry::Moxel::Internal::Analytics
