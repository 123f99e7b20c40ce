#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/qel/QelEvent.h"
#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/QelSessionInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsDictionary;
class EventSpecificContext;
class GlobalContext;
class IConfig;
class IQelCustomLog;
class QelEventBasicParameters;

// The default path's client: builds each record on the reporting thread (the main thread)
// and appends it at once; events reported before Init wait in memory, in order. Main
// thread only: the queue, the contexts and the parameters carry no lock.
class ZantryAnalyticsManager {
public:
    static constexpr const char* kTag = "ZantryAnalyticsManager";

    struct QueuedEvent {
        std::string EventName;
        std::optional<std::string> EventDataJson;
        std::optional<std::string> EventType;
        std::optional<std::string> EventContextVariablesJson;
        std::optional<std::string> EventId;
        std::optional<QelSessionInfo> SessionInfo;
    };

    // Only the first call acts: keeps the parameters and the new-event action, starts the
    // tracker, then writes the queued events.
    static void Init(std::shared_ptr<const IConfig> configuration, const std::string& proxyServer,
                     const std::string& gatewayUrl,
                     std::shared_ptr<QelEventBasicParameters> parameters,
                     std::function<void()> newEvent);
    static bool IsInitialized();

    static void TrackEvent(QelEventName name, const AnalyticsDictionary* data,
                           const std::optional<std::string>& type,
                           const std::optional<std::string>& id,
                           const AnalyticsDictionary* context);
    static void TrackEvent(QelEventName name, const std::optional<std::string>& dataJson,
                           const std::optional<std::string>& type,
                           const std::optional<std::string>& id,
                           const AnalyticsDictionary* context);
    static void TrackEvent(const std::string& name, const std::optional<std::string>& dataJson,
                           const std::optional<std::string>& type,
                           const std::optional<std::string>& id,
                           const AnalyticsDictionary* context);
    static void TrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                                 const std::optional<std::string>& id,
                                 const AnalyticsDictionary* context);

    static void SetSessionInfoProvider(std::function<QelSessionInfo()> provider);
    static void SetCustomLogger(std::shared_ptr<IQelCustomLog> logger);
    static GlobalContext& GetGlobalContext();
    static EventSpecificContext& GetEventSpecificContext();
    static std::shared_ptr<QelEventBasicParameters> Parameters();
    static std::vector<QueuedEvent> QueuedEvents();
    static void StartTracker();
    static void StopTracker();
    // Clears the statics, the queue and both contexts.
    static void Reset();

private:
    static void InternalTrackEvent(const std::string& name, std::optional<std::string> dataJson,
                                   std::optional<std::string> type,
                                   std::optional<std::string> contextJson,
                                   std::optional<std::string> id,
                                   std::optional<QelSessionInfo> session,
                                   QelDumpedForm dumped = {});
};

}  // namespace Zantry::Moxel::Internal::Analytics
