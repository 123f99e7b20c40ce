/*
 * Supplies what the shared full-screen template leaves open for interstitials and rewarded videos:
 * the record builders, the client calls behind the traits and the close-event subscriptions. A
 * close handler logs the ad its event carries, then reports the ad kept at load through
 * CurrentAdInfo. Subscriptions are keyed by the adapter, so a removal passes an empty handler that
 * has the same key.
 */
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/mediation/QuavInterstitialAdapter.h"
#include "sdk/ads/quav/mediation/QuavRewardedVideoAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

using QUAV::QuavSdk;

// A null ad gives a default record; CurrentAdInfo gets that while a load is pending or after one
// has failed.
ZantryAdInfo BuildQuavAdInfo(const QUAV::QuavAdInfo* adInfo) {
    ZantryAdInfo info;
    if (!adInfo) return info;
    info.Id = adInfo->Id();
    info.AdNetworkName = "ZANTRY_BIDDING";
    info.Revenue = adInfo->Revenue();
    info.Creative = adInfo->CreativeId();
    return info;
}

ZantryErrorAdInfo BuildQuavErrorInfo(const QUAV::QuavErrorInfo& error) {
    ZantryErrorAdInfo info;
    info.ErrorCode = error.Code();
    info.ErrorMessage = error.Message();
    return info;
}

void QuavInterstitialTraits::Load() {
    QuavSdk::LoadInterstitial();
}
bool QuavInterstitialTraits::IsReady() {
    return QuavSdk::IsInterstitialReady();
}
void QuavInterstitialTraits::Show() {
    QuavSdk::ShowInterstitial();
}

// The handlers capture this, so they are removed before the object goes. At this point the class's
// own UnsubscribeHidden can still be reached by virtual call; in the base destructor it could not.
QuavInterstitialAdapter::~QuavInterstitialAdapter() {
    QuavInterstitialAdapter::DestroyAd();
}

void QuavInterstitialAdapter::SubscribeHidden() {
    Events::OnAdHidden().Add(AdKey([this](const QUAV::QuavAdInfo& ad) {
                                 LogEvent(QuavInterstitialTraits::HiddenName, ad.ToString());
                                 OnDismissed(CurrentAdInfo());
                             }),
                             QuavInterstitialTraits::HiddenName);
}

void QuavInterstitialAdapter::UnsubscribeHidden() {
    Events::OnAdHidden().Remove(AdKey([](const QUAV::QuavAdInfo&) {}));
}

void QuavRewardedTraits::Load() {
    QuavSdk::LoadRewardedAd();
}
bool QuavRewardedTraits::IsReady() {
    return QuavSdk::IsRewardedAdReady();
}
void QuavRewardedTraits::Show() {
    QuavSdk::ShowRewardedAd();
}

QuavRewardedVideoAdapter::~QuavRewardedVideoAdapter() {
    QuavRewardedVideoAdapter::DestroyAd();
}

namespace {
using RewardedHidden = Engine::Delegate<void(bool, const QUAV::QuavAdInfo&)>;
}

// The rewarded close event has a reward flag ahead of the ad, so AdKey's handler type does not fit
// and the handler is keyed here by hand.
void QuavRewardedVideoAdapter::SubscribeHidden() {
    Events::OnAdHidden().Add(
        RewardedHidden::Keyed(Owner(),
                              [this](bool rewardUser, const QUAV::QuavAdInfo& ad) {
                                  AdsLogger::Main().InfoTag(
                                      Tag, std::string(QuavRewardedTraits::HiddenName) + " - " +
                                               (rewardUser ? "True" : "False") + " - " +
                                               ad.ToString());
                                  OnDismissed(CurrentAdInfo(), rewardUser);
                              }),
        QuavRewardedTraits::HiddenName);
}

void QuavRewardedVideoAdapter::UnsubscribeHidden() {
    Events::OnAdHidden().Remove(RewardedHidden::Keyed(Owner(), [](bool, const QUAV::QuavAdInfo&) {}));
}

}  // namespace Zantry::Moxel::Internal::Ads
