#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdsCallbackGuard.h"
#include "vendor/google-mobile-ads/MobileAds.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// Hands an SDK callback to the main thread through the plug-in's executor; it is dropped
// when its owner is gone by then.
template <class Owner>
void QueueOnMain(const std::weak_ptr<Owner>& owner, const std::string& tag, const char* eventName,
                 std::function<void()> body) {
    Vendor::GoogleMobileAds::MobileAdsEventExecutor::ExecuteInUpdate(
        [owner, tag, eventName, body = std::move(body)] {
            if (auto alive = owner.lock()) RunGuarded(tag, eventName, body);
        });
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
