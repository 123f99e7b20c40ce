/*
 * Plays the SDK's part for a rewarded video: the overridden hooks log what the base class asks
 * for, and LoadWith and Displayed report the answers back through it.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/formats/RewardedVideo.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A rewarded video driven by the test, as ScriptedInterstitial. Header-only.
class ScriptedRewardedVideo final : public RewardedVideo {
public:
    explicit ScriptedRewardedVideo(AdLoaderType loaderType = AdLoaderType::Manual)
        : RewardedVideo(loaderType) {}

    void LoadWith(std::optional<double> revenue, const std::string& network = "net") {
        // Asks for a load only when none is under way, so a test that has already called Load()
        // does not request a second one.
        if (GetState() != AdLoadingState::Loading) Load();
        ZantryAdInfo info;
        info.AdNetworkName = network;
        info.AdUnit = "rv-unit";
        info.Creative = "creative";
        info.Revenue = revenue;
        OnLoadSuccess(info);
    }
    void Displayed() { ConfirmDisplayed(); }

    bool acceptShow = true;
    bool throwInShowAd = false;
    std::vector<std::string> hooks;

protected:
    void CreateAd() override { hooks.push_back("CreateAd"); }
    void DestroyAd() override { hooks.push_back("DestroyAd"); }
    bool ShowAd() override {
        // Logged before the throw, so a failing show still leaves "ShowAd" in `hooks`. When
        // `throwInShowAd` is set, `acceptShow` has no effect.
        hooks.push_back("ShowAd");
        if (throwInShowAd) throw std::runtime_error("sdk show failed");
        return acceptShow;
    }
    void LoadAd() override { hooks.push_back("LoadAd"); }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
