#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/qel/AnalyticsWorkerContracts.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// The SDK's answers to what the worker-thread QEL path needs.

// Subscribes the worker path's handlers to the hub and the status dispatcher, in the same
// order as the default path.
class SharedAnalyticsInitializer final : public IAnalyticsInitializer {
public:
    static constexpr const char* kTag = "SharedAnalyticsInitializer";
    void RegisterEvents() override;
    void UnregisterEvents() override;

    static void OnTrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                                   const std::vector<AnalyticsProvider>& providers,
                                   const EventContextProperties* context);
    // Runs when an applied configuration change includes the ZantryConfig record.
    static void OnZantryOrvelConfigApplied();
};

// Stores finished records through the event store (on the worker thread).
class SharedAnalyticsEventPersister final : public IAnalyticsEventPersister {
public:
    void Initialize(const std::string& proxyServer) override;
    void PersistEvent(const PersistableAnalyticsEvent& persistableAnalyticsEvent) override;
};

class SharedAnalyticsNewEventListener final : public IAnalyticsNewEventListener {
public:
    void OnNewEvent() override;
};

class SharedAnalyticsParametersProvider final : public IAnalyticsParametersProvider {
public:
    Text GetZantryMoxelVersion() override;
    Text GetZOSegmentationUuid() override;
    Text GetZOAbTestUuids() override;
    Text GetZOAbTestCohortUuids() override;
    Text GetZOAbTestTreatmentUuids() override;
    Text GetZOAbTestVersionUuid() override;
    Text GetConnectivity() override;
    Text GetOperatingSystemVersion() override;
    Text GetDeviceModel() override;
    Text GetManufacturer() override;
    Text GetLocale() override;
    Text GetScreenResolution() override;
    Text GetInstallStore() override;
    Text GetAnalyticsUserId() override;
    Text GetAnalyticsGamingId() override;
    QelSessionInfo GetCurrentQelSessionInfo() override;
    std::shared_ptr<QelEventBasicParameters> NewQelEventBasicParameters() override;
    bool IsLocalTimestampEnabled() override;
};

// Feeds the in-app event record from the worker; the record itself is changed on the main
// thread only.
class SharedQelDebuggerAnalyticsLogger final : public IQelDebuggerAnalyticsLogger {
public:
    static constexpr const char* kTag = "SharedQelAnalyticsLogger";
    void Initialize() override;
    void LogEventPersisted(const AnalyticsEvent& analyticsEvent) override;
    void LogWorkerFailedToHandleEvent(const AnalyticsEvent& analyticsEvent,
                                      const std::exception* exception) override;
    // The event's data and context variables as the record shows them.
    static AnalyticsDictionary DebugParameters(const AnalyticsEvent& analyticsEvent);
};

}  // namespace Zantry::Moxel::Internal::Analytics
