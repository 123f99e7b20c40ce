#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"
#include "sdk/analytics/ads/BannerShownAnalyticsInfo.h"
#include "sdk/analytics/ads/IAdEventsHub.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// The banner's ad steps and its close-button popup.
class BannerEvents final : public IAdEventsHub, public std::enable_shared_from_this<BannerEvents> {
public:
    static std::shared_ptr<BannerEvents> Instance();

    // The banner passes a BannerShownAnalyticsInfo.
    Engine::Event<const AdEventAnalyticsInfo&> OnShowSuccess;
    Engine::Event<const AdEventAnalyticsInfo&> OnClicked;
    Engine::Event<> OnClickedNoArgs;
    Engine::Event<> OnCloseBannerClickEvent;
    Engine::Event<> OnCloseBannerCancelEvent;

    void ShowSuccess(AdEventAnalyticsInfo& info);
    // OnClicked, then OnClickedNoArgs.
    void Clicked(AdEventAnalyticsInfo& info);
    // Safe from any thread (see AdsCommonEvents::Impression).
    void Impression(std::shared_ptr<const ImpressionAnalyticsInfo> info);
    void TrackCloseBannerClick();
    void TrackCloseBannerCancel();

    void Dispose() override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
