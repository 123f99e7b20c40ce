#pragma once

#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/conditions/AdDisplayConditions.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/ScreenSizeUtils.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// The ads environment plus what the format objects, controllers and the manager keep for
// the process: the ad event hubs, the rewarded availability watcher, the stored use time of
// the pacing and the banner background. The test thread is the main thread. Header-only,
// for test executables.
class AdsFormatsTestScope {
public:
    AdsFormatsTestScope() {
        Reset();
        Utils::EngineThreadExecutor::Initialize();
    }
    ~AdsFormatsTestScope() {
        env.world.Step(1);  // nothing left queued for the next test
        Reset();
    }
    AdsFormatsTestScope(const AdsFormatsTestScope&) = delete;
    AdsFormatsTestScope& operator=(const AdsFormatsTestScope&) = delete;

    AdsTestEnvironment env;

private:
    static void Reset() {
        Analytics::AdsCommonEvents::Instance()->Dispose();
        Analytics::AdsIncidentEvents::Instance()->Dispose();
        Analytics::BannerEvents::Instance()->Dispose();
        Analytics::InterstitialEvents::Instance()->Dispose();
        Analytics::RewardedEvents::Instance()->Dispose();
        Analytics::AdsAnalyticsBindings::Reset();
        Analytics::AnalyticsStorageHelper::ResetInstance();
        AdsManager::Internal::Reset();
        AdDisplayConditions::Internal::Reset();
        BannerBackground::Internal::Reset();
        Core::Utils::ScreenSizeUtils::ResetForTests();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
