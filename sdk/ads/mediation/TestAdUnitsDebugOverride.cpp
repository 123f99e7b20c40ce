/*
 * Stores the test ad unit switch in PlayerPrefs and lets it take effect in debug builds. Set
 * writes in either build; the gate is applied on reading.
 */
#include "sdk/ads/mediation/TestAdUnitsDebugOverride.h"

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/mediation/AdsBuildKind.h"

namespace Zantry::Moxel::Internal::Ads {

bool TestAdUnitsDebugOverride::IsAllowed() {
    return AdsBuildKind::IsDebugBuild();
}

bool TestAdUnitsDebugOverride::GetStored() {
    // Values other than 1 count as off, and so does a missing key.
    return Engine::PlayerPrefs::GetInt(Key, 0) == 1;
}

bool TestAdUnitsDebugOverride::IsEnabled() {
    return IsAllowed() && GetStored();
}

bool TestAdUnitsDebugOverride::IsHonoured(bool isDebugBuild) {
    // The caller supplies the build kind here, so AdsBuildKind and its pin are not consulted.
    return isDebugBuild && GetStored();
}

void TestAdUnitsDebugOverride::Set(bool enabled) {
    if (enabled)
        Engine::PlayerPrefs::SetInt(Key, 1);
    else
        Engine::PlayerPrefs::DeleteKey(Key);
    Engine::PlayerPrefs::Save();
    AdsLogger::Main().InfoTag(
        TAG, std::string("Test ad units ") + (enabled ? "enabled" : "disabled") + ".");
}

}  // namespace Zantry::Moxel::Internal::Ads
