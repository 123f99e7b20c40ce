#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/BaseAnalyticsEvent.h"

namespace Zantry::Moxel::Internal::Analytics {

// The predefined and own names of the Firebase provider.
struct FirebaseAnalyticsConstants {
    static constexpr const char* EventLevelStart = "EventLevelStart";
    static constexpr const char* EventLevelEnd = "EventLevelEnd";
    static constexpr const char* EventLevelUp = "EventLevelUp";
    static constexpr const char* ParameterLevel = "ParameterLevel";
    static constexpr const char* ParameterScore = "ParameterScore";
    static constexpr const char* ParameterValue = "ParameterValue";
    static constexpr const char* ParameterCurrency = "ParameterCurrency";
    static constexpr int GameCountsToTrack[] = {1, 2, 3, 5, 8, 10, 15, 20, 25, 30, 50, 100, 1000};
    static constexpr const char* InstallEventSentKey = "FIREBASE_INSTALL_EVENT_SENT";
    static constexpr const char* InstallEventName = "firebase_install";
    // Our names to the SDK's: the predefined ones translated, any other unchanged.
    static std::string Translate(const std::string& name);
};

// One event for Firebase Analytics, sent through the hub's guarded event base.
class FirebaseAnalyticsEvent final : public BaseAnalyticsEvent {
public:
    FirebaseAnalyticsEvent(std::string name, std::optional<AnalyticsDictionary> properties);

private:
    void PerformTrackEvent() override;
    std::string GetAnalyticsProviderName() const override { return "FirebaseAnalyticsWrapper"; }
    std::optional<AnalyticsDictionary> _properties;
};

// The process-wide Firebase Analytics state. Before analytics consent, and after a refusal
// or a failed start, events are dropped. Once consent is given, events wait in a queue
// while Firebase starts and go out in order when it is up. Main thread.
class FirebaseAnalyticsWrapper {
public:
    static constexpr const char* TAG = "FirebaseAnalyticsWrapper";

    // With consent: starts Firebase once per process; `onEnabled` learns whether the
    // wrapper sends. Without consent nothing happens.
    static void Initialize(bool analyticsConsent, std::function<void(bool)> onEnabled);
    static void TrackEvent(const std::string& name, const AnalyticsDictionary* parameters);

    static bool IsEnabled();
    static bool IsFirebaseInitialized();
    static size_t QueuedCount();

    struct Internal {
        static void Reset();
    };

private:
    static void OnFirebaseInitialized(bool success);
    static void SendInstallEvent();
};

}  // namespace Zantry::Moxel::Internal::Analytics
