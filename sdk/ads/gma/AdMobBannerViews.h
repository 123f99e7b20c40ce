#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vendor/google-mobile-ads/Ads.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// One banner view behind the banner adapter: the SDK's standard view or the refresh
// add-on's view. Events come on SDK threads; each is relayed only while it has a subscriber.
class IAdMobBannerView {
public:
    using Gma = Vendor::GoogleMobileAds::BannerView;
    virtual ~IAdMobBannerView() = default;

    Vendor::GoogleMobileAds::SdkEvent<> Loaded;
    Vendor::GoogleMobileAds::SdkEvent<const Vendor::GoogleMobileAds::LoadAdError&> LoadFailed;
    Vendor::GoogleMobileAds::SdkEvent<const Vendor::GoogleMobileAds::AdValue&> Paid;
    Vendor::GoogleMobileAds::SdkEvent<> ImpressionRecorded;
    Vendor::GoogleMobileAds::SdkEvent<> Clicked;

    void LoadAd(const Vendor::GoogleMobileAds::AdRequest& request) { _view->LoadAd(request); }
    void Show() { _view->Show(); }
    void Hide() { _view->Hide(); }
    void Destroy() { _view->Destroy(); }
    std::optional<Vendor::GoogleMobileAds::ResponseInfo> GetResponseInfo() const {
        return _view->GetResponseInfo();
    }
    float GetHeightInPixels() const { return _view->GetHeightInPixels(); }

protected:
    // Hides the new view, then relays its five events.
    void Wrap(std::unique_ptr<Gma> view);

private:
    std::unique_ptr<Gma> _view;
};

class AdMobStandardBannerView final : public IAdMobBannerView {
public:
    AdMobStandardBannerView(const std::string& adUnitId, Vendor::GoogleMobileAds::AdSize size,
                            Vendor::GoogleMobileAds::AdPosition position);
};

class AdMobRefreshBannerView final : public IAdMobBannerView {
public:
    AdMobRefreshBannerView(const std::string& adUnitId, Vendor::GoogleMobileAds::AdSize size,
                           Vendor::GoogleMobileAds::AdPosition position,
                           const Vendor::GoogleMobileAds::BannerRefreshConfiguration& configuration);
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
