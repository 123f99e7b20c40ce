#pragma once

#include <memory>
#include <string>

#include "sdk/ads/conditions/InterstitialReplaceRewardedConfig.h"
#include "sdk/ads/conditions/RewardedReplaceState.h"

namespace Zantry::Moxel::Internal::Ads {

class FullscreenController;

// Decides, afresh at every call, whether a rewarded request is served by the loaded
// interstitial instead: a tester forced it, no rewarded video is loaded, or the interstitial
// pays strictly more (an unknown revenue counts as 0). Main thread.
class InterstitialReplaceRewardedController {
public:
    static constexpr const char* FsHigherCpmReason = "fs_higher_cpm";
    static constexpr const char* RewardedNotLoadedReason = "rv_not_loaded";
    static constexpr const char* DebugForceFsInsteadOfRvReason = "debug_force_fs_instead_of_rv";

    InterstitialReplaceRewardedController(std::shared_ptr<FullscreenController> interstitial,
                                          std::shared_ptr<FullscreenController> rewardedVideo,
                                          InterstitialReplaceRewardedConfig config);

    RewardedReplaceState GetRewardedReplaceState();
    // The reason text of the current state; empty when the rewarded video is kept.
    std::string GetReplaceReason();
    bool ShouldShowInterstitial();
    bool IsDebugForceFsInsteadOfRv() const { return _debugForceFsInsteadOfRv; }
    void SetDebugForceFsInsteadOfRv(bool value) { _debugForceFsInsteadOfRv = value; }
    bool IsInterstitialLoaded();
    bool IsRewardedVideoLoaded();
    const InterstitialReplaceRewardedConfig& Config() const { return _config; }

    static const char* ReasonOf(RewardedReplaceState state);

private:
    std::shared_ptr<FullscreenController> _interstitial;
    std::shared_ptr<FullscreenController> _rewardedVideo;
    InterstitialReplaceRewardedConfig _config;
    bool _debugForceFsInsteadOfRv = false;
};

}  // namespace Zantry::Moxel::Internal::Ads
