/*
 * Binds the shared full-screen adapter template to rewarded video. The traits struct gives the
 * template its callback type, log names and static load, ready and show calls, while the class
 * itself adds the hidden-event hooks.
 */
#pragma once

#include "sdk/ads/formats/RewardedVideo.h"
#include "sdk/ads/quav/mediation/QuavFullscreenAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

struct QuavRewardedTraits {
    using Events = QUAV::QuavSdkCallbacks::Rewarded;
    static constexpr const char* Tag = "QuavRewardedVideoAdapter";
    static constexpr const char* LoadedName = "OnRewardedAdLoaded";
    static constexpr const char* FailedName = "OnRewardedAdFailed";
    static constexpr const char* ClickedName = "OnRewardedAdClicked";
    static constexpr const char* HiddenName = "OnRewardedAdHidden";
    static constexpr const char* ImpressionName = "OnRewardedAdImpressionEvent";
    static constexpr const char* NotReadyLine = "ShowAd - RewardedVideo ad is not ready";
    static void Load();
    static bool IsReady();
    static void Show();
};

// The rewarded-video format object of the Quav mediation. Main thread, except impressions.
class QuavRewardedVideoAdapter final
    : public QuavFullscreenAdapter<RewardedVideo, QuavRewardedTraits> {
public:
    static constexpr const char* Tag = QuavRewardedTraits::Tag;
    // Once the base destructor runs, virtual calls no longer reach this class's overrides, so
    // clean-up that needs UnsubscribeHidden has to happen here.
    ~QuavRewardedVideoAdapter() override;

protected:
    void SubscribeHidden() override;
    void UnsubscribeHidden() override;
};

}  // namespace Zantry::Moxel::Internal::Ads
