/*
 * Declares the tracker that listens to the banner hub from construction until Dispose().
 */
#pragma once

#include <memory>

#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/BaseAdsAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

// Banner steps as "banner_shown", "banner_click", "close_banner_click" and
// "close_banner_cancel".
class BannerAnalytics final : public BaseAdsAnalytics {
public:
    BannerAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                    std::shared_ptr<BannerEvents> hub);
    ~BannerAnalytics() override;
    void Dispose() override;

private:
    void OnShowSuccess(const AdEventAnalyticsInfo& info);
    void OnClicked(const AdEventAnalyticsInfo& info);
    void OnCloseBannerClick();
    void OnCloseBannerCancel();

    // Kept so that Dispose(), which the destructor also calls, can unsubscribe from the same hub
    // the constructor used, not from a newer instance.
    std::shared_ptr<BannerEvents> _events;
};

}  // namespace Zantry::Moxel::Internal::Analytics
