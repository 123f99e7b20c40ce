/*
 * Turns the fake SDK's banner events into the reports that the Banner base expects, and passes
 * show, hide and load on to the shared FakeMediationBehaviour. CreateAd must subscribe before a
 * load, because LoadBanner raises the loaded event inside the call. DestroyAd drops the
 * subscriptions by the same key, this. Without a behaviour, show, hide and load do nothing.
 */
#include "sdk/ads/fake/FakeBannerAdapter.h"

#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/fake/FakeBannerAd.h"
#include "sdk/ads/fake/FakeMediationAdapter.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

namespace {
// A new record with a new id on each call, so two reports about one banner carry different ids.
ZantryAdInfo Info() {
    return FakeMediationAdapter::BuildFakeAdInfo(FakeBannerAdapter::BANNER_AD_REVENUE);
}
}  // namespace

FakeBannerAdapter::FakeBannerAdapter(Engine::Ref<FakeMediationBehaviour> fakeAds)
    : Banner(AdLoaderType::Simple), _fakeAds(std::move(fakeAds)) {}

FakeBannerAdapter::~FakeBannerAdapter() {
    // Qualified, since virtual dispatch reaches no further override from a destructor. The
    // callbacks capture this and must not outlive the adapter.
    FakeBannerAdapter::DestroyAd();
}

void FakeBannerAdapter::CreateAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    callbacks.OnBannerAdLoadedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnLoadSuccess(Info()); }));
    callbacks.OnBannerAdClickedEvent.Add(
        Engine::Delegate<void()>::Keyed(this, [this] { OnClicked(Info()); }));
    // Fires once per display, so a refresh is a new show and a new impression.
    callbacks.OnBannerAdRevenuePaidEvent.Add(Engine::Delegate<void()>::Keyed(this, [this] {
        OnShowSuccess(Info());
        OnImpression(std::make_shared<Analytics::FakeImpressionAnalyticsInfo>(
            AnalyticsAdInfoMapper::From(Info())));
    }));
}

void FakeBannerAdapter::DestroyAd() {
    if (!_fakeAds) return;
    FakeMediationCallbacks& callbacks = _fakeAds->Callbacks();
    // Only the key matters for removal, so the body can stay empty.
    const auto key = Engine::Delegate<void()>::Keyed(this, [] {});
    callbacks.OnBannerAdLoadedEvent.Remove(key);
    callbacks.OnBannerAdClickedEvent.Remove(key);
    callbacks.OnBannerAdRevenuePaidEvent.Remove(key);
}

void FakeBannerAdapter::ShowAd() {
    // A banner already on its loop is visible: the load report of the loop's own refresh
    // must not start the loop over (which would hide the banner again for half a second).
    if (_fakeAds && !_fakeAds->IsBannerLoopRunning()) _fakeAds->ShowBanner();
}

void FakeBannerAdapter::HideAd() {
    if (_fakeAds) _fakeAds->HideBanner();
}

void FakeBannerAdapter::LoadAd() {
    if (_fakeAds) _fakeAds->LoadBanner();
}

void FakeBannerAdapter::SetBackgroundVisibility(bool visibility, Engine::Color color) {
    if (visibility)
        BannerBackground::Show(color);
    else
        BannerBackground::Hide();
}

float FakeBannerAdapter::GetNativeHeight() {
    return FakeBannerAd::NativeHeight();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
