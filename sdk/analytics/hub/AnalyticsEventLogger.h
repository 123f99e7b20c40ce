#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/DebugAnalyticsLog.h"

namespace Zantry::Moxel::Internal::Analytics {

// The in-app record of analytics events for the debugger: each event with its destination,
// parameters and delivery state. New events are kept only while recording is on; a later
// state of an event already held updates it whatever the switch, except that a late
// "forwarded" never overwrites a final state. Meant for the main thread (other threads
// marshal their reports there); a lock keeps the list whole all the same, and subscribers
// are called outside it.
class AnalyticsEventLogger {
public:
    static constexpr const char* Tag = "AnalyticsEventLogger";
    static constexpr const char* ZANTRY_ANALYTICS_WRAPPER_NAME = "ZantryAnalytics";
    static constexpr const char* LocalPrefRecordingAtStartupKey = "qel_debugger_recording_startup";
    // The SDK's own test application records from the start unless told otherwise.
    static constexpr const char* SdkTestApplicationIdentifier = "io.zantry.moxel.testapp";

    using StateChangedEvent = Engine::Event<const DebugAnalyticsLog&, bool>;

    static AnalyticsEventLogger& GetInstance();
    // A fresh record, switch and subscribers (tests).
    static void ResetInstance();

    // Recording follows the stored start-up choice.
    void Init();
    static bool IsRecordingAtStartup();
    static void SetRecordingAtStartup(bool value);

    bool IsRecordingEvents() const;
    void SetAnalyticsEventRecording(bool enabled);
    // Kept for the debugger's switch; it changes nothing.
    void SetAnalyticsDebugging(bool) {}
    Engine::Event<bool>& OnRecordingStateChange() { return onRecordingStateChange_; }
    // (entry, whether it updated an entry already held); each subscriber is guarded.
    static StateChangedEvent& OnAnalyticsEventStateChanged();

    void LogEventSentTo3RdParty(const std::string& wrapperName, const std::string& eventName,
                                const std::string& eventId, const AnalyticsDictionary& param);
    void LogEventException(const std::string& wrapperName, const std::string& eventName,
                           const std::string& eventId, const AnalyticsDictionary& param,
                           const std::exception& e);
    // The JSON lines of an accepted, resp. refused, QEL upload.
    void LogEventsSentSuccessfully(const std::vector<std::string>& eventJsons);
    void LogEventsSentError(const std::vector<std::string>& eventJsons, const std::string& error);

    // A copy of every entry, or of those whose wrapper name contains the filter.
    std::vector<DebugAnalyticsLog> GetLocalAnalyticsLog(
        const std::string& wrapperNameFilter = "") const;
    void FlushAnalyticsLogs();

private:
    void LogEventLocallyIfRelevant(const std::string& wrapperName, const std::string& eventName,
                                   DebugAnalyticsStateEnum state, const std::string& eventId,
                                   const AnalyticsDictionary& param, const std::string& error);
    void LogUploadResult(const std::vector<std::string>& eventJsons, DebugAnalyticsStateEnum state,
                         const std::string& error);
    static void Notify(const DebugAnalyticsLog& entry, bool isUpdateFromExisting);

    mutable std::mutex mutex_;
    std::vector<DebugAnalyticsLog> logsList_;
    std::unordered_set<std::string> logsIdList_;
    bool isRecordingEvents_ = false;
    Engine::Event<bool> onRecordingStateChange_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
