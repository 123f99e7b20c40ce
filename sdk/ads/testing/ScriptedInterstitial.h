#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/formats/Interstitial.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// An interstitial whose "SDK" is the test: it records the hooks it gets ("CreateAd",
// "LoadAd", "ShowAd", ...), accepts or refuses shows as told, and the test reports the SDK's
// events through the public callbacks. Header-only, for test executables.
class ScriptedInterstitial final : public Interstitial {
public:
    explicit ScriptedInterstitial(AdLoaderType loaderType = AdLoaderType::Manual)
        : Interstitial(loaderType) {}

    // Loaded at once with this revenue (a record named after `network`).
    void LoadWith(std::optional<double> revenue, const std::string& network = "net") {
        if (GetState() != AdLoadingState::Loading) Load();
        ZantryAdInfo info;
        info.AdNetworkName = network;
        info.AdUnit = "fs-unit";
        info.Creative = "creative";
        info.Revenue = revenue;
        OnLoadSuccess(info);
    }
    void Displayed() { ConfirmDisplayed(); }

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

}  // namespace Zantry::Moxel::Internal::Ads::Testing
