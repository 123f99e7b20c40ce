#pragma once

#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A fresh analytics process for ad tests: the test thread is the main thread, the hubs and
// the ad bindings start empty and are emptied again afterwards.
class AdsTestScope {
public:
    AdsTestScope() {
        ResetAds();
        Utils::EngineThreadExecutor::Initialize();
    }
    ~AdsTestScope() {
        analytics.world.Step(1);  // nothing left queued for the next test
        ResetAds();
    }
    AdsTestScope(const AdsTestScope&) = delete;
    AdsTestScope& operator=(const AdsTestScope&) = delete;

    AnalyticsTestScope analytics;

private:
    static void ResetAds() {
        AdsCommonEvents::Instance()->Dispose();
        AdsIncidentEvents::Instance()->Dispose();
        BannerEvents::Instance()->Dispose();
        InterstitialEvents::Instance()->Dispose();
        RewardedEvents::Instance()->Dispose();
        AdsAnalyticsBindings::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
