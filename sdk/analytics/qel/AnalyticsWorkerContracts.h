/*
 * Declares the interfaces through which the worker path reaches its surroundings. The provider
 * supplies field values, the persister takes finished records, and the debugger logger hears how
 * each event ended. The worker shares ownership of the last two, while AnalyticsParametersInjector
 * holds the provider.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/qel/QelSessionInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// Forward declarations are enough because these types appear here only by reference or inside a
// shared_ptr.
class AnalyticsEvent;
class PersistableAnalyticsEvent;
class QelEventBasicParameters;

// What the worker-thread QEL path asks of the SDK; the SDK's answers are the Shared*
// classes. Texts that are missing are none.
class IAnalyticsParametersProvider {
public:
    using Text = std::optional<std::string>;
    virtual ~IAnalyticsParametersProvider() = default;
    virtual Text GetZantryMoxelVersion() = 0;
    virtual Text GetZOSegmentationUuid() = 0;
    virtual Text GetZOAbTestUuids() = 0;
    virtual Text GetZOAbTestCohortUuids() = 0;
    virtual Text GetZOAbTestTreatmentUuids() = 0;
    virtual Text GetZOAbTestVersionUuid() = 0;
    // Read with the user and gaming ids while an event is being constructed, so a slow answer
    // delays the reporting thread.
    virtual Text GetConnectivity() = 0;
    virtual Text GetOperatingSystemVersion() = 0;
    virtual Text GetDeviceModel() = 0;
    virtual Text GetManufacturer() = 0;
    virtual Text GetLocale() = 0;
    virtual Text GetScreenResolution() = 0;
    virtual Text GetInstallStore() = 0;
    virtual Text GetAnalyticsUserId() = 0;
    virtual Text GetAnalyticsGamingId() = 0;
    // Called on the worker thread while the main thread may be using the same provider, so an
    // implementation must allow for both at once.
    virtual QelSessionInfo GetCurrentQelSessionInfo() = 0;
    // A null result ends the setup with nothing published.
    virtual std::shared_ptr<QelEventBasicParameters> NewQelEventBasicParameters() = 0;
    virtual bool IsLocalTimestampEnabled() = 0;
};

class IAnalyticsEventPersister {
public:
    virtual ~IAnalyticsEventPersister() = default;
    // Runs on the thread that calls AnalyticsWorker::Initialize, not on the worker.
    virtual void Initialize(const std::string& proxyServer) = 0;
    // Worker thread.
    virtual void PersistEvent(const PersistableAnalyticsEvent& persistableAnalyticsEvent) = 0;
};

class IAnalyticsInitializer {
public:
    virtual ~IAnalyticsInitializer() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
};

class IAnalyticsNewEventListener {
public:
    virtual ~IAnalyticsNewEventListener() = default;
    virtual void OnNewEvent() = 0;
};

// The in-app event record's view of the worker (called on the worker thread).
class IQelDebuggerAnalyticsLogger {
public:
    virtual ~IQelDebuggerAnalyticsLogger() = default;
    virtual void Initialize() = 0;
    // Comes after PersistEvent has returned without throwing; an event that threw goes to
    // LogWorkerFailedToHandleEvent.
    virtual void LogEventPersisted(const AnalyticsEvent& analyticsEvent) = 0;
    // exception may be null.
    virtual void LogWorkerFailedToHandleEvent(const AnalyticsEvent& analyticsEvent,
                                              const std::exception* exception) = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
