/*
 * Reports banner steps and the choices in the close-button popup. The constructor subscribes a
 * handler to four of the banner hub's events. The shown and clicked handlers send the ad's data
 * and then log a crash-report step; the two popup handlers get no ad record and send just a fixed
 * ad format. Dispose() undoes the subscriptions.
 */
#include "sdk/analytics/ads/BannerAnalytics.h"

#include <utility>

#include "sdk/analytics/ads/AdsQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Self = BannerAnalytics;
constexpr const char* kCloseBannerFormat = "close_banner";

// The network name is sent even when empty; the other keys appear only when they have a text.
AdsQelData BannerData(const AdEventAnalyticsInfo& info) {
    AdsQelData data;
    data.Always("network_name", info.AdNetworkName)
        .IfPresent("adunit_test_name", info.WaterfallTestName)
        .IfPresent("ad_unit_waterfall_name", info.WaterfallName)
        .IfPresent("creative", info.Creative)
        .IfPresent("impression_id", info.ImpressionId);
    return data;
}
}  // namespace

BannerAnalytics::BannerAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                                 std::shared_ptr<BannerEvents> hub)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(hub)) {
    Subscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Subscribe(_events->OnClicked, this, &Self::OnClicked);
    Subscribe(_events->OnCloseBannerClickEvent, this, &Self::OnCloseBannerClick);
    Subscribe(_events->OnCloseBannerCancelEvent, this, &Self::OnCloseBannerCancel);
}

BannerAnalytics::~BannerAnalytics() {
    Dispose();
}

void BannerAnalytics::Dispose() {
    Unsubscribe(_events->OnShowSuccess, this, &Self::OnShowSuccess);
    Unsubscribe(_events->OnClicked, this, &Self::OnClicked);
    Unsubscribe(_events->OnCloseBannerClickEvent, this, &Self::OnCloseBannerClick);
    Unsubscribe(_events->OnCloseBannerCancelEvent, this, &Self::OnCloseBannerCancel);
}

void BannerAnalytics::OnShowSuccess(const AdEventAnalyticsInfo& info) {
    Guarded("banner_shown", [&] {
        AdsQelData data = BannerData(info);
        // Only the derived record knows about hiding. A plain record, or an unset flag, leaves
        // "is_hidden" out, while a set false is sent as false.
        if (const auto* shown = dynamic_cast<const BannerShownAnalyticsInfo*>(&info))
            data.IfPresent("is_hidden", shown->IsHidden);
        Send(QelEventName::banner_shown, data.Data());
        CrashLog("banner_shown", info);
    });
}

void BannerAnalytics::OnClicked(const AdEventAnalyticsInfo& info) {
    Guarded("banner_click", [&] {
        // The temporary builder lives until the end of this statement, so the reference from
        // Data() is valid just for this call.
        Send(QelEventName::banner_click, BannerData(info).Data());
        // The crash-report step is named "banner_clicked", while the event above is
        // "banner_click"; keep the two names apart.
        CrashLog("banner_clicked", info);
    });
}

void BannerAnalytics::OnCloseBannerClick() {
    Guarded("close_banner_click", [&] {
        Send(QelEventName::close_banner_click,
             AnalyticsDictionary{{"adunit_format", kCloseBannerFormat}});
    });
}

void BannerAnalytics::OnCloseBannerCancel() {
    Guarded("close_banner_cancel", [&] {
        Send(QelEventName::close_banner_cancel,
             AnalyticsDictionary{{"adunit_format", kCloseBannerFormat}});
    });
}

}  // namespace Zantry::Moxel::Internal::Analytics
