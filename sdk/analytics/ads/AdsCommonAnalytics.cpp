/*
 * Turns each impression raised on the common hub into one "ad_revenue" event. The constructor
 * subscribes to the hub, and the handler collects the record's filled-in fields, adds keys that
 * depend on the ad format, lets the record add its own, and sends the result with the record's
 * context variables. Dispose() ends the subscription.
 */
#include "sdk/analytics/ads/AdsCommonAnalytics.h"

#include <optional>
#include <utility>

#include "sdk/analytics/ads/AdsQelData.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Self = AdsCommonAnalytics;
}  // namespace

AdsCommonAnalytics::AdsCommonAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker,
                                       std::shared_ptr<AdsCommonEvents> hub)
    : BaseAdsAnalytics(std::move(tracker)), _events(std::move(hub)) {
    Subscribe(_events->OnImpression, this, &Self::OnImpression);
}

AdsCommonAnalytics::~AdsCommonAnalytics() {
    Dispose();
}

// Can run twice, once from the owner and again from the destructor, so unsubscribing must stay
// harmless when repeated.
void AdsCommonAnalytics::Dispose() {
    Unsubscribe(_events->OnImpression, this, &Self::OnImpression);
}

void AdsCommonAnalytics::OnImpression(const ImpressionAnalyticsInfo& impression) {
    Guarded("ad_revenue", [&] {
        AdsQelData data;
        data.IfPresent("network_name", impression.AdNetworkName)
            .IfPresent("adunit_test_name", impression.WaterfallTestName)
            .IfPresent("publisher_revenue", impression.Revenue)
            .IfPresent("id", impression.Id)
            .IfPresent("currency", impression.Currency)
            .IfPresent("network_placement_id", impression.NetworkPlacementId)
            .IfPresent("precision", impression.Precision)
            .IfPresent("adunit_id", impression.AdUnitId)
            .IfPresent("app_version", impression.AppVersion)
            .IfPresent("country", impression.Country)
            .IfPresent("ad_count", impression.AdCount)
            .IfPresent("ad_loading_time", impression.AdLoadingTime)
            .IfPresent("creative", impression.Creative)
            .IfPresent("impression_id", impression.ImpressionId)
            .Always("adunit_format", impression.GetFormattedAdUnitFormat());
        // The ad tag's key depends on the format: "back_to_menu" is sent as "fs_type" for an
        // interstitial and as "rv_type" for a rewarded video. Other formats send no tag.
        if (impression.AdUnitFormat == ImpressionAdUnitFormat::Interstitial) {
            data.IfPresent("fs_type", impression.AdTag)
                .IfPresent("fs_instead_rv", impression.IsFsShownInsteadOfRv)
                .IfPresent("fs_instead_rv_reason", impression.ReasonFsShownInsteadOfRv);
        } else if (impression.AdUnitFormat == ImpressionAdUnitFormat::RewardedVideo) {
            data.IfPresent("rv_type", impression.AdTag);
        }
        // Runs after the common keys are in, so the record's own data follows them in insertion
        // order.
        impression.PopulateQelData(data.Data());
        Send(QelEventName::ad_revenue, data.Data(), impression.GetQelContextVariables());
    });
}

}  // namespace Zantry::Moxel::Internal::Analytics
