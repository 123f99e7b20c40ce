#include "sdk/analytics/providers/GameAnalyticsWrapper.h"

#include <deque>

#include "engine/core/Application.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct WrapperState {
    bool isInitialized = false;
    bool isDisabled = false;
    std::deque<std::unique_ptr<GameAnalyticsEvent>> queuedEvents;
};
WrapperState& W() {
    static auto* state = new WrapperState;
    return *state;
}

std::optional<AnalyticsDictionary> FieldsOf(const EventContextProperties* fields) {
    if (!fields) return std::nullopt;
    return AnalyticsDictionary::FromContext(*fields);
}

Engine::RuntimePlatform CurrentPlatform() {
    // The device's player: Android here, the iPhone player on iOS.
    return Engine::Application::platform();
}
}  // namespace

ProgressEvent::ProgressEvent(GAProgressionStatus status, const std::string& progress,
                             std::optional<int32_t> score,
                             std::optional<AnalyticsDictionary> customFields)
    : GameAnalyticsEvent(GAProgressionStatusName(status),
                         customFields ? *customFields : AnalyticsDictionary()),
      _status(status),
      _progress(progress.empty() ? "0" : progress),
      _score(score),
      _customFields(std::move(customFields)) {}

void ProgressEvent::PerformTrackEvent() {
    GameAnalyticsBridge::NewProgressionEvent(_status, _progress, _score,
                                             _customFields ? &*_customFields : nullptr);
}

DesignEvent::DesignEvent(const std::string& eventName,
                         std::optional<AnalyticsDictionary> customFields)
    : GameAnalyticsEvent(eventName, customFields ? *customFields : AnalyticsDictionary()),
      _customFields(std::move(customFields)) {}

void DesignEvent::PerformTrackEvent() {
    GameAnalyticsBridge::NewDesignEvent(EventName, _customFields ? &*_customFields : nullptr);
}

bool GameAnalyticsWrapper::Initialize(const std::optional<AnalyticsGdprConsent>& consent,
                                      const Sources& sources) {
    WrapperState& w = W();
    if (w.isInitialized || w.isDisabled) return w.isInitialized;
    if (!consent || !consent->ExplicitConsentGivenForAnalytics) {
        Disable();
        return w.isInitialized;
    }
    try {
        InstantiateGameAnalytics(sources);
    } catch (const std::exception& e) {
        // A start that failed would keep the queue growing for the whole run.
        AnalyticsLogger::Main().ErrorTag(TAG,
                                         std::string("GameAnalytics failed to start: ") + e.what());
        Disable();
        return false;
    }
    AnalyticsLogger::Main().InfoTag(TAG, "GameAnalytics initialized, tracking pending events: " +
                                             std::to_string(w.queuedEvents.size()));
    // Marked first: an event raised while the queue goes out is sent, not queued behind it.
    w.isInitialized = true;
    auto queued = std::move(w.queuedEvents);
    w.queuedEvents.clear();
    for (auto& event : queued) event->Track();
    return true;
}

void GameAnalyticsWrapper::InstantiateGameAnalytics(const Sources& sources) {
    GameAnalyticsBridge::SetupSceneObject();
    const std::string cohort = sources.playerCohortName ? sources.playerCohortName() : "";
    SetBuildVersion(Engine::Application::version() + " " + cohort);
    if (sources.silenceOutsideSdkLogs && sources.silenceOutsideSdkLogs()) {
        GameAnalyticsBridge::SetInfoLogBuild(false);
        GameAnalyticsBridge::SetInfoLogEditor(false);
    }
    GameAnalyticsBridge::Initialize();
}

void GameAnalyticsWrapper::SetBuildVersion(const std::string& build) {
    const auto& platforms = GameAnalyticsBridge::Platforms();
    size_t index = platforms.size();
    for (size_t i = 0; i < platforms.size(); ++i)
        if (platforms[i] == CurrentPlatform()) {
            index = i;
            break;
        }
    if (index == platforms.size()) return;
    std::string name = build;
    if (name.size() > kMaxBuildNameLength) {
        name = name.substr(0, kMaxBuildNameLength);
        AnalyticsLogger::Main().WarnTag(
            TAG, "The GameAnalytics build name exceeds 32 characters and has been shortened to \"" +
                     name + "\"");
    } else {
        AnalyticsLogger::Main().InfoTag(TAG, "The GameAnalytics build name is \"" + name + "\"");
    }
    auto& builds = GameAnalyticsBridge::Build();
    if (builds.size() <= index) builds.resize(index + 1);
    builds[index] = name;
}

void GameAnalyticsWrapper::Track(std::unique_ptr<GameAnalyticsEvent> event,
                                 const std::string& sendingLine, const std::string& queuingLine) {
    WrapperState& w = W();
    if (w.isInitialized) {
        AnalyticsLogger::Main().InfoTag(TAG, sendingLine);
        event->Track();
    } else {
        AnalyticsLogger::Main().InfoTag(TAG, queuingLine);
        w.queuedEvents.push_back(std::move(event));
    }
}

void GameAnalyticsWrapper::TrackProgressEvent(GAProgressionStatus status, const std::string& level,
                                              std::optional<int32_t> score,
                                              const EventContextProperties* customFields) {
    if (W().isDisabled) return;
    const std::string name = GAProgressionStatusName(status);
    Track(std::make_unique<ProgressEvent>(status, level, score, FieldsOf(customFields)),
          "Sending event " + name + " to GameAnalytics",
          "GameAnalytics NOT initialized queuing event..." + name);
}

void GameAnalyticsWrapper::TrackDesignEvent(const std::string& name,
                                            const EventContextProperties* customFields) {
    if (W().isDisabled) return;
    Track(std::make_unique<DesignEvent>(name, FieldsOf(customFields)),
          "Sending event " + name + " to GameAnalytics",
          "GameAnalytics NOT initialized queuing event..." + name);
}

void GameAnalyticsWrapper::Disable() {
    AnalyticsLogger::Main().InfoTag(TAG, "Disabling GameAnalytics No User Consent.");
    W().isDisabled = true;
    W().queuedEvents.clear();
}

bool GameAnalyticsWrapper::IsInitialized() {
    return W().isInitialized;
}
bool GameAnalyticsWrapper::IsDisabled() {
    return W().isDisabled;
}
size_t GameAnalyticsWrapper::QueuedCount() {
    return W().queuedEvents.size();
}

void GameAnalyticsWrapper::Internal::Reset() {
    W() = WrapperState{};
}

}  // namespace Zantry::Moxel::Internal::Analytics
