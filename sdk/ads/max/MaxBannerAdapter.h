#pragma once

#include <optional>
#include <string>

#include "sdk/ads/banner/Banner.h"
#include "sdk/ads/max/MaxAdInfo.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// The banner format object on one MAX ad unit. The SDK loads and refreshes the banner by
// itself; the revenue event of each displayed banner is what reports its show. Main thread.
class MaxBannerAdapter final : public Banner {
public:
    static constexpr const char* Tag = "MaxBannerAdapter";

    explicit MaxBannerAdapter(std::string adUnit);
    ~MaxBannerAdapter() override;

    void CreateAd() override;
    void DestroyAd() override;
    const std::optional<MaxAdInfo>& AdInfo() const { return _adInfo; }

protected:
    void ShowAd() override;
    void HideAd() override;
    void LoadAd() override {}
    void PauseAutoRefreshAd() override;
    void ResumeAutoRefreshAd() override;
    void SetBackgroundVisibility(bool visibility, Engine::Color color) override;
    float GetNativeHeight() override;
    float GetScreenDensity() override;

private:
    void Unsubscribe();
    void OnRevenuePaid(const Vendor::AppLovinMax::AdInfo& ad);
    ZantryAdInfo CurrentAdInfo() const;
    template <class Body>
    void Trampoline(const char* eventName, const std::string& unit, Body&& body);

    std::optional<MaxAdInfo> _adInfo;
    std::string _adUnit;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
