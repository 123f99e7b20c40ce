#pragma once

#include <string>
#include <vector>

#include "sdk/ads/banner/Banner.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A banner driven by the test: it records the hooks, reports the native height and density
// it is given, and the test raises the SDK's loads and displays. Header-only.
class ScriptedBanner final : public Banner {
public:
    explicit ScriptedBanner(AdLoaderType loaderType = AdLoaderType::Manual) : Banner(loaderType) {}

    static ZantryAdInfo Record() {
        ZantryAdInfo info;
        info.AdNetworkName = "banner-net";
        info.AdUnit = "banner-unit";
        info.Revenue = 0.0001;
        return info;
    }

    float nativeHeight = 50;
    float density = 1;
    std::vector<std::string> hooks;

protected:
    void CreateAd() override { hooks.push_back("CreateAd"); }
    void DestroyAd() override { hooks.push_back("DestroyAd"); }
    void ShowAd() override { hooks.push_back("ShowAd"); }
    void HideAd() override { hooks.push_back("HideAd"); }
    void LoadAd() override { hooks.push_back("LoadAd"); }
    void PauseAutoRefreshAd() override { hooks.push_back("PauseAutoRefreshAd"); }
    void ResumeAutoRefreshAd() override { hooks.push_back("ResumeAutoRefreshAd"); }
    void SetBackgroundVisibility(bool visibility, Engine::Color) override {
        hooks.push_back(visibility ? "Background:on" : "Background:off");
    }
    float GetNativeHeight() override { return nativeHeight; }
    float GetScreenDensity() override { return density; }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
