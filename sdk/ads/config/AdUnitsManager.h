#pragma once

#include <cstdint>
#include <memory>

namespace Zantry::Moxel::Internal::Ads {

struct AdsKeys;
struct AdUnitsRemoteConfigs;
class IAdsSettingsProvider;

// The MAX key record in use, fixed when the MAX factory builds its adapter.
class AdUnitsManager {
public:
    static std::shared_ptr<AdsKeys> adsKeys;

    // Takes the settings' record, copies the in-editor switches and the SDK key into it,
    // then chooses its ad units.
    static void Initialize(const IAdsSettingsProvider& settings, int32_t sessionCount,
                           const AdUnitsRemoteConfigs* remoteAdUnits);
    static bool InitializeAutomatedTestAdUnits(int32_t sessionCount);
};

}  // namespace Zantry::Moxel::Internal::Ads
