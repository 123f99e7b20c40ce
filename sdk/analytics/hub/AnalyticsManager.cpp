/*
 * Holds the analytics hub: one process-wide state, started on first use, that builds the providers
 * from the settings and passes the game's reports on as events. Control runs from the start
 * through Instantiate, which chooses the QEL path, to InitializeWithConsent; the Track methods
 * then raise an event or call the status dispatcher, after updating stored counters where a report
 * depends on them. Calls on providers go through a guard that logs exceptions, so one failing
 * provider does not stop the others. The state has no lock and belongs to one thread; the QEL path
 * flag alone is atomic.
 */
#include "sdk/analytics/hub/AnalyticsManager.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsEventTimer.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsRecordTypes.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/ConversionEventsManager.h"
#include "sdk/analytics/hub/IAnalyticsAttributionProvider.h"
#include "sdk/analytics/hub/IDeactivatableAnalyticsProvider.h"
#include "sdk/analytics/hub/ZantryFunnelsManager.h"
#include "sdk/analytics/performance/FixedPointMetrics.h"
#include "sdk/analytics/performance/FrameCounterService.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"
#include "sdk/analytics/performance/PerformanceMetricsConfig.h"
#include "sdk/analytics/performance/PerformanceTrackingManager.h"
#include "sdk/core/utils/TypeName.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

constexpr const char* TAG = AnalyticsManager::TAG;

// The slot is kept beside the provider so that an entry can be found by the place it was built
// for, without asking the provider's type.
struct ProviderEntry {
    AnalyticsProviderSlot slot;
    std::shared_ptr<IAnalyticsProvider> provider;
};

// The events behind the On... accessors. They are part of the hub state, so Internal::Reset drops
// their subscriptions together with everything else.
struct HubEvents {
    AnalyticsManager::NoArgsEvent onApplicationFirstLaunch;
    AnalyticsManager::NoArgsEvent onApplicationLaunch;
    Engine::Event<const GameStartedParameters&> onGameStarted;
    Engine::Event<const GameFinishedParameters&> onGameFinished;
    AnalyticsManager::GamePlayedDelegate onGamePlayed;
    AnalyticsManager::TrackCustomEventDelegate onTrackCustomEvent;
    AnalyticsManager::TrackEventDelegate onTrackEvent;
    AnalyticsManager::TrackEventWithDictionaryDataDelegate onTrackEventWithDictionaryData;
    Engine::Event<const ItemTransactionParameters&> onTrackItemTransaction;
    AnalyticsManager::NoArgsEvent onZMDebuggerOpened;
    Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&> onAbTestAssignment;
    Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&> onAbTestExit;
    Engine::Event<const PerformanceMetricsAnalyticsInfo&> onPerformanceMetrics;
    AnalyticsManager::TrackZantryFunnelEventDelegate onZantryFunnel;
    Engine::Event<const AttributionAnalyticsInfo&> onAttributionReceived;
    Engine::Event<const AttributionAnalyticsInfo&> onAttributionChanged;
    AnalyticsManager::LoadingTimeEvent onGameInteractable;
    AnalyticsManager::LoadingTimeEvent onZantryMoxelSDKInitialized;
    AnalyticsManager::LoadingTimeEvent onPrivacyInitialized;
    AnalyticsManager::LoadingTimeEvent onEngineEngineStarted;
#define ZANTRY_ANALYTICS_CLIENT_EVENT_MEMBER(Stem) AnalyticsManager::NoArgsEvent on##Stem;
    // Declares one event member per entry of the client event list. The same list generates the
    // Track functions and accessors further down, so a new entry needs no edit in this struct.
    ZANTRY_ANALYTICS_CLIENT_EVENTS(ZANTRY_ANALYTICS_CLIENT_EVENT_MEMBER)
#undef ZANTRY_ANALYTICS_CLIENT_EVENT_MEMBER
    Engine::Event<int32_t> onLevelStart;
    Engine::Event<int32_t> onLevelComplete;
};

struct HubState {
    // Both false means not started, starting alone means a start is under way, and started means
    // ready. Reset also raises starting for a moment, to keep Hub() from starting while old
    // providers are destroyed.
    bool started = false;
    bool starting = false;
    bool hasGameInteractableCalled = false;
    std::unique_ptr<RsConfigStatusEventDispatcher> dispatcher;
    std::shared_ptr<const AnalyticsSettings> settings;
    std::vector<AnalyticsProvider> defaultAnalyticsProvider;
    // The fixed destination list of TrackCustomQelEvent; unlike the default list it is not changed
    // after the start.
    std::vector<AnalyticsProvider> qelOnlyProvider;
    std::vector<ProviderEntry> analyticsProviders;
    // Providers taken off the list stay subscribed; they are kept alive for their handlers.
    std::vector<ProviderEntry> retiredProviders;
    std::unique_ptr<AnalyticsEventTimer> gameTimer;
    std::unique_ptr<LoadingTimerManager> loadingTimes;
    bool isInitialized = false;
    std::string gamingId;
    // Tells an id that is known to be empty from one not yet read from PlayerPrefs.
    bool gamingIdSet = false;
    // Set by TrackGameStarted and RestoreGameStarted, cleared by the finish. A finish that finds
    // it false does not raise onGameFinished.
    bool hasGameStarted = false;
    bool hasApplicationLaunched = false;
    std::optional<AnalyticsRefactorRemoteConfig> cachedRefactorConfig;
    std::optional<bool> isGameAnalyticsAvailable;
    // Made on first need and handed to the three trackers below, so they all work with the same
    // service.
    std::shared_ptr<FrameCounterService> frameCounterService;
    std::unique_ptr<IntervalBasedPerformanceTrackingManager> intervalBasedPTM;
    std::unique_ptr<SceneBasedPerformanceTrackingManager> sceneBasedPTM;
    std::unique_ptr<CustomPerformanceTrackingManager> customPTM;
    HubEvents events;
};

// Read by the analytics logger from any thread, and without starting the hub.
std::atomic<bool>& QelV2Active() {
    static std::atomic<bool> active{false};
    return active;
}

// Plain access that never starts the hub. Hub() adds the start on top; Reset uses this directly so
// as not to trigger one.
HubState& Raw() {
    static HubState state;
    return state;
}

// Prefers the name of the provider's enum value. Without the logger base, or when the value has no
// name, the short name of the object's real class is used, because typeid on a polymorphic
// reference gives the derived type.
std::string ProviderName(const IAnalyticsProvider& provider) {
    if (const auto* withLogger = dynamic_cast<const BaseAnalyticsProviderWithLogger*>(&provider))
        if (const auto name = Engine::EnumName(withLogger->GetProviderEnum()))
            return std::string(*name);
    return Core::Utils::TypeName::ShortName(Core::Utils::TypeName::Of(typeid(provider)));
}

const char* SlotName(AnalyticsProviderSlot slot) {
    switch (slot) {
        case AnalyticsProviderSlot::GameAnalytics:
            return "GameAnalyticsProvider";
        case AnalyticsProviderSlot::Firebase:
            return "FirebaseAnalyticsProvider";
        case AnalyticsProviderSlot::Adjust:
            return "AdjustAnalyticsProvider";
        case AnalyticsProviderSlot::TikTok:
            return "TikTokAnalyticsProvider";
        case AnalyticsProviderSlot::ZantryAnalytics:
            return "ZantryAnalyticsProvider";
        case AnalyticsProviderSlot::QelAnalytics:
            return "QelAnalyticsProvider";
        case AnalyticsProviderSlot::AppLovinEvents:
            return "AppLovinEventsAnalyticsProvider";
    }
    // Reached when the value matches no case. The switch has no default on purpose of the
    // language's checks: compilers can then warn about an enumerator that was added without a name
    // here.
    return "AnalyticsProvider";
}

// A bound host handler replaces the analytics logger as the target; the exception is not sent to
// both.
void ReportException(const std::exception& e) {
    const auto& report = AnalyticsBindings::Get().logException;
    if (report)
        report(e);
    else
        AnalyticsLogger::WrappedCustomLogException(e);
}

// Builds the whole state in an order that lets providers call back into the hub. The starting flag
// goes up first, so a factory that reaches Hub() gets this state and does not begin a second
// start. The settings may be null: then no provider is built, but the dispatcher and the timers
// exist all the same, and the methods below use them without a check.
void Start(HubState& s) {
    s.starting = true;
    // From here on the log settings (and the debugger's switches) reach the analytics level.
    ::Zantry::Moxel::Internal::AnalyticsSdkLogLevel::SetHandler(
        [](bool enabled, Engine::LogType level) { AnalyticsManager::SetLogLevel(enabled, level); });
    s.hasGameInteractableCalled = false;
    s.dispatcher = std::make_unique<RsConfigStatusEventDispatcher>();
    RegisterAnalyticsRecordTypes();
    s.settings = AnalyticsSettings::Load();
    s.defaultAnalyticsProvider = {AnalyticsProvider::GameAnalytics,
                                  AnalyticsProvider::FirebaseAnalytics,
                                  AnalyticsProvider::ZantryAnalytics};
    s.qelOnlyProvider = {AnalyticsProvider::ZantryAnalytics};
    // The timers exist before the providers are made, so a provider may read them.
    s.gameTimer = std::make_unique<AnalyticsEventTimer>();
    LoadingTimerManager::Sources sources;
    sources.now = [] { return AnalyticsClock::NowUnixMilliseconds(); };
    sources.reportException = ReportException;
    s.loadingTimes = std::make_unique<LoadingTimerManager>(std::move(sources));

    if (s.settings) {
        // The AppLovin slot is skipped only when the host has bound this check and it answers
        // false; an unbound check counts as included.
        const auto& isMaxIncluded = AnalyticsBindings::Get().isMaxMediationIncluded;
        for (const auto& [slot, factory] : AnalyticsProviderRegistry::Factories()) {
            if (slot == AnalyticsProviderSlot::AppLovinEvents && isMaxIncluded && !isMaxIncluded())
                continue;
            // A provider that cannot be made is left out; the others are still built.
            try {
                // A factory may also return null, which leaves the slot out without an exception
                // entry. MissingProviders() can name such a slot later if the settings asked for
                // it.
                if (auto provider = factory(*s.settings))
                    s.analyticsProviders.push_back({slot, std::move(provider)});
            } catch (const std::exception& e) {
                AnalyticsLogger::WrappedCustomLogException(std::string(SlotName(slot)) + ".Build",
                                                           e);
            }
        }
        // Which destinations this start has, for a run's log.
        std::string built;
        // The separator is written only when the text is no longer empty, so two entries give
        // "FirebaseAnalyticsProvider, AdjustAnalyticsProvider".
        for (const auto& entry : s.analyticsProviders)
            built += (built.empty() ? "" : ", ") + std::string(SlotName(entry.slot));
        AnalyticsLogger::Main().InfoTag(TAG, "Analytics providers built: " + built);
    } else {
        AnalyticsLogger::Main().WarnTag(TAG, "No analytics settings: no provider is built.");
    }

    s.isInitialized = false;
    s.gamingId.clear();
    s.gamingIdSet = false;
    // Raised last, when everything the other methods dereference has been created.
    s.started = true;
    s.starting = false;
}

// The hub, started on first use. A provider's constructor that subscribes during the start
// gets the hub being started.
HubState& Hub() {
    HubState& s = Raw();
    if (!s.started && !s.starting) Start(s);
    return s;
}

// Runs one action on one provider and logs whatever it throws under "<provider>.<operation>". The
// second handler catches thrown values that do not derive from std::exception and wraps them in a
// runtime_error, since the logger needs an exception to take. The result tells the caller whether
// the action came through.
bool TryRunProviderAction(const std::shared_ptr<IAnalyticsProvider>& provider,
                          const std::function<void(IAnalyticsProvider&)>& action,
                          const std::string& operationName) {
    try {
        action(*provider);
        return true;
    } catch (const std::exception& e) {
        AnalyticsLogger::WrappedCustomLogException(ProviderName(*provider) + "." + operationName,
                                                   e);
    } catch (...) {
        AnalyticsLogger::WrappedCustomLogException(ProviderName(*provider) + "." + operationName,
                                                   std::runtime_error("unknown exception"));
    }
    return false;
}

// Goes on after a failure: with three providers of which one throws, the other two still run, the
// result is 1 and one summary warning follows the exception's own entry. An empty list gives 0.
// The list must not change during the loop, which is why callers pass a copy.
int32_t RunProviderActionSafe(const std::vector<ProviderEntry>& providers,
                              const std::function<void(IAnalyticsProvider&)>& action,
                              const std::string& operationName) {
    int32_t failures = 0;
    for (const auto& entry : providers)
        if (!TryRunProviderAction(entry.provider, action, operationName)) ++failures;
    if (failures > 0)
        AnalyticsLogger::Main().WarnTag(TAG, std::to_string(failures) +
                                                 " analytics provider(s) failed during " +
                                                 operationName + ".");
    return failures;
}

// Missing settings count as available; only excludeGameAnalyticsSDK makes the answer false. It is
// worked out once and then kept until the state is replaced.
bool IsGameAnalyticsAvailable(HubState& s) {
    if (!s.isGameAnalyticsAvailable)
        s.isGameAnalyticsAvailable = !(s.settings && s.settings->excludeGameAnalyticsSDK);
    return *s.isGameAnalyticsAvailable;
}

// The result points into the provider vector, so it holds only until that vector is next changed.
// Null when the slot was not built or has been taken off the list.
const ProviderEntry* FindSlot(const HubState& s, AnalyticsProviderSlot slot) {
    for (const auto& e : s.analyticsProviders)
        if (e.slot == slot) return &e;
    return nullptr;
}

// A null entry and a provider without the deactivatable interface are both passed over quietly.
// The raw pointer in the lambda stays valid because the entry holds the provider for the whole
// call.
void Deactivate(const ProviderEntry* entry) {
    if (!entry) return;
    if (auto* d = dynamic_cast<IDeactivatableAnalyticsProvider*>(entry->provider.get()))
        TryRunProviderAction(
            entry->provider, [d](IAnalyticsProvider&) { d->Deactivate(); }, "Deactivate");
}

// Reads one loading time and raises its event; nothing when the duration is negative or
// nobody listens. Answers whether the event was raised.
bool ReportLoadingTime(AnalyticsManager::LoadingTimeEvent& event, int64_t duration, int64_t start,
                       int64_t end) {
    // Zero passes as a real measurement; only a negative duration is refused.
    if (duration < 0 || event.Empty()) return false;
    LoadingTimeAnalyticsInfo info;
    info.duration = duration;
    info.start = start;
    info.end = end;
    info.sessionId = Hub().loadingTimes->GetSessionId();
    event.Invoke(info);
    return true;
}

// The memory telemetry sits below the hub: it gets the hub's QEL-only events and the
// analytics log here; the SDK host binds the rest before the hub is instantiated.
void StartMemoryTelemetry() {
    auto& sources = LowMemorySessionTracker::Bindings();
    // A route already bound by the host is kept; only an empty one is filled. The payload is
    // passed on by address and is borrowed for the length of the call, so listeners that need it
    // later must copy it.
    if (!sources.trackCustomQelEvent)
        sources.trackCustomQelEvent = [](const std::string& name,
                                         const EventContextProperties& payload) {
            AnalyticsManager::TrackCustomQelEvent(name, &payload);
        };
    MemoryTelemetryLog::SetWarningSink([](const std::string& tag, const std::string& message) {
        AnalyticsLogger::Main().WarnTag(tag, message);
    });
    // Started last, so that the event route and the warning sink are in place before the tracker
    // has anything to report.
    LowMemorySessionTracker::Start();
}

// Joins the two halves of a sample into one record: the frame rates, frame counts and memory
// warnings come from the continuous part, and battery, volume, memory and thermal state from the
// fixed part.
PerformanceMetricsAnalyticsInfo ToAnalyticsInfo(const PerformanceSample& sample) {
    const ContinuousMetrics& c = sample.continuous;
    const FixedPointMetrics& f = sample.fixed;
    PerformanceMetricsAnalyticsInfo info;
    info.MeasurementType = sample.type;
    info.MeasurementContext = sample.context;
    info.MeasurementDuration = c.Duration;
    info.BatteryLevel = f.BatteryLevel;
    info.Volume = f.VolumeLevel;
    info.AverageMemoryUsagePercentage = f.MemoryUsagePercent;
    info.Fps = FloatMetric(c.MinFps, c.MaxFps, c.AvgFps, c.VarFps);
    const auto memory = static_cast<float>(f.MemoryUsage);
    // There is a single memory reading, so it serves as minimum, maximum and average with a
    // variance of 0: a reading of 512 becomes (512, 512, 512, 0).
    info.MemoryUsage = FloatMetric(memory, memory, memory, 0);
    info.SystemMemoryUsage = static_cast<float>(f.SystemMemoryUsage);
    info.SystemMemoryUsagePercentage = f.SystemMemoryUsagePercent;
    info.LowMemoryWarnings = c.LowMemoryWarnings;
    info.BadFrames = c.BadFrames;
    info.TerribleFrames = c.TerribleFrames;
    info.ThermalState = f.ThermalState;
    return info;
}

// The performance managers sit below the hub: their samples come back through this sink.
std::shared_ptr<FrameCounterService>& FrameCounters(HubState& s) {
    // Set on every call, not only when the service is made. The lambda captures nothing, so
    // setting it again changes nothing, and no tracker is built before its samples have a way back
    // to the hub.
    PerformanceTrackingManager::SetSampleSink([](const PerformanceSample& sample) {
        AnalyticsManager::TrackPerformanceMetrics(ToAnalyticsInfo(sample));
    });
    // Dispose empties this pointer, so a later call makes a new service.
    if (!s.frameCounterService) s.frameCounterService = std::make_shared<FrameCounterService>();
    return s.frameCounterService;
}

void StartPerformanceMonitor(HubState& s) {
    const auto& read = AnalyticsBindings::Get().readPerformanceMetricsConfig;
    // Without a bound reader the config's default values decide whether monitoring runs.
    const PerformanceMetricsConfig config = read ? read() : PerformanceMetricsConfig{};
    if (!config.active) return;
    auto& service = FrameCounters(s);
    FixedPointMetrics::InitThermalState(config.enableThermalState);
    // The negated form refuses 0 and negative periods, and would refuse a NaN as well, which a
    // test for "period <= 0" lets through. The frame counters are already set up at this point,
    // and scene and custom windows do not use the period, so they still work after this return.
    if (!(config.period > 0)) {
        AnalyticsLogger::Main().WarnTag(TAG,
                                        "Performance period must be above 0; no interval "
                                        "samples are taken.");
        return;
    }
    // Instantiate may run more than once; the earlier interval tracker is disposed before the new
    // one takes its place.
    if (s.intervalBasedPTM) s.intervalBasedPTM->Dispose();
    s.intervalBasedPTM =
        std::make_unique<IntervalBasedPerformanceTrackingManager>(service, config.period);
}

// A value that has no enum name is written as its number, so an unexpected destination still shows
// up in the log. An empty list gives an empty string.
std::string JoinNames(const std::vector<AnalyticsProvider>& providers) {
    std::string out;
    for (size_t i = 0; i < providers.size(); ++i) {
        if (i) out += ", ";
        const auto name = Engine::EnumName(providers[i]);
        out += name ? std::string(*name) : std::to_string(static_cast<int>(providers[i]));
    }
    return out;
}

}  // namespace

// --- Life cycle -----------------------------------------------------------------------------

void AnalyticsManager::Instantiate(
    const std::string& mediation,
    const std::optional<AnalyticsRefactorRemoteConfig>& overrideConfig) {
    HubState& s = Hub();
    auto& main = AnalyticsLogger::Main();
    // An override is used as it is and the bound reader is not asked. With neither an override nor
    // a reader, the default config applies.
    if (overrideConfig) {
        s.cachedRefactorConfig = *overrideConfig;
        main.DebugTag(TAG, "AnalyticsManager Instantiate(): RemoteConfig from override: " +
                               overrideConfig->ToString());
    } else {
        const auto& read = AnalyticsBindings::Get().readAnalyticsRefactorRemoteConfig;
        s.cachedRefactorConfig = read ? read() : AnalyticsRefactorRemoteConfig{};
        main.DebugTag(TAG,
                      "AnalyticsManager Instantiate(): RemoteConfig from ZantryOrvel result: " +
                          s.cachedRefactorConfig->ToString());
    }
    const bool useRefactoredModule = s.cachedRefactorConfig->UseRefactoredModule();
    // Stored before any provider is instantiated, so wrapped log calls made by the providers
    // already go to the log that belongs to the chosen path.
    QelV2Active().store(useRefactoredModule);

    // Comes after the flag is stored, because a level set through SetLogLevel reaches the legacy
    // log only while the default path is in force.
    if (const auto& update = AnalyticsBindings::Get().updateAnalyticsLogLevel) update();
    main.InfoTag(TAG, "Instantiating Analytics");

    if (!IsGameAnalyticsAvailable(s)) {
        // The exclusion has to be made in both lists: this one supplies destinations for custom
        // events that name none, the other holds the provider itself.
        std::erase(s.defaultAnalyticsProvider, AnalyticsProvider::GameAnalytics);
        // Matches by the provider's own enum value and not by its slot; a provider without the
        // logger base is never matched.
        auto isGameAnalytics = [](const ProviderEntry& e) {
            const auto* p = dynamic_cast<const BaseAnalyticsProviderWithLogger*>(e.provider.get());
            return p && p->GetProviderEnum() == AnalyticsProvider::GameAnalytics;
        };
        // Copied before the erase below, so the provider's reference count does not reach zero
        // while its handlers are still subscribed.
        for (const auto& e : s.analyticsProviders)
            if (isGameAnalytics(e)) s.retiredProviders.push_back(e);
        std::erase_if(s.analyticsProviders, isGameAnalytics);
    }

    main.DebugTag(TAG, "Calling Instantiate() for providers");
    const auto instantiate = [&mediation](IAnalyticsProvider& p) { p.Instantiate(mediation); };
    // A copy: a provider may subscribe or unsubscribe other providers' handlers meanwhile.
    const auto providers = s.analyticsProviders;
    // The two QEL providers are passed over here, since only the one on the chosen path may be
    // instantiated. The others each run under the guard, so a failure in one leaves the next
    // unaffected.
    for (const auto& entry : providers) {
        if (entry.slot == AnalyticsProviderSlot::ZantryAnalytics ||
            entry.slot == AnalyticsProviderSlot::QelAnalytics)
            continue;
        TryRunProviderAction(entry.provider, instantiate, "Instantiate");
    }

    // Exactly one QEL path stays subscribed.
    const ProviderEntry* defaultPath = FindSlot(s, AnalyticsProviderSlot::ZantryAnalytics);
    const ProviderEntry* workerPath = FindSlot(s, AnalyticsProviderSlot::QelAnalytics);
    // The path not chosen is deactivated before the other is instantiated, so an event raised in
    // between is not handled by both. Either pointer may be null when that provider was not built;
    // the step is then skipped, and the hub runs without that path.
    if (useRefactoredModule) {
        Deactivate(defaultPath);
        main.DebugTag(TAG, "Calling Instantiate on QelAnalyticsProvider");
        if (workerPath) TryRunProviderAction(workerPath->provider, instantiate, "Instantiate");
    } else {
        Deactivate(workerPath);
        main.DebugTag(TAG, "Calling Instantiate on ZantryAnalyticsProvider");
        if (defaultPath) TryRunProviderAction(defaultPath->provider, instantiate, "Instantiate");
    }
    // The monitors come after the providers, so the samples and events they raise are sent when
    // the chosen QEL path is already set up.
    StartPerformanceMonitor(s);
    StartMemoryTelemetry();
    // Without settings the manager is still initialized, with nullopt for its settings.
    ConversionEventsManager::Instance().Initialize(
        s.settings ? std::optional<ConversionEventsSettings>(s.settings->conversionEvents)
                   : std::nullopt);
}

int32_t AnalyticsManager::InitializeWithConsent(
    const std::optional<AnalyticsGdprConsent>& consent) {
    HubState& s = Hub();
    AnalyticsLogger::Main().InfoTag(TAG, "Initializing Analytics");
    // Built once and passed to every provider alike. An absent consent is passed on as absent, not
    // as a refusal; without settings the China flag is false and the Facebook app id is empty.
    AnalyticsProviderInfo info;
    info.Consent = consent;
    info.IsChinaBuild = s.settings && s.settings->isChinaStore;
    info.FacebookAppId = s.settings ? s.settings->facebookAppId : std::string();
    const auto providers = s.analyticsProviders;
    const int32_t failures = RunProviderActionSafe(
        providers, [&info](IAnalyticsProvider& p) { p.Initialize(info); }, "Initialize");
    // This and the flag below do not depend on the providers' success. With two of five failing,
    // the hub still counts as initialized and the caller learns of it from the returned 2.
    AnalyticsStorageHelper::Instance().SaveLastActiveDate();
    s.isInitialized = true;
    return failures;
}

// Works on a copy of the provider list, as Instantiate does. The failure count is not used,
// because the helper has already logged the failures.
void AnalyticsManager::UpdateMediation(const std::string& mediation) {
    const auto providers = Hub().analyticsProviders;
    RunProviderActionSafe(
        providers, [&mediation](IAnalyticsProvider& p) { p.UpdateMediation(mediation); },
        "UpdateMediation");
}

// Stops the clocks on pause and starts them again on return. A paused mobile app can be ended by
// the system without further notice, so pending events are flushed and the last active date is
// saved at this point.
void AnalyticsManager::OnApplicationPause(bool pauseStatus) {
    HubState& s = Hub();
    if (pauseStatus) {
        s.gameTimer->Pause();
        if (const auto& flush = AnalyticsBindings::Get().flushPendingEvents) flush();
        // Before InitializeWithConsent has run, a pause leaves the stored date as it was.
        if (s.isInitialized) AnalyticsStorageHelper::Instance().SaveLastActiveDate();
        s.loadingTimes->Pause();
    } else {
        s.gameTimer->Resume();
        s.loadingTimes->Unpause();
    }
}

// Moves only the game timer; the loading timers follow the pause call alone. One interruption can
// bring both a focus loss and a pause, so the game timer may get two pauses in a row.
void AnalyticsManager::OnApplicationFocus(bool hasFocus) {
    HubState& s = Hub();
    if (hasFocus)
        s.gameTimer->Resume();
    else
        s.gameTimer->Pause();
}

// Disposes the trackers before the frame counter service they were built on. The providers, the
// events and the started flag stay, so the hub does not start again, and a later scene or custom
// window creates its tracker and the service anew.
void AnalyticsManager::Dispose() {
    HubState& s = Hub();
    if (s.intervalBasedPTM) s.intervalBasedPTM->Dispose();
    if (s.sceneBasedPTM) s.sceneBasedPTM->Dispose();
    if (s.customPTM) s.customPTM->Dispose();
    if (s.frameCounterService) s.frameCounterService->Dispose();
    s.intervalBasedPTM.reset();
    s.sceneBasedPTM.reset();
    s.customPTM.reset();
    s.frameCounterService.reset();
    LowMemorySessionTracker::Stop();
}

// --- Reports --------------------------------------------------------------------------------

void AnalyticsManager::TrackApplicationLaunch() {
    HubState& s = Hub();
    auto& storage = AnalyticsStorageHelper::Instance();
    // Counted before any event goes out, so handlers that read the launch count find this launch
    // included.
    storage.IncrementAppLaunchCount();
    // A first launch raises both events, the first-launch one ahead of the ordinary one. The date
    // is stored before the event, so its handlers can already read it.
    if (storage.IsFirstAppLaunch()) {
        storage.SaveFirstAppLaunchDate();
        s.events.onApplicationFirstLaunch.Invoke();
    }
    s.events.onApplicationLaunch.Invoke();
    // Set after the handlers have run, so during the first launch HasApplicationLaunched() still
    // answers false inside them.
    s.hasApplicationLaunched = true;
}

void AnalyticsManager::TrackOpenZMDebugger() {
    Hub().events.onZMDebuggerOpened.Invoke();
}

// Updates the stored level, the game count and the per-game rewarded counter before the event, so
// handlers see the values of the new round. The parameters are taken by value because a missing
// definition id is filled in: level "12" without an id is reported with levelDefinitionID "12",
// while an empty level leaves the id empty.
void AnalyticsManager::TrackGameStarted(GameStartedParameters parameters) {
    HubState& s = Hub();
    s.hasGameStarted = true;
    s.gameTimer->Start();
    auto& storage = AnalyticsStorageHelper::Instance();
    storage.UpdateCurrentLevel(parameters.level);
    storage.IncrementGameCount();
    storage.ResetRewardedWatchedPerGame();
    if (parameters.levelDefinitionID.empty() && !parameters.level.empty())
        parameters.levelDefinitionID = parameters.level;
    s.events.onGameStarted.Invoke(parameters);
}

void AnalyticsManager::TrackGamePauseButtonClicked(bool pauseStatus) {
    HubState& s = Hub();
    if (pauseStatus)
        s.gameTimer->Pause();
    else
        s.gameTimer->Resume();
}

// Closes a round in two stages. The stored counters, the high score and onGamePlayed are handled
// on every call, while onGameFinished is raised only if a start or a restore came before. The
// parameters are taken by value because the duration, the level and the definition id are filled
// in here.
void AnalyticsManager::TrackGameFinished(GameFinishedParameters parameters) {
    HubState& s = Hub();
    // Stopped first, so the storage work and the onGamePlayed handlers do not add to the duration
    // read further down.
    s.gameTimer->Stop();
    auto& storage = AnalyticsStorageHelper::Instance();
    // A finish without a level says nothing new about the current one.
    if (parameters.level) storage.UpdateCurrentLevel(*parameters.level);
    if (parameters.status) storage.IncrementSuccessfulGameCount();
    // Worked out before onGamePlayed, which carries the result together with the game count.
    const bool isHighscore = storage.UpdateGameHighestScore(parameters.score);
    if (!s.events.onGamePlayed.Empty())
        s.events.onGamePlayed.Invoke(storage.GetGameCount(), isHighscore);
    parameters.gameDuration = s.gameTimer->GetDuration();
    // Filled in only after the stored level was dealt with, so this value is not saved as the
    // current level. The dereferences below rely on the level being set from here on.
    if (!parameters.level) parameters.level = NO_GAME_LEVEL;
    if (parameters.levelDefinitionID.empty() && !parameters.level->empty())
        parameters.levelDefinitionID = *parameters.level;
    if (s.hasGameStarted) {
        // Cleared before the event is raised. A handler that starts the next game sets the flag
        // again, and clearing it afterwards would make that game's finish be ignored.
        s.hasGameStarted = false;
        s.events.onGameFinished.Invoke(parameters);
    } else {
        AnalyticsLogger::Main().WarnTag(
            TAG, "Game Finish was called before Game Started. Ignoring event.");
    }
    storage.ResetRewardedWatchedPerGame();
}

// Takes up a round that was already reported as started: the finish will be accepted, but no start
// event is raised and the game count stays as it is.
void AnalyticsManager::RestoreGameStarted(const std::string& level, const std::string& id) {
    HubState& s = Hub();
    s.hasGameStarted = true;
    auto& storage = AnalyticsStorageHelper::Instance();
    storage.UpdateCurrentLevel(level);
    storage.RestoreGameRoundId(id);
}

// An absent list and an empty one both mean the default destinations: GameAnalytics,
// FirebaseAnalytics and ZantryAnalytics, without GameAnalytics once it has been excluded. A list
// with entries is used unchanged. The hub does not filter by it: the list goes along as an
// argument to every listener of the event.
void AnalyticsManager::TrackCustomEvent(
    const std::string& eventName, const std::optional<std::string>& type,
    const std::optional<std::vector<AnalyticsProvider>>& analyticsProviders,
    const EventContextProperties* contextVariables) {
    HubState& s = Hub();
    AnalyticsLogger::Main().DebugTag(
        TAG, "TrackCustomEvent: AnalyticsProviders: " +
                 (analyticsProviders ? std::to_string(analyticsProviders->size()) : std::string()) +
                 "; " +
                 "providers = " + (analyticsProviders ? JoinNames(*analyticsProviders) : ""));
    const std::vector<AnalyticsProvider> destinations =
        analyticsProviders && !analyticsProviders->empty() ? *analyticsProviders
                                                           : s.defaultAnalyticsProvider;
    s.events.onTrackCustomEvent.Invoke(eventName, type, destinations, contextVariables);
}

// Raises the same event as TrackCustomEvent with the destinations fixed to ZantryAnalytics, so a
// listener needs no separate subscription for it.
void AnalyticsManager::TrackCustomQelEvent(const std::string& eventName,
                                           const EventContextProperties* contextVariables,
                                           const std::optional<std::string>& type) {
    HubState& s = Hub();
    const std::vector<AnalyticsProvider> destinations = s.qelOnlyProvider;
    s.events.onTrackCustomEvent.Invoke(eventName, type, destinations, contextVariables);
}

void AnalyticsManager::TrackEvent(const std::string& eventName,
                                  const std::optional<std::string>& data,
                                  const std::optional<std::string>& eventType,
                                  const EventContextProperties* contextVariables) {
    Hub().events.onTrackEvent.Invoke(eventName, data, eventType, contextVariables);
}

// Raises a different event from the string overload, so a listener that wants both forms must
// subscribe to both. The data and the context are passed as borrowed pointers and may be null.
void AnalyticsManager::TrackEvent(QelEventName eventName, const AnalyticsDictionary* data,
                                  const std::optional<std::string>& eventType,
                                  const EventContextProperties* contextVariables) {
    Hub().events.onTrackEventWithDictionaryData.Invoke(eventName, data, eventType,
                                                       contextVariables);
}

void AnalyticsManager::TrackItemTransaction(const ItemTransactionParameters& parameters) {
    Hub().events.onTrackItemTransaction.Invoke(parameters);
}

// The three status reports go to the dispatcher and not to an event of the hub; code that wants to
// follow them gets it from GetRsConfigStatusEventDispatcher().
void AnalyticsManager::TrackZoCallEvent(RsConfigStatusOrigin origin, const std::string& url) {
    Hub().dispatcher->TriggerCall(origin, url);
}

void AnalyticsManager::TrackZoApplyConfigEvent(RsConfigStatusOrigin origin, bool timeout) {
    Hub().dispatcher->TriggerApplyConfig(origin, timeout);
}

void AnalyticsManager::TrackZoStatusEvent(RsConfigStatusOrigin origin,
                                          const ZantryOrvelInitAnalyticsInfo& info,
                                          const std::string& errorMessage,
                                          const AnalyticsDictionary* transportData) {
    Hub().dispatcher->TriggerStatusChange(origin, info, errorMessage, transportData);
}

void AnalyticsManager::TrackZantryOrvelAbTestAssignment(
    const ZantryOrvelAbTestAnalyticsInfo& info) {
    Hub().events.onAbTestAssignment.Invoke(info);
}

void AnalyticsManager::TrackZantryOrvelAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info) {
    Hub().events.onAbTestExit.Invoke(info);
}

void AnalyticsManager::TrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& info) {
    Hub().events.onPerformanceMetrics.Invoke(info);
}

void AnalyticsManager::TrackZantryFunnel(const std::string& funnelName, const std::string& stepName,
                                         int32_t stepPosition,
                                         const EventContextProperties* contextVariables) {
    Hub().events.onZantryFunnel.Invoke(funnelName, stepName, stepPosition, contextVariables);
}

// Raises onAttributionReceived only. TrackAttribution takes the same record but raises
// onAttributionChanged, so neither call implies the other.
void AnalyticsManager::NotifyAttributionReceived(const AttributionAnalyticsInfo& info) {
    Hub().events.onAttributionReceived.Invoke(info);
}

void AnalyticsManager::TrackAttribution(const AttributionAnalyticsInfo& info) {
    Hub().events.onAttributionChanged.Invoke(info);
}

// The first provider in list order that has data wins. Providers without the attribution
// interface, and those that have no data yet, are passed over; nullopt means none could answer.
std::optional<AttributionData> AnalyticsManager::GetAttributionData() {
    const auto providers = Hub().analyticsProviders;
    for (const auto& entry : providers)
        if (auto* p = dynamic_cast<IAnalyticsAttributionProvider*>(entry.provider.get()))
            if (auto data = p->GetAttributionData()) return data;
    return std::nullopt;
}

// Writes two functions per list entry: for an entry named Foo, TrackFoo() raises onFoo and
// OnFooEvent() returns it for subscribing. The names match the members of HubEvents because both
// come from the same list.
#define ZANTRY_ANALYTICS_DEFINE_CLIENT_EVENT(Stem)                       \
    void AnalyticsManager::Track##Stem() {                               \
        Hub().events.on##Stem.Invoke();                                  \
    }                                                                    \
    AnalyticsManager::NoArgsEvent& AnalyticsManager::On##Stem##Event() { \
        return Hub().events.on##Stem;                                    \
    }
ZANTRY_ANALYTICS_CLIENT_EVENTS(ZANTRY_ANALYTICS_DEFINE_CLIENT_EVENT)
#undef ZANTRY_ANALYTICS_DEFINE_CLIENT_EVENT

void AnalyticsManager::TrackLevelStart(int32_t level) {
    Hub().events.onLevelStart.Invoke(level);
}
void AnalyticsManager::TrackLevelComplete(int32_t level) {
    Hub().events.onLevelComplete.Invoke(level);
}
Engine::Event<int32_t>& AnalyticsManager::OnLevelStartEvent() {
    return Hub().events.onLevelStart;
}
Engine::Event<int32_t>& AnalyticsManager::OnLevelCompleteEvent() {
    return Hub().events.onLevelComplete;
}

// --- Loading times --------------------------------------------------------------------------

void AnalyticsManager::OnGameInteractable() {
    HubState& s = Hub();
    // Once the event has gone out, later calls do nothing, not even stop the timer.
    if (s.hasGameInteractableCalled) return;
    auto& t = *s.loadingTimes;
    // Stopped before the reads below, which take the duration and the end time from it.
    t.StopGlobalLoadingTimer();
    // The flag is set only once the event went out, so a failed attempt leaves the next free.
    if (ReportLoadingTime(s.events.onGameInteractable, t.GetRealGlobalLoadingTimeDuration(),
                          t.GetGlobalLoadingTimeStartTimestamp(),
                          t.GetGlobalLoadingTimeEndTimestamp()))
        s.hasGameInteractableCalled = true;
}

void AnalyticsManager::StartTrackingZantryMoxelSDKInitializationLoadingTime() {
    Hub().loadingTimes->StartZantryMoxelSDKLoadingTimer();
}

// Closes the span opened by StartTrackingZantryMoxelSDKInitializationLoadingTime(). There is no
// once-only flag as in OnGameInteractable(), so a repeated call can raise the event again.
void AnalyticsManager::TrackZantryMoxelSDKInitializationLoadingTime() {
    HubState& s = Hub();
    auto& t = *s.loadingTimes;
    t.StopZantryMoxelSDKLoadingTimer();
    ReportLoadingTime(s.events.onZantryMoxelSDKInitialized,
                      t.GetZantryMoxelSDKRealLoadingTimeDuration(),
                      t.GetZantryMoxelSDKLoadingTimeStartTimestamp(),
                      t.GetZantryMoxelSDKLoadingTimeEndTimestamp());
}

void AnalyticsManager::TrackEngineEngineStarted() {
    HubState& s = Hub();
    auto& t = *s.loadingTimes;
    t.StopEngineLoadingTimer();
    ReportLoadingTime(s.events.onEngineEngineStarted, t.GetEngineLoadingTimeDuration(),
                      t.GetEngineLoadingTimeStartTimestamp(), t.GetEngineLoadingTimeEndTimestamp());
}

void AnalyticsManager::StartPrivacyFlowTimer() {
    Hub().loadingTimes->StartPrivacyFlowTimer();
}
void AnalyticsManager::StopPrivacyFlowTimer() {
    Hub().loadingTimes->StopPrivacyFlowTimer();
}
// Unlike the other loading reports, this one stops no timer: it reads what the start and stop
// calls above have left, so StopPrivacyFlowTimer() belongs before it.
void AnalyticsManager::TrackPrivacyLoadingTime() {
    HubState& s = Hub();
    auto& t = *s.loadingTimes;
    ReportLoadingTime(s.events.onPrivacyInitialized, t.GetPrivacyFlowLoadingTime(),
                      t.GetPrivacyFlowLoadingTimeStartTimestamp(),
                      t.GetPrivacyFlowLoadingTimeEndTimestamp());
}
void AnalyticsManager::StartPrivacyScreenDisplayingTimer() {
    Hub().loadingTimes->StartPrivacyScreenDisplayingTimer();
}
void AnalyticsManager::StopPrivacyScreenDisplayingTimer() {
    Hub().loadingTimes->StopPrivacyScreenDisplayingTimer();
}
void AnalyticsManager::StartAttDisplayingTimer() {
    Hub().loadingTimes->StartAttDisplayingTimer();
}
void AnalyticsManager::StopAttDisplayingTimer() {
    Hub().loadingTimes->StopAttDisplayingTimer();
}
// The reference is good until Internal::Reset replaces the hub state, so it should not be stored
// for longer.
LoadingTimerManager& AnalyticsManager::LoadingTimes() {
    return *Hub().loadingTimes;
}

// --- Performance sampling windows -----------------------------------------------------------

namespace {
// Created on first use and again after Dispose has dropped it. The performance config is not
// consulted, so scene windows work even when interval monitoring is off; the same holds for the
// custom tracker below.
SceneBasedPerformanceTrackingManager& SceneTracking() {
    HubState& s = Hub();
    if (!s.sceneBasedPTM)
        s.sceneBasedPTM = std::make_unique<SceneBasedPerformanceTrackingManager>(FrameCounters(s));
    return *s.sceneBasedPTM;
}
CustomPerformanceTrackingManager& CustomTracking() {
    HubState& s = Hub();
    if (!s.customPTM)
        s.customPTM = std::make_unique<CustomPerformanceTrackingManager>(FrameCounters(s));
    return *s.customPTM;
}
}  // namespace

void AnalyticsManager::StartTrackScenePerformance(const std::string& sceneName) {
    SceneTracking().StartSceneTracking(sceneName);
}
void AnalyticsManager::StopTrackScenePerformance() {
    SceneTracking().StopSceneTracking();
}
void AnalyticsManager::StartTrackCustomPerformance(const std::string& key) {
    CustomTracking().StartTracking(key);
}
void AnalyticsManager::StopTrackCustomPerformance(const std::string& key) {
    CustomTracking().StopTracking(key);
}

// --- State ----------------------------------------------------------------------------------

void AnalyticsManager::SetLogLevel(bool enable, Engine::LogType globalLevel) {
    // Starts the hub if nothing has done so yet. If the handler installed by the start calls this
    // while the start is still running, Hub() returns at once and no second start begins.
    Hub();
    AnalyticsLogger::Main().DebugTag(TAG, std::string("SetLogLevel(") +
                                              (enable ? "True" : "False") + ", " +
                                              Engine::LogTypeName(globalLevel) + ") called");
    // Switched off wins over the global level. When enabled, Error maps to ERROR and Warning to
    // WARNING, and every other type ends at DEBUG, the most talkative level.
    AnalyticsLogLevel level = AnalyticsLogLevel::DISABLED;
    if (enable) {
        switch (globalLevel) {
            case Engine::LogType::Error:
                level = AnalyticsLogLevel::ERROR;
                break;
            case Engine::LogType::Warning:
                level = AnalyticsLogLevel::WARNING;
                break;
            default:
                level = AnalyticsLogLevel::DEBUG;
                break;
        }
    }
    // The wrapper passes the level on only while the default path is in force; on the worker path
    // this call leaves the legacy level alone.
    AnalyticsLogger::WrappedSetLogLevel(level);
}

std::string AnalyticsManager::GetGamingId() {
    HubState& s = Hub();
    // PlayerPrefs is read once. After that the cached value answers, even when it is empty.
    if (!s.gamingIdSet) {
        s.gamingId = Engine::PlayerPrefs::HasKey(GAMING_ID_KEY)
                         ? Engine::PlayerPrefs::GetString(GAMING_ID_KEY)
                         : std::string();
        s.gamingIdSet = true;
    }
    return s.gamingId;
}

void AnalyticsManager::SetGamingId(const std::string& gamingId) {
    HubState& s = Hub();
    // Written to PlayerPrefs and to the cache together, so the next read needs no lookup and both
    // hold the same id.
    Engine::PlayerPrefs::SetString(GAMING_ID_KEY, gamingId);
    s.gamingId = gamingId;
    s.gamingIdSet = true;
}

void AnalyticsManager::ClearGamingId() {
    HubState& s = Hub();
    Engine::PlayerPrefs::DeleteKey(GAMING_ID_KEY);
    s.gamingId.clear();
    // Stays true on purpose: after the delete, the empty cache is the known answer and no new
    // lookup is needed.
    s.gamingIdSet = true;
}

// Searches the active providers only, so one that was retired is not found. The caller shares
// ownership, which keeps the provider alive after it leaves the list. Null when no provider has
// that enum value.
std::shared_ptr<BaseAnalyticsProviderWithLogger> AnalyticsManager::GetProviderLoggerWithEnum(
    AnalyticsProvider providerEnum) {
    for (const auto& entry : Hub().analyticsProviders)
        if (auto p = std::dynamic_pointer_cast<BaseAnalyticsProviderWithLogger>(entry.provider))
            if (p->GetProviderEnum() == providerEnum) return p;
    return nullptr;
}

// Compares what the settings ask for with what is on the provider list. With an adjustAppToken set
// but no Adjust provider built, the result holds "AdjustAnalyticsProvider". Without settings
// nothing was asked for, so nothing is missing.
std::vector<std::string> AnalyticsManager::MissingProviders() {
    HubState& s = Hub();
    std::vector<std::string> missing;
    if (!s.settings) return missing;
    const AnalyticsSettings& a = *s.settings;
    // QelAnalytics and AppLovinEvents are not in this table, so their absence is not reported.
    const std::pair<AnalyticsProviderSlot, bool> named[] = {
        {AnalyticsProviderSlot::GameAnalytics, !a.excludeGameAnalyticsSDK},
        {AnalyticsProviderSlot::Firebase, a.useFirebaseAnalytics},
        {AnalyticsProviderSlot::Adjust, !a.adjustAppToken.empty()},
        {AnalyticsProviderSlot::TikTok, !a.tiktokAppId.empty()},
        {AnalyticsProviderSlot::ZantryAnalytics, a.useZantryAnalytics},
    };
    for (const auto& [slot, on] : named)
        if (on && !FindSlot(s, slot)) missing.emplace_back(SlotName(slot));
    return missing;
}

// Goes to the atomic directly and not through Hub(): the logger calls this from any thread and
// also while the hub is starting.
bool AnalyticsManager::IsQelV2Active() {
    return QelV2Active().load();
}
bool AnalyticsManager::HasGameStarted() {
    return Hub().hasGameStarted;
}
bool AnalyticsManager::HasApplicationLaunched() {
    return Hub().hasApplicationLaunched;
}
bool AnalyticsManager::IsInitialized() {
    return Hub().isInitialized;
}
std::optional<AnalyticsRefactorRemoteConfig>
AnalyticsManager::CachedAnalyticsRefactorRemoteConfig() {
    // Empty until Instantiate has run.
    return Hub().cachedRefactorConfig;
}
RsConfigStatusEventDispatcher& AnalyticsManager::GetRsConfigStatusEventDispatcher() {
    return *Hub().dispatcher;
}
// Null when the start found no settings, so callers must check.
std::shared_ptr<const AnalyticsSettings> AnalyticsManager::Settings() {
    return Hub().settings;
}
// A snapshot in list order without the retired providers; changing it does not touch the hub.
std::vector<std::shared_ptr<IAnalyticsProvider>> AnalyticsManager::Providers() {
    std::vector<std::shared_ptr<IAnalyticsProvider>> out;
    for (const auto& entry : Hub().analyticsProviders) out.push_back(entry.provider);
    return out;
}
std::vector<AnalyticsProvider> AnalyticsManager::DefaultAnalyticsProviders() {
    return Hub().defaultAnalyticsProvider;
}

// --- Events ---------------------------------------------------------------------------------

AnalyticsManager::NoArgsEvent& AnalyticsManager::OnApplicationFirstLaunchEvent() {
    // The accessors from here on return references into the hub state and start the hub if needed,
    // so subscribing may be a caller's first contact with it. After Internal::Reset the handlers
    // have to be added again.
    return Hub().events.onApplicationFirstLaunch;
}
AnalyticsManager::NoArgsEvent& AnalyticsManager::OnApplicationLaunchEvent() {
    return Hub().events.onApplicationLaunch;
}
Engine::Event<const GameStartedParameters&>& AnalyticsManager::OnGameStartedEvent() {
    return Hub().events.onGameStarted;
}
Engine::Event<const GameFinishedParameters&>& AnalyticsManager::OnGameFinishedEvent() {
    return Hub().events.onGameFinished;
}
AnalyticsManager::GamePlayedDelegate& AnalyticsManager::OnGamePlayed() {
    return Hub().events.onGamePlayed;
}
AnalyticsManager::TrackCustomEventDelegate& AnalyticsManager::OnTrackCustomEvent() {
    return Hub().events.onTrackCustomEvent;
}
AnalyticsManager::TrackEventDelegate& AnalyticsManager::OnTrackEvent() {
    return Hub().events.onTrackEvent;
}
AnalyticsManager::TrackEventWithDictionaryDataDelegate&
AnalyticsManager::OnTrackEventWithDictionaryData() {
    return Hub().events.onTrackEventWithDictionaryData;
}
Engine::Event<const ItemTransactionParameters&>& AnalyticsManager::OnTrackItemTransactionEvent() {
    return Hub().events.onTrackItemTransaction;
}
AnalyticsManager::NoArgsEvent& AnalyticsManager::OnZMDebuggerOpenedEvent() {
    return Hub().events.onZMDebuggerOpened;
}
Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>&
AnalyticsManager::OnTrackZantryOrvelAbTestAssignmentEvent() {
    return Hub().events.onAbTestAssignment;
}
Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>&
AnalyticsManager::OnTrackZantryOrvelAbTestExitEvent() {
    return Hub().events.onAbTestExit;
}
Engine::Event<const PerformanceMetricsAnalyticsInfo&>&
AnalyticsManager::OnTrackPerformanceMetricsEvent() {
    return Hub().events.onPerformanceMetrics;
}
AnalyticsManager::TrackZantryFunnelEventDelegate& AnalyticsManager::OnTrackZantryFunnelEvent() {
    return Hub().events.onZantryFunnel;
}
Engine::Event<const AttributionAnalyticsInfo&>& AnalyticsManager::OnAttributionReceivedEvent() {
    return Hub().events.onAttributionReceived;
}
Engine::Event<const AttributionAnalyticsInfo&>& AnalyticsManager::OnAttributionChangedEvent() {
    return Hub().events.onAttributionChanged;
}
AnalyticsManager::LoadingTimeEvent& AnalyticsManager::OnGameInteractableEvent() {
    return Hub().events.onGameInteractable;
}
AnalyticsManager::LoadingTimeEvent& AnalyticsManager::OnZantryMoxelSDKInitializedEvent() {
    return Hub().events.onZantryMoxelSDKInitialized;
}
AnalyticsManager::LoadingTimeEvent& AnalyticsManager::OnPrivacyInitializedEvent() {
    return Hub().events.onPrivacyInitialized;
}
AnalyticsManager::LoadingTimeEvent& AnalyticsManager::OnEngineEngineStartedEvent() {
    return Hub().events.onEngineEngineStarted;
}

// Returns the hub to its state before first use, so the next call through Hub() starts it afresh
// with new settings and providers.
void AnalyticsManager::Internal::Reset() {
    // The old hub goes after the new one is in place: a provider's destructor may still
    // reach for the hub, which must not start again meanwhile.
    HubState old = std::move(Raw());
    // Assigned explicitly, because a moved-from state keeps its plain flags, such as started, at
    // their old values.
    Raw() = HubState{};
    // While this is set, a destructor that calls Hub() gets the new, empty state, in which the
    // timers and the dispatcher do not exist yet.
    Raw().starting = true;
    { HubState dropped = std::move(old); }
    Raw().starting = false;
    // Back to the default path, so wrapped log calls go to the legacy log again.
    QelV2Active().store(false);
    // These modules keep their state outside HubState, so replacing it does not reach them and
    // each needs its own reset.
    LowMemorySessionTracker::Internal::Reset();
    ConversionEventsManager::Instance().Initialize(std::nullopt, std::nullopt);
    ZantryFunnelsManager::Internal::Reset();
    FixedPointMetrics::Internal::RemoveThermalState();
}

}  // namespace Zantry::Moxel::Internal::Analytics
