/*
 * Passes banner steps to listeners through one shared hub. Show, click and popup steps reach them
 * at once on the caller's thread, while impressions move to the main thread and are raised on the
 * common hub instead.
 */
#include "sdk/analytics/ads/BannerEvents.h"

#include <utility>

#include "sdk/analytics/ads/AdEventsHubInstance.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

std::shared_ptr<BannerEvents> BannerEvents::Instance() {
    return AdEventsHubInstance<BannerEvents>::Get();
}

void BannerEvents::ShowSuccess(AdEventAnalyticsInfo& info) {
    OnShowSuccess.Invoke(info);
}

void BannerEvents::Clicked(AdEventAnalyticsInfo& info) {
    OnClicked.Invoke(info);
    OnClickedNoArgs.Invoke();
}

// This hub has no impression event of its own, so banner revenue is heard only by the common hub's
// listeners. A null record is dropped.
void BannerEvents::Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info) {
    if (!info) return;
    // The common hub's instance is resolved on the main thread too.
    Utils::EngineThreadExecutor::Execute(
        [info = std::move(info)]() mutable { AdsCommonEvents::Instance()->Impression(info); });
}

void BannerEvents::TrackCloseBannerClick() {
    OnCloseBannerClickEvent.Invoke();
}

void BannerEvents::TrackCloseBannerCancel() {
    OnCloseBannerCancelEvent.Invoke();
}

// Clears the listeners of all five events before the shared instance is dropped; a new event must
// be cleared here too.
void BannerEvents::Dispose() {
    OnShowSuccess.Clear();
    OnClicked.Clear();
    OnClickedNoArgs.Clear();
    OnCloseBannerClickEvent.Clear();
    OnCloseBannerCancelEvent.Clear();
    AdEventsHubInstance<BannerEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Analytics
