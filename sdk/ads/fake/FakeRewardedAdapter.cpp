/*
 * Connects the fake mediation's rewarded events to the hooks of the rewarded format. Load and show
 * requests go out through the shared _fakeAds; their outcome comes back through the callbacks that
 * CreateAd subscribes and DestroyAd removes. Without _fakeAds nothing is subscribed, loads do
 * nothing and shows return false.
 */
#include "sdk/ads/fake/FakeRewardedAdapter.h"

#include "sdk/ads/fake/FakeMediationAdapter.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

namespace {
ZantryAdInfo Info() {
    return FakeMediationAdapter::BuildFakeAdInfo(FakeRewardedAdapter::REWARDED_AD_REVENUE);
}
}  // namespace

FakeRewardedAdapter::FakeRewardedAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds)
    : RewardedVideo(AdLoaderType::Simple), _fakeAds(std::move(fakeAds)) {}

FakeRewardedAdapter::~FakeRewardedAdapter() {
    // The subscribed lambdas hold a raw this, so they must leave the event lists before the object
    // goes.
    FakeRewardedAdapter::DestroyAd();
}

void FakeRewardedAdapter::CreateAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    callbacks.OnRewardedAdLoadedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnLoadSuccess(Info()); }));
    callbacks.OnRewardedAdClickedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnClicked(Info()); }));
    callbacks.OnRewardedAdHiddenEvent.Add(Engine::Delegate<void(bool)>::Keyed(
        this, [this](bool watched) { OnDismissed(Info(), watched); }));
    // The paid event doubles as the sign of display, so the show is confirmed before its
    // impression is reported.
    callbacks.OnRewardedAdRevenuePaidEvent.Add(Engine::Delegate<void()>::Keyed(this, [this] {
        ConfirmDisplayed();
        OnImpression(std::make_shared<Analytics::FakeImpressionAnalyticsInfo>(
            AnalyticsAdInfoMapper::From(Info())));
    }));
}

void FakeRewardedAdapter::DestroyAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    // Removal goes by the key, here this, so empty bodies are enough; the hidden event needs a
    // delegate with its own bool signature.
    const auto key = Engine::Delegate<void()>::Keyed(this, [] {});
    callbacks.OnRewardedAdLoadedEvent.Remove(key);
    callbacks.OnRewardedAdClickedEvent.Remove(key);
    callbacks.OnRewardedAdHiddenEvent.Remove(
        Engine::Delegate<void(bool)>::Keyed(this, [](bool) {}));
    callbacks.OnRewardedAdRevenuePaidEvent.Remove(key);
}

bool FakeRewardedAdapter::ShowAd() {
    return _fakeAds && _fakeAds->ShowRewarded();
}

void FakeRewardedAdapter::LoadAd() {
    if (_fakeAds) _fakeAds->LoadRewarded();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
