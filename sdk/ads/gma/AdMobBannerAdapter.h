#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/banner/Banner.h"
#include "sdk/ads/gma/AdMobBannerViews.h"
#include "sdk/ads/gma/AdMobRequestBuilder.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The banner format object over one banner view; with the refresh add-on's view the view
// reloads by itself and the format object never retries. View events reach the adapter on
// the main thread through the executor. Main thread.
class AdMobBannerAdapter final : public Banner {
public:
    static constexpr const char* Tag = "AdMobBannerAdapter";
    using ViewFactory = std::function<std::unique_ptr<IAdMobBannerView>()>;

    AdMobBannerAdapter(std::string adUnitId, std::shared_ptr<AdMobRequestBuilder> requestBuilder,
                       bool useRefreshPlugin, ViewFactory createView);
    ~AdMobBannerAdapter() override;

    void CreateAd() override;
    void DestroyAd() override;
    bool HasView() const { return _view != nullptr; }
    const ZantryAdInfo& AdInfo() const { return _adInfo; }
    float NativeHeight() { return GetNativeHeight(); }

protected:
    void ShowAd() override;
    void HideAd() override;
    void LoadAd() override;
    void PauseAutoRefreshAd() override;
    void ResumeAutoRefreshAd() override;
    void SetBackgroundVisibility(bool visibility, Engine::Color color) override;
    float GetNativeHeight() override;
    float GetScreenDensity() override;

private:
    ZantryAdInfo CurrentAdInfo(const Vendor::GoogleMobileAds::AdValue* value) const;

    std::string _adUnitId;
    std::shared_ptr<AdMobRequestBuilder> _requestBuilder;
    ViewFactory _createView;
    std::unique_ptr<IAdMobBannerView> _view;
    ZantryAdInfo _adInfo;
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
