/*
 * Declares the provider that forwards analytics events to AppLovin MAX, with the wrapper that
 * gates and queues them and the store that remembers recent outcomes. The provider owns its
 * handlers, while wrapper and store are static and shared by the whole process. Callers inject
 * settings, mediation and session through AppLovinEventsSources, whose callbacks are read anew as
 * events pass, so changes apply without rebuilding the provider.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/Record.h"
#include "sdk/analytics/hub/IAnalyticsProvider.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// Remote configuration of the MAX event tracking.
struct AppLovinEventsSettings {
    // These defaults stand in when Settings() finds no record; a send without a record is blocked
    // all the same.
    bool enabled = true;
    std::vector<std::string> blocklistedEvents;
    bool debuggerEnabled = false;
    std::string ToString() const;
};
ENGINE_RECORD(AppLovinEventsSettings, enabled, blocklistedEvents, debuggerEnabled)

enum class AppLovinEventStatus : int32_t {
    Sent = 0,
    Queued = 1,
    // Also used when there is no settings record at all.
    BlockedByZantryOrvel = 2,
    BlockedByBlocklist = 3,
    SkippedEditor = 5,
    SkippedNonMax = 6
};

using AppLovinParameters = std::optional<std::map<std::string, std::string>>;

struct AppLovinEventRecord {
    std::string EventName;
    AppLovinEventStatus Status = AppLovinEventStatus::Sent;
    AppLovinParameters Parameters;
    int64_t TimestampUtcTicks = 0;
    std::string SessionId;
};

// What the provider needs from the modules above analytics.
struct AppLovinEventsSources {
    // The remote record (none: not configured).
    std::function<std::optional<AppLovinEventsSettings>()> readSettings;
    // Whether the ads module's selected mediation is MAX.
    std::function<bool()> isSelectedMediationMax;
    // May be left empty; records then carry an empty session id.
    std::function<std::string()> sessionId;
};

// The last send attempts, for the debugger. Thread-safe.
class AppLovinEventsDebugStore {
public:
    static constexpr size_t Capacity = 256;
    static void Record(const std::string& eventName, AppLovinEventStatus status,
                       const AppLovinParameters& parameters);
    static bool IsEnabled();
    static size_t Count();
    // Newest first.
    static void Snapshot(std::vector<AppLovinEventRecord>& destination);
    static void Clear();
    // Listeners run on the thread that called Record, after the record is stored.
    static Engine::Event<const AppLovinEventRecord&>& OnRecordAdded();
    static std::function<bool()>& IsEnabledOverrideForTests();
};

class AppLovinEventsWrapper {
public:
    static constexpr const char* TAG = "AppLovinEventsWrapper";
    static constexpr size_t MaxQueueSize = 1024;
    static void SetSources(AppLovinEventsSources sources);
    static const AppLovinEventsSources& Sources();
    static AppLovinEventsSettings Settings();
    // parameters may be null, and need to stay valid only during the call.
    static void TrackEvent(const std::string& eventName, const EventContextProperties* parameters);
    // Does not ask whether MAX is ready; the SDK listener checks that before calling it.
    static void FlushQueue();
    static bool IsDebuggerEnabled();
    static size_t QueueLength();
    // The gate ruled the provider out: whatever waits is never sent.
    static void DiscardQueue();

    struct Internal {
        static void Reset();
    };
};

class IAppLovinEventsEventHandler {
public:
    virtual ~IAppLovinEventsEventHandler() = default;
    // Can be called again after Unregister, as happens when mediation leaves MAX and returns.
    virtual void Register() = 0;
    virtual void Unregister() = 0;
};

class AppLovinEventsAnalyticsProvider final : public IAnalyticsProvider {
public:
    static constexpr const char* TAG = "AppLovinEventsProvider";
    explicit AppLovinEventsAnalyticsProvider(AppLovinEventsSources sources);
    ~AppLovinEventsAnalyticsProvider() override;

    void Instantiate(const std::string& mediation) override;
    // Can only close the gate; it never registers handlers, which is left to Instantiate and
    // UpdateMediation.
    void Initialize(const AnalyticsProviderInfo& info) override;
    void UpdateMediation(const std::string& mediation) override;
    static bool IsMaxMediation(const std::string& mediation);
    bool HandlersRegistered() const { return _handlersRegistered; }

    static void Register(AppLovinEventsSources sources);

private:
    void RegisterHandlers();
    void UnregisterHandlers();
    std::vector<std::unique_ptr<IAppLovinEventsEventHandler>> _eventHandlers;
    // Guards against subscribing twice, which would send each event twice.
    bool _handlersRegistered = false;
    bool _gateClosed = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
