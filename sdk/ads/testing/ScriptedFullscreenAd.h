#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/ads/formats/Interstitial.h"
#include "sdk/ads/formats/RewardedVideo.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A full-screen ad whose "SDK" is the test: it records the hooks it gets ("CreateAd",
// "LoadAd", "ShowAd", ...), accepts or refuses shows as told, and the test reports the SDK's
// events through the public callbacks. Header-only, for test executables.
template <class Format>
class ScriptedFullscreenAd final : public Format {
public:
    explicit ScriptedFullscreenAd(AdLoaderType loaderType = AdLoaderType::Manual)
        : Format(loaderType) {}

    // Loaded at once with this revenue (a record named after `network`).
    void LoadWith(std::optional<double> revenue, const std::string& network = "net") {
        if (this->GetState() != AdLoadingState::Loading) this->Load();
        ZantryAdInfo info;
        info.AdNetworkName = network;
        info.AdUnit = std::is_same_v<Format, Interstitial> ? "fs-unit" : "rv-unit";
        info.Creative = "creative";
        info.Revenue = revenue;
        this->OnLoadSuccess(info);
    }
    void Displayed() { this->ConfirmDisplayed(); }

    bool acceptShow = true;
    bool throwInShowAd = false;
    bool canLoad = true;
    std::vector<std::string> hooks;

protected:
    void CreateAd() override { hooks.push_back("CreateAd"); }
    void DestroyAd() override { hooks.push_back("DestroyAd"); }
    bool ShowAd() override {
        hooks.push_back("ShowAd");
        if (throwInShowAd) throw std::runtime_error("sdk show failed");
        return acceptShow;
    }
    void LoadAd() override { hooks.push_back("LoadAd"); }
    bool CanLoadAd() override { return canLoad; }
};

using ScriptedInterstitial = ScriptedFullscreenAd<Interstitial>;
using ScriptedRewardedVideo = ScriptedFullscreenAd<RewardedVideo>;

}  // namespace Zantry::Moxel::Internal::Ads::Testing
