/*
 * Stores two switches as integers in the player preferences. A setter writes 1 or 0 and a getter
 * accepts only 1, so a missing key, read as 0, and a stray 2 both give false.
 */
#include "sdk/ads/quav/mediation/QuavPreferences.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Ads {

// The setters leave saving to the store's own schedule.
bool QuavPreferences::IsTestAdsEnabled() {
    return Engine::PlayerPrefs::GetInt(TestAdsEnabledKey, 0) == 1;
}
void QuavPreferences::SetIsTestAdsEnabled(bool enabled) {
    Engine::PlayerPrefs::SetInt(TestAdsEnabledKey, enabled ? 1 : 0);
}
bool QuavPreferences::IsDebugModeEnabled() {
    return Engine::PlayerPrefs::GetInt(DebugModeEnabledKey, 0) == 1;
}
void QuavPreferences::SetIsDebugModeEnabled(bool enabled) {
    Engine::PlayerPrefs::SetInt(DebugModeEnabledKey, enabled ? 1 : 0);
}

}  // namespace Zantry::Moxel::Internal::Ads
