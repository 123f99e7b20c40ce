#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdsLogger.h"
#include "vendor/google-mobile-ads/MobileAds.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// Runs the handling of one SDK callback: what the hubs' listeners throw below it is logged
// here and never goes back into the SDK.
inline void RunGuarded(const std::string& tag, const char* eventName,
                       const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(tag, std::string("Error handling ") + eventName + ": " + e.what());
    } catch (...) {
        AdsLogger::Main().ErrorTag(tag, std::string("Error handling ") + eventName + ": unknown");
    }
}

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
