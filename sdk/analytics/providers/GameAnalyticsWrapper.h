#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsGdprConsent.h"
#include "sdk/analytics/hub/BaseAnalyticsEvent.h"
#include "sdk/analytics/providers/GameAnalyticsBridge.h"

namespace Zantry::Moxel::Internal::Analytics {

// One event for GameAnalytics, sent through the hub's guarded event base.
class GameAnalyticsEvent : public BaseAnalyticsEvent {
public:
    using BaseAnalyticsEvent::BaseAnalyticsEvent;

protected:
    std::string GetAnalyticsProviderName() const override { return "GameAnalyticsWrapper"; }
};

class ProgressEvent final : public GameAnalyticsEvent {
public:
    // An empty level is progression "0".
    ProgressEvent(GAProgressionStatus status, const std::string& progress,
                  std::optional<int32_t> score, std::optional<AnalyticsDictionary> customFields);

private:
    void PerformTrackEvent() override;
    GAProgressionStatus _status;
    std::string _progress;
    std::optional<int32_t> _score;
    std::optional<AnalyticsDictionary> _customFields;
};

class DesignEvent final : public GameAnalyticsEvent {
public:
    DesignEvent(const std::string& eventName, std::optional<AnalyticsDictionary> customFields);

private:
    void PerformTrackEvent() override;
    std::optional<AnalyticsDictionary> _customFields;
};

// The process-wide GameAnalytics state: events wait in a queue until the player's consent
// is known; with it the SDK starts and the queue goes out in order, without it the queue is
// dropped and so is every later event. Either outcome is final. Main thread.
class GameAnalyticsWrapper {
public:
    static constexpr const char* TAG = "GameAnalyticsWrapper";
    static constexpr size_t kMaxBuildNameLength = 32;

    struct Sources {
        // The player's remote-configuration cohort name.
        std::function<std::string()> playerCohortName;
        // Whether the diagnostics settings silence outside SDKs' logs.
        std::function<bool()> silenceOutsideSdkLogs;
    };

    // Answers whether the SDK runs. A second call starts nothing again.
    static bool Initialize(const std::optional<AnalyticsGdprConsent>& consent,
                           const Sources& sources);
    static void TrackProgressEvent(GAProgressionStatus status, const std::string& level,
                                   std::optional<int32_t> score,
                                   const EventContextProperties* customFields);
    static void TrackDesignEvent(const std::string& name,
                                 const EventContextProperties* customFields);
    static void Disable();
    static void SetBuildVersion(const std::string& build);

    static bool IsInitialized();
    static bool IsDisabled();
    static size_t QueuedCount();

    struct Internal {
        // A process that has not seen GameAnalytics (tests).
        static void Reset();
    };

private:
    static void Track(std::unique_ptr<GameAnalyticsEvent> event, const std::string& sendingLine,
                      const std::string& queuingLine);
    static void InstantiateGameAnalytics(const Sources& sources);
};

}  // namespace Zantry::Moxel::Internal::Analytics
