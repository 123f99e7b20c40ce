/*
 * Links the Interstitial base to the shared FakeMediationBehaviour. CreateAd subscribes to its
 * loaded, clicked, hidden and paid events under the key this, and DestroyAd removes the same four.
 * The subscriptions must exist before LoadAd or ShowAd, since the behaviour raises the loaded and
 * paid events inside those calls.
 */
#include "sdk/ads/fake/FakeInterstitialAdapter.h"

#include "sdk/ads/fake/FakeMediationAdapter.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

namespace {
ZantryAdInfo Info() {
    return FakeMediationAdapter::BuildFakeAdInfo(FakeInterstitialAdapter::INTERSTITIAL_AD_REVENUE);
}
}  // namespace

FakeInterstitialAdapter::FakeInterstitialAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds)
    : Interstitial(AdLoaderType::Simple), _fakeAds(std::move(fakeAds)) {}

FakeInterstitialAdapter::~FakeInterstitialAdapter() {
    // The placeholders outlive their adapters.
    FakeInterstitialAdapter::DestroyAd();
}

void FakeInterstitialAdapter::CreateAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    callbacks.OnInterstitialAdLoadedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnLoadSuccess(Info()); }));
    callbacks.OnInterstitialAdClickedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnClicked(Info()); }));
    callbacks.OnInterstitialAdHiddenEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnDismissed(Info()); }));
    // Arrives while ShowAd is still running: ShowInterstitial raises it after the view starts and
    // before it returns true. ConfirmDisplayed goes first, so the ad counts as displayed before
    // its impression is reported.
    callbacks.OnInterstitialAdRevenuePaidEvent.Add(Engine::Delegate<void()>::Keyed(this, [this] {
        ConfirmDisplayed();
        OnImpression(std::make_shared<Analytics::FakeImpressionAnalyticsInfo>(
            AnalyticsAdInfoMapper::From(Info())));
    }));
}

void FakeInterstitialAdapter::DestroyAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    const auto key = Engine::Delegate<void()>::Keyed(this, [] {});
    callbacks.OnInterstitialAdLoadedEvent.Remove(key);
    callbacks.OnInterstitialAdClickedEvent.Remove(key);
    callbacks.OnInterstitialAdHiddenEvent.Remove(key);
    callbacks.OnInterstitialAdRevenuePaidEvent.Remove(key);
}

// False without a behaviour or interstitial view, or while another full-screen placeholder is
// open; no paid event comes then.
bool FakeInterstitialAdapter::ShowAd() {
    return _fakeAds && _fakeAds->ShowInterstitial();
}

void FakeInterstitialAdapter::LoadAd() {
    if (_fakeAds) _fakeAds->LoadInterstitial();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
