#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/analytics/ads/testing/AdsTestScope.h"
#include "sdk/analytics/hub/AnalyticsGdprConsent.h"
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "sdk/analytics/providers/AppLovinEventsProvider.h"
#include "sdk/analytics/providers/FirebaseAdsQualityTracker.h"
#include "sdk/analytics/providers/FirebaseAnalyticsWrapper.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/providers/GameAnalyticsWrapper.h"
#include "sdk/analytics/providers/TikTokProvider.h"
#include "vendor/adjust/Adjust.h"
#include "vendor/applovin-max/MaxSdk.h"
#include "vendor/tiktok/TikTok.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "vendor/firebase/FirebaseStandIn.h"
#include "vendor/gameanalytics/GameAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A fresh process for the outside providers: the ads scope, both stand-ins, the wrappers'
// process state and Firebase's start forgotten, and the crash keys captured in `keys`.
class ProvidersTestScope {
public:
    ProvidersTestScope() {
        ResetProviders();
        // The writer captures this, so it must not be called once the scope is gone. It is set
        // after ResetProviders, which also resets the tracker.
        FirebaseAdsQualityTracker::SetKeyWriter(
            [this](const std::string& key, const std::string& value) {
                keys[key] = value;
                keyWrites.push_back(key);
            });
    }
    ~ProvidersTestScope() {
        // Steps two frames while the ads scope and the key containers still exist, before the
        // state under any pending work is reset.
        ads.analytics.world.Step(2);
        ResetProviders();
    }
    // A copy would reset the shared state a second time, and the key writer would still point to
    // the first scope.
    ProvidersTestScope(const ProvidersTestScope&) = delete;
    ProvidersTestScope& operator=(const ProvidersTestScope&) = delete;

    // Sets both consents to the same value and leaves the country code at its default.
    static AnalyticsGdprConsent Consent(bool analytics) {
        AnalyticsGdprConsent c;
        c.ExplicitConsentGivenForAnalytics = analytics;
        c.ExplicitConsentGivenForAds = analytics;
        return c;
    }
    // The names of the Firebase events logged so far, in order.
    static std::vector<std::string> FirebaseEvents() {
        std::vector<std::string> names;
        for (const auto& r : Vendor::Firebase::FirebaseStandIn::RecordsOf("LogEvent"))
            names.push_back(r.key);
        return names;
    }
    // Steps frames and runs the main thread's queue until `done` holds, for at most
    // `seconds` of wall time (Firebase answers on a pool thread).
    bool StepUntil(const std::function<bool()>& done, int seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tested before the clock, so one that already holds returns true without
        // stepping a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            ads.analytics.world.Step(1);
            Engine::MainThreadContext::Drain();
            // Gives pool threads time to answer instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Declared first, so it is built before the key containers and destroyed after them.
    AdsTestScope ads;
    // Holds the last value per key, while keyWrites lists each write in order, repeats included.
    std::map<std::string, std::string> keys;
    std::vector<std::string> keyWrites;

private:
    static void ResetProviders() {
        Vendor::Firebase::FirebaseStandIn::Reset();
        Vendor::GameAnalytics::GameAnalyticsStandIn::Reset();
        Firebase::FirebaseInitializer::ResetForTests();
        GameAnalyticsWrapper::Internal::Reset();
        FirebaseAnalyticsWrapper::Internal::Reset();
        FirebaseAdsQualityTracker::Internal::Reset();
        FirebaseMessagingBindings::Reset();
        AdjustWrapper::Internal::Reset();
        Vendor::Adjust::AdjustStandIn::Reset();
        AppLovinEventsWrapper::Internal::Reset();
        Vendor::AppLovinMax::MaxSdkStandIn::Reset();
        TikTokWrapper::Internal::Reset();
        Vendor::TikTok::TikTokStandIn::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
