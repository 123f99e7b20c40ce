#include "sdk/debugger/pages/AdsDebugManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/contract/Extensions.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::DebugScreen {

using Tools::AccessButton::AccessProcess;

namespace {
struct State {
    bool initialized = false;
    bool interstitial = false;
    bool rewarded = false;
};
State& S() {
    static auto* state = new State();
    return *state;
}
const int kOwner = 0;

void Store(const char* key, bool flag) {
    Engine::PlayerPrefs::SetInt(key, flag ? 1 : 0);
    Engine::PlayerPrefs::Save();
}
}  // namespace

void AdsDebugManager::Initialize() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    s.interstitial =
        Engine::PlayerPrefs::GetInt(SHOW_INTERSTITIAL_AD_BADGE_KEY, DEFAULT_ENABLED_VALUE) == 1;
    s.rewarded =
        Engine::PlayerPrefs::GetInt(SHOW_REWARDED_VIDEO_AD_BADGE_KEY, DEFAULT_ENABLED_VALUE) == 1;
    auto both = [](bool flag) {
        SetInterstitialAdStateBadgeEnabled(flag);
        SetRewardedVideoAdStateBadgeEnabled(flag);
    };
    AccessProcess::InstantiateAccessButton().Add(
        Engine::Delegate<void()>::Keyed(&kOwner, [both] { both(true); }));
    AccessProcess::DisposeAccessButton().Add(
        Engine::Delegate<void()>::Keyed(&kOwner, [both] { both(false); }));
}

bool AdsDebugManager::IsInterstitialAdStateBadgeEnabled() {
    Initialize();
    return S().interstitial;
}
void AdsDebugManager::SetInterstitialAdStateBadgeEnabled(bool flag) {
    Initialize();
    S().interstitial = flag;
    Store(SHOW_INTERSTITIAL_AD_BADGE_KEY, flag);
    interstitialAdStateBadgeChanged().Invoke();
}
bool AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled() {
    Initialize();
    return S().rewarded;
}
void AdsDebugManager::SetRewardedVideoAdStateBadgeEnabled(bool flag) {
    Initialize();
    S().rewarded = flag;
    Store(SHOW_REWARDED_VIDEO_AD_BADGE_KEY, flag);
    rewardedVideoAdStateBadgeChanged().Invoke();
}

Engine::Event<>& AdsDebugManager::interstitialAdStateBadgeChanged() {
    static auto* event = new Engine::Event<>();
    return *event;
}
Engine::Event<>& AdsDebugManager::rewardedVideoAdStateBadgeChanged() {
    static auto* event = new Engine::Event<>();
    return *event;
}

void AdsDebugManager::Reset() {
    if (S().initialized) {
        const auto key = Engine::Delegate<void()>::Keyed(&kOwner, [] {});
        AccessProcess::InstantiateAccessButton().Remove(key);
        AccessProcess::DisposeAccessButton().Remove(key);
    }
    S() = State();
}

// ---- Badges ------------------------------------------------------------------------------

void DebugAdStateBadge::Start() {
    Apply();
    Changed().Add(Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this),
                                                  [this] { Apply(); }));
    subscribed_ = true;
}

void DebugAdStateBadge::OnEnable() {
    _refreshCoroutine = StartCoroutine(Refresh());
}

void DebugAdStateBadge::OnDestroy() {
    if (subscribed_)
        Changed().Remove(
            Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), [] {}));
}

void DebugAdStateBadge::Apply() {
    if (badgeObject) badgeObject->SetActive(IsEnabled());
}

Engine::Routine DebugAdStateBadge::Refresh() {
    while (true) {
        if (stateObject) stateObject->color = StateColor();
        co_await Engine::WaitForSecondsRealtime(RefreshInterval);
    }
}

bool DebugInterstitialAdStateBadge::IsEnabled() const {
    return AdsDebugManager::IsInterstitialAdStateBadgeEnabled();
}
Engine::Color DebugInterstitialAdStateBadge::StateColor() const {
    using Ads::AdLoadingState;
    return Ads::Extensions::ToColor(ZantryMoxel::IsInterstitialAvailable()
                                        ? AdLoadingState::Loaded
                                        : Ads::ZantryAds::Interstitial::GetState());
}
Engine::Event<>& DebugInterstitialAdStateBadge::Changed() const {
    return AdsDebugManager::interstitialAdStateBadgeChanged();
}

bool DebugRewardedVideoAdStateBadge::IsEnabled() const {
    return AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled();
}
Engine::Color DebugRewardedVideoAdStateBadge::StateColor() const {
    using Ads::AdLoadingState;
    return Ads::Extensions::ToColor(ZantryMoxel::IsRewardedVideoAvailable()
                                        ? AdLoadingState::Loaded
                                        : Ads::ZantryAds::RewardedVideo::GetState());
}
Engine::Event<>& DebugRewardedVideoAdStateBadge::Changed() const {
    return AdsDebugManager::rewardedVideoAdStateBadgeChanged();
}

}  // namespace Zantry::Moxel::Internal::DebugScreen
