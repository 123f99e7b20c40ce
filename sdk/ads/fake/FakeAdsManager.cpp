/*
 * Decides whether fake ads run, from the play mode, the editor, the build kind and a stored
 * integer switch. SetEnabled writes that switch only in the situations where IsEnabled reads it.
 */
#include "sdk/ads/fake/FakeAdsManager.h"

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

namespace {
// An empty value means the compile-time flag decides, which differs from a pinned false.
std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}

// absentValue answers when the key was never written. With 0 the switch starts off, with 1 it
// starts on; a stored 2 is off either way.
bool StoredSwitchIsOn(int absentValue) {
    return Engine::PlayerPrefs::GetInt(FakeAdsManager::ENABLE_FAKE_ADS_KEY, absentValue) == 1;
}
}  // namespace

bool FakeAdsManager::IsDevelopmentBuild() {
    if (Pinned()) return *Pinned();
    return ZANTRY_DEVELOPMENT_BUILD != 0;
}

void FakeAdsManager::Internal::SetDevelopmentBuild(std::optional<bool> developmentBuild) {
    Pinned() = developmentBuild;
}

bool FakeAdsManager::IsEnabled() {
    if (!Engine::Application::isPlaying()) return StoredSwitchIsOn(0);
    // While playing in the editor the stored switch is ignored, so SetEnabled skips the write
    // there too.
    if (Engine::Application::isEditor()) return true;
    // A development build serves fake ads until a tester switches them off: there is no
    // other mediation to serve them.
    if (IsDevelopmentBuild()) return StoredSwitchIsOn(1);
    return false;
}

void FakeAdsManager::SetEnabled(bool isEnabled) {
    if (!Engine::Application::isPlaying()) {
        Store(isEnabled);
        return;
    }
    if (!Engine::Application::isEditor() && IsDevelopmentBuild()) Store(isEnabled);
}

void FakeAdsManager::Store(bool isEnabled) {
    Engine::PlayerPrefs::SetInt(ENABLE_FAKE_ADS_KEY, isEnabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
    // The value is read back, so the log shows what the store now holds.
    AdsLogger::Main().InfoTagFormat(TAG, "Fake ads enabled: {0}",
                                    {Engine::PlayerPrefs::GetInt(ENABLE_FAKE_ADS_KEY, 0)});
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
