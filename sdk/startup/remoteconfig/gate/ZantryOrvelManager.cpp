#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPrebuiltData.h"
#include "sdk/startup/remoteconfig/document/HurlicTransportConfiguration.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchPolicy.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetcher.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitHttpStack.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigApplier.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigRejectedException.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitExceptionPolicy.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The steps of the start-up that the main-thread apply below calls back into.
struct ZantryOrvelManagerAccess {
    static void StartOnDefaultsAfterForget(const HurlicFetchReport& report) {
        ZantryOrvelManager::StartOnDefaultsAfterForget(report);
    }
    static void RaiseInitializationFinishedCallback() {
        ZantryOrvelManager::RaiseInitializationFinishedCallback();
    }
};

namespace {

using Clock = std::chrono::system_clock;
using Utils::EngineThreadExecutor;

constexpr const char* Tag = ZantryOrvelManager::LogTag;

Core::Diagnostics::LogCategory& Log() {
    return ZantryOrvelLogger::Main();
}

struct ManagerState {
    std::mutex mutex;
    std::optional<RemoteConfigSettings> settings;
    ZantryOrvelGatePorts ports;
    std::shared_ptr<ZantryOrvelConfigurationManager> configurationManager;
    std::shared_ptr<ZantryOrvelInitHttpStack> httpStack;
    std::shared_ptr<::Engine::Http::Client> httpClientForStack;
    std::shared_ptr<IConfigFetcher> initFetcher;
    std::shared_ptr<ZantryOrvelConfigApplier> applier;
    HurlicTransportDecision lastTransportDecision = HurlicTransportDecision::Undecided;
    std::optional<std::string> lastLocalZoUrl;
    std::atomic<uint64_t> session{1};

    // Main thread only.
    bool initCalled = false;
    std::function<void()> callback;
    bool callbackInvoked = false;
    Clock::time_point initStart{};
    std::optional<int> msUntilInitCallback;
    bool trackPrebuiltConfigOnInit = false;
    int epochAtInitRequest = 0;
    int refreshesPersistedAtInitRequest = 0;
    std::optional<bool> hadCacheAtInitRequest;

    std::atomic<bool> isInitialized{false};
    std::atomic<int> currentTimeout{0};
    std::atomic<bool> prebuiltUsedThisSession{false};
    std::atomic<bool> fellBackToDirect{false};
    std::atomic<bool> hurlicSyncInFlight{false};
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

// Runs on the main thread (at once when already there), unless the process state was
// reset meanwhile.
void Post(std::function<void()> action) {
    const uint64_t session = S().session.load();
    EngineThreadExecutor::Execute([session, action = std::move(action)] {
        if (S().session.load() == session) action();
    });
}

int AccountEpoch() {
    auto ports = ZantryOrvelManager::Ports();
    return ports.accountEpoch ? ports.accountEpoch() : 0;
}

bool ForgottenSince(int epoch) {
    auto ports = ZantryOrvelManager::Ports();
    return ports.forgottenSince && ports.forgottenSince(epoch);
}

int PersistedRefreshCount() {
    auto ports = ZantryOrvelManager::Ports();
    return ports.persistedRefreshCount ? ports.persistedRefreshCount() : 0;
}

std::string ExceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(ZantryOrvelInitExceptionPolicy::Unwrap(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

std::string Formatted(const std::string& format, const Core::Diagnostics::FormatArgs& args) {
    return Core::Diagnostics::CompositeFormat::Format(format, args);
}

void ApplyFetchOutcomeOnMainThread(ConfigFetchOutcome outcome,
                                   std::shared_ptr<const ZantryOrvelParsedConfig> preparsed,
                                   const HurlicFetchReport& report);

void ApplySyncOutcomeOnMainThread(const std::optional<ConfigSyncOutcome>& sync,
                                  HurlicFetchReport& report) {
    if (!sync) return;
    const auto ports = ZantryOrvelManager::Ports();
    const bool applied =
        ports.applySyncOutcome && ports.applySyncOutcome(*sync, S().epochAtInitRequest);
    report.RecordSync(*sync, applied);
}

::Engine::Task<void> LoadOnPool(std::shared_ptr<ZantryOrvelConfigFetchPolicy> policy,
                                std::shared_ptr<IConfigFetcher> transport, std::string url,
                                std::string storedEtag, std::string cachedJson, bool prewarm,
                                bool noNetwork, std::shared_ptr<IConfigFetcher> fallback) {
    ConfigFetchOutcome outcome = co_await policy->FetchAsync(transport, url, storedEtag, cachedJson,
                                                             prewarm, noNetwork, {}, fallback);
    const bool fallbackUsed = policy->FallbackTransportUsed();
    auto backend = std::dynamic_pointer_cast<HurlicHttpConfigFetcher>(transport);
    HurlicFetchReport report = HurlicFetchReport::For(ZantryOrvelManager::LastTransportDecision(),
                                                      backend.get(), fallbackUsed);
    std::optional<ConfigSyncOutcome> sync;
    if (auto source = std::dynamic_pointer_cast<IConfigSyncSource>(transport)) {
        ConfigSyncOutcome drained;
        if (source->TryDrainSyncOutcome(drained)) sync = std::move(drained);
    }
    std::shared_ptr<const ZantryOrvelParsedConfig> parsed;
    // The body becomes typed records here, so the main thread only swaps tables.
    if (outcome.ResponseCode == 200 && !outcome.ResponseBody.empty())
        parsed = ZantryOrvelConfigurationManager::ParseInBackground(outcome.ResponseBody);
    outcome.RequestMetrics.ExecuteEnqueuedUtc = Clock::now();
    Post([outcome = std::move(outcome), parsed, fallbackUsed, report,
          sync = std::move(sync)]() mutable {
        struct ClearInFlight {
            ~ClearInFlight() { S().hurlicSyncInFlight.store(false); }
        } clear;
        if (fallbackUsed) S().fellBackToDirect.store(true);
        ApplySyncOutcomeOnMainThread(sync, report);
        ApplyFetchOutcomeOnMainThread(std::move(outcome), std::move(parsed), report);
    });
}

}  // namespace

// --- Settings, ports and process state ------------------------------------------------------

void ZantryOrvelManager::SetSettings(std::optional<RemoteConfigSettings> settings) {
    std::lock_guard lock(S().mutex);
    S().settings = std::move(settings);
}

std::optional<RemoteConfigSettings> ZantryOrvelManager::Settings() {
    std::lock_guard lock(S().mutex);
    return S().settings;
}

void ZantryOrvelManager::SetPorts(ZantryOrvelGatePorts ports) {
    std::shared_ptr<ZantryOrvelConfigurationManager> manager;
    {
        std::lock_guard lock(S().mutex);
        S().ports = std::move(ports);
        manager = S().configurationManager;
    }
    if (manager) manager->SetParameterCapture(S().ports.captureParameters);
}

ZantryOrvelGatePorts ZantryOrvelManager::Ports() {
    std::lock_guard lock(S().mutex);
    return S().ports;
}

std::shared_ptr<ZantryOrvelConfigurationManager> ZantryOrvelManager::ConfigurationManager() {
    std::unique_lock lock(S().mutex);
    if (S().configurationManager) return S().configurationManager;
    const ZantryOrvelServiceAddresses addresses =
        S().settings ? S().settings->serviceAddresses : ZantryOrvelServiceAddresses{};
    auto capture = S().ports.captureParameters;
    lock.unlock();
    // Built outside the lock: loading the local configuration logs and reads resources.
    auto manager = std::make_shared<ZantryOrvelConfigurationManager>(addresses);
    manager->SetParameterCapture(std::move(capture));
    lock.lock();
    if (!S().configurationManager) S().configurationManager = std::move(manager);
    return S().configurationManager;
}

std::shared_ptr<ZantryOrvelInitHttpStack> ZantryOrvelManager::HttpStack() {
    auto manager = ConfigurationManager();
    std::lock_guard lock(S().mutex);
    if (!S().httpStack)
        S().httpStack = std::make_shared<ZantryOrvelInitHttpStack>(manager->HealthCheckUrl(),
                                                                   S().httpClientForStack);
    return S().httpStack;
}

std::shared_ptr<::Engine::Http::Client> ZantryOrvelManager::RefreshHttpClient() {
    return HttpStack()->Client();
}

void ZantryOrvelManager::ResetAndPrewarm() {
    auto manager = ConfigurationManager();
    std::shared_ptr<ZantryOrvelInitHttpStack> old;
    {
        std::lock_guard lock(S().mutex);
        old = std::move(S().httpStack);
        S().initFetcher.reset();
        S().lastTransportDecision = HurlicTransportDecision::Undecided;
        S().lastLocalZoUrl.reset();
    }
    if (old) old->Reset();
    S().fellBackToDirect.store(false);
    S().hurlicSyncInFlight.store(false);
    HttpStack()->TryPrewarmOnce();
}

void ZantryOrvelManager::Internal::Reset() {
    ManagerState& s = S();
    std::shared_ptr<ZantryOrvelInitHttpStack> stack;
    {
        std::lock_guard lock(s.mutex);
        stack = std::move(s.httpStack);
        s.settings.reset();
        s.httpClientForStack.reset();
        s.ports = {};
        s.configurationManager.reset();
        s.initFetcher.reset();
        s.applier.reset();
        s.lastTransportDecision = HurlicTransportDecision::Undecided;
        s.lastLocalZoUrl.reset();
    }
    if (stack) stack->Reset();
    s.session.fetch_add(1);
    s.initCalled = false;
    s.callback = nullptr;
    s.callbackInvoked = false;
    s.initStart = {};
    s.msUntilInitCallback.reset();
    s.trackPrebuiltConfigOnInit = false;
    s.epochAtInitRequest = 0;
    s.refreshesPersistedAtInitRequest = 0;
    s.hadCacheAtInitRequest.reset();
    s.isInitialized.store(false);
    s.currentTimeout.store(0);
    s.prebuiltUsedThisSession.store(false);
    s.fellBackToDirect.store(false);
    s.hurlicSyncInFlight.store(false);
}

void ZantryOrvelManager::Internal::UseHttpClient(std::shared_ptr<::Engine::Http::Client> client) {
    std::lock_guard lock(S().mutex);
    S().httpClientForStack = std::move(client);
}

bool ZantryOrvelManager::IsInitialized() {
    return S().isInitialized.load();
}
int ZantryOrvelManager::CurrentTimeoutInMilliseconds() {
    return S().currentTimeout.load();
}
std::chrono::system_clock::time_point ZantryOrvelManager::InitStartUtc() {
    return S().initStart;
}
bool ZantryOrvelManager::PrebuiltConfigUsedThisSession() {
    return S().prebuiltUsedThisSession.load();
}
HurlicTransportDecision ZantryOrvelManager::LastTransportDecision() {
    std::lock_guard lock(S().mutex);
    return S().lastTransportDecision;
}
bool ZantryOrvelManager::LastTransportFellBackToDirect() {
    return S().fellBackToDirect.load();
}
bool ZantryOrvelManager::IsInitHurlicSyncInFlight() {
    return S().hurlicSyncInFlight.load();
}
std::optional<std::string> ZantryOrvelManager::LastLocalZoUrl() {
    std::lock_guard lock(S().mutex);
    return S().lastLocalZoUrl;
}
bool ZantryOrvelManager::HasCache() {
    auto saved = ZantryOrvelPersistentData::SavedConfig();
    return saved && !saved->empty();
}
int ZantryOrvelManager::EpochAtInitRequest() {
    return S().epochAtInitRequest;
}
std::shared_ptr<IConfigFetcher> ZantryOrvelManager::InitFetcher() {
    std::lock_guard lock(S().mutex);
    return S().initFetcher;
}
std::shared_ptr<HurlicHttpConfigFetcher> ZantryOrvelManager::HurlicTransport() {
    return std::dynamic_pointer_cast<HurlicHttpConfigFetcher>(InitFetcher());
}
bool ZantryOrvelManager::IsHurlicEnabled() {
    const auto record =
        ConfigurationManager()->GetItemOrDefault<RemoteConfig::HurlicTransportConfiguration>();
    return record && record->enabled;
}
std::shared_ptr<ZantryOrvelConfigApplier> ZantryOrvelManager::Applier() {
    std::lock_guard lock(S().mutex);
    return S().applier;
}

void ZantryOrvelManager::KeepInitCacheStateForReporting() {
    auto applier = Applier();
    if (applier && S().hadCacheAtInitRequest)
        applier->ReportCacheStateAtRequest(*S().hadCacheAtInitRequest);
}

// --- Start-up ----------------------------------------------------------------------------------

void ZantryOrvelManager::Initialize(std::function<void()> initFinishedCallback) {
    ManagerState& s = S();
    if (s.initCalled) {
        if (initFinishedCallback && IsInitialized()) initFinishedCallback();
        return;
    }
    s.initCalled = true;
    const ZantryOrvelGatePorts ports = Ports();
    if (ports.missingPorts) {
        const std::string missing = ports.missingPorts();
        if (!missing.empty())
            Log().WarnTag(Tag, "Initializing with no host connected for: " + missing +
                                   ". What these report is dropped. ZantryMoxel starts "
                                   "ZantryOrvel through ZantryOrvelIntegration, after "
                                   "ConnectPorts.");
    }
    s.callback = std::move(initFinishedCallback);
    s.callbackInvoked = false;
    s.initStart = Clock::now();
    s.msUntilInitCallback.reset();
    if (ports.paramStoreInitialize) ports.paramStoreInitialize();

    ChooseTimeout();
    auto manager = ConfigurationManager();
    {
        std::lock_guard lock(s.mutex);
        s.applier = std::make_shared<ZantryOrvelConfigApplier>(manager, s.currentTimeout.load());
    }
    const bool seeded = manager->WasSeededFromPrebuilt();
    s.trackPrebuiltConfigOnInit = seeded;
    s.prebuiltUsedThisSession.store(seeded);

    // A failure in the part that runs here (the parameter capture, say) ends like a failed
    // fetch: the continuation is still released.
    try {
        LoadConfiguration();
    } catch (...) {
        OnLoadConfigurationFaulted(std::current_exception());
    }
}

void ZantryOrvelManager::ChooseTimeout() {
    auto record =
        ConfigurationManager()->GetItemOrDefault<RemoteConfig::RemoteConfigConfiguration>();
    const bool hasCache = HasCache();
    const bool seeded = ConfigurationManager()->WasSeededFromPrebuilt();
    int timeout = 0;
    if (hasCache && !seeded) {
        timeout = std::max(0, record->InitTimeoutInMillisecondsWithCache());
    } else {
        const auto settings = Settings();
        const int configured = settings ? settings->zantryOrvelInitTimeoutInMillisecondsWithoutCache
                                        : DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE;
        if (configured >= 0 && configured <= MaxInitTimeoutInMillisecondsWithoutCache) {
            timeout = configured;
        } else {
            timeout = DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE;
            Log().WarnTag(Tag, Formatted("Init timeout without cache {0}ms is outside 0-{1}ms, ",
                                         {configured, MaxInitTimeoutInMillisecondsWithoutCache}) +
                                   Formatted("using {0}ms", {timeout}));
        }
    }
    S().currentTimeout.store(timeout);
    Log().InfoTag(Tag,
                  Formatted("Has cache: {0}, Seeded from prebuilt: {1}, ", {hasCache, seeded}) +
                      Formatted("Init with current timeout -> {0}ms", {timeout}));
}

void ZantryOrvelManager::LoadConfiguration() {
    ManagerState& s = S();
    const ZantryOrvelGatePorts ports = Ports();
    const int epoch = AccountEpoch();
    auto manager = ConfigurationManager();

    std::optional<ZantryOrvelParamSnapshot> snapshot;
    const ZantryOrvelConfigurationManager::ParameterCapture capture =
        ports.captureParameters ? ports.captureParameters : [] { return ZantryOrvelParameters{}; };
    const std::string url = manager->GetConfigurationUrl(capture, snapshot, false);
    // Without a service address the address is relative: the request fails at once in the
    // HTTP stack, which looks no host up; the line says which setting is missing.
    if (url.find("://") == std::string::npos)
        Log().ErrorTag(Tag, std::string("No configuration service address: the setting ") +
                                ZantryOrvelServiceAddresses::SettingName(
                                    ZantryOrvelPersistentData::SavedServer()) +
                                " is empty, so the configuration is not fetched");
    auto stack = HttpStack();

    std::shared_ptr<IConfigFetcher> transport = InitFetcher();
    std::string backendAddress;
    bool isBackend = false;
    if (!transport) {
        s.epochAtInitRequest = epoch;
        HurlicTransportDecision decision = HurlicTransportDecision::Undecided;
        if (ports.tryCreateBackendFetcher)
            transport = ports.tryCreateBackendFetcher(stack->Client(), snapshot, epoch, decision,
                                                      backendAddress);
        isBackend = transport != nullptr;
        if (!transport) transport = std::make_shared<ZantryOrvelConfigFetcher>(stack->Client());
        {
            std::lock_guard lock(s.mutex);
            s.lastTransportDecision = decision;
            s.initFetcher = transport;
            s.lastLocalZoUrl = url;
        }
        if (isBackend)
            Log().InfoTagFormat(Tag, "Config transport: Hurlic HTTP ({0}) at {1}.",
                                {ToText(decision), backendAddress});
        else
            Log().InfoTagFormat(Tag, "Config transport: direct ZO ({0}).", {ToText(decision)});
    } else {
        std::lock_guard lock(s.mutex);
        s.lastLocalZoUrl = url;
    }

    s.hurlicSyncInFlight.store(isBackend);
    s.refreshesPersistedAtInitRequest = PersistedRefreshCount();
    if (ports.trackCall)
        ports.trackCall(RsConfigStatusOrigin::Engine, isBackend ? backendAddress : url);

    const bool prewarm = stack->PrewarmCompleted();
    const bool noNetwork = ::Engine::Application::internetReachability() ==
                           ::Engine::NetworkReachability::NotReachable;
    const std::string storedEtag = ZantryOrvelPersistentData::SavedEtag().value_or("");
    const std::string cachedJson = ZantryOrvelPersistentData::SavedConfig().value_or("");
    s.hadCacheAtInitRequest = !cachedJson.empty();

    auto policy = std::make_shared<ZantryOrvelConfigFetchPolicy>(
        s.currentTimeout.load(), [] { OnUiTimeoutFired(); },
        ZantryOrvelConfigFetchPolicy::BackgroundHttpCapMs,
        ZantryOrvelConfigFetchPolicy::PrimaryBudgetWithFallbackMs);
    std::shared_ptr<IConfigFetcher> fallback =
        isBackend ? std::make_shared<ZantryOrvelConfigFetcher>(stack->Client()) : nullptr;

    ::Engine::Task<void> load = ::Engine::Tasks::Run(
        [policy, transport, url, storedEtag, cachedJson, prewarm, noNetwork, fallback] {
            return LoadOnPool(policy, transport, url, storedEtag, cachedJson, prewarm, noNetwork,
                              fallback);
        });
    load.OnCompleted(
        [load] {
            if (load.IsFaulted()) OnLoadConfigurationFaulted(load.Exception());
        },
        ::Engine::ContinueOn::Pool);
}

void ZantryOrvelManager::OnUiTimeoutFired() {
    Post([] {
        Log().InfoTagFormat(Tag, "ZantryOrvel TimeOut - Cancelling ZO init after {0}ms timeout",
                            {CurrentTimeoutInMilliseconds()});
        ApplyDefaultsIfForgottenSinceRequest();
        if (auto applier = Applier()) applier->TrackInvalidApplyConfigEvent(true);
        RaiseInitializationFinishedCallback();
    });
}

void ZantryOrvelManager::OnLoadConfigurationFaulted(std::exception_ptr exception) {
    ZantryOrvelInitExceptionPolicy::ReportIfUnexpected(
        exception, "ZantryOrvelManager.OnLoadConfigurationFaulted");
    const std::string message = ExceptionMessage(exception);
    Post([message] {
        S().hurlicSyncInFlight.store(false);
        ApplyDefaultsIfForgottenSinceRequest();
        auto applier = Applier();
        if (applier) applier->TrackInvalidApplyConfigEvent(false);
        RaiseInitializationFinishedCallback();
        if (!applier) return;
        if (S().msUntilInitCallback && applier->LastInitInfo())
            applier->RefreshMsUntilInitCallback(*S().msUntilInitCallback);
        applier->TrackLastInitStatusEvent(
            RsConfigStatusOrigin::Engine, message,
            HurlicFetchReport::For(LastTransportDecision(), nullptr, false).ToDictionary());
    });
}

void ZantryOrvelManager::ApplyDefaultsIfForgottenSinceRequest() {
    if (!S().callbackInvoked && ForgottenSince(S().epochAtInitRequest))
        ConfigurationManager()->ApplyDefaultConfiguration();
}

void ZantryOrvelManager::StartOnDefaultsAfterForget(const HurlicFetchReport& report) {
    Log().InfoTag(Tag,
                  "Init's response arrived after the player's account changed; starting on the "
                  "default config instead.");
    ConfigurationManager()->ApplyDefaultConfiguration();
    RaiseInitializationFinishedCallback();
    if (auto applier = Applier()) {
        applier->TrackInvalidApplyConfigEvent(false);
        applier->TrackLastInitStatusEvent(
            RsConfigStatusOrigin::Engine,
            std::string(
                "Init's response discarded: the player's account changed while it was in flight."),
            report.ToDictionary());
    }
}

void ZantryOrvelManager::RaiseInitializationFinishedCallback() {
    ManagerState& s = S();
    if (s.callbackInvoked) return;
    if (!s.msUntilInitCallback)
        s.msUntilInitCallback =
            ZantryOrvelInitTimings::ComputeMsSinceInit(s.initStart, Clock::now());
    s.callbackInvoked = true;
    s.isInitialized.store(true);
    const ZantryOrvelGatePorts ports = Ports();
    // A failing continuation is the host's to report, but the hooks still run so that a
    // refresh owed since before the start is not lost.
    try {
        if (auto callback = s.callback) callback();
    } catch (...) {
        if (ports.onInitialized) ports.onInitialized();
        throw;
    }
    if (ports.onInitialized) ports.onInitialized();
    if (s.trackPrebuiltConfigOnInit) {
        s.trackPrebuiltConfigOnInit = false;
        auto applier = Applier();
        const auto& info = applier ? applier->LastInitInfo() : std::nullopt;
        const bool fresh =
            info && !info->infos.ConfigFrom304 && info->infos.HttpResponseCode == 200;
        if (!fresh && ports.trackCustomEvent) {
            EventContextProperties context;
            context.Set("prebuilt_config_age_days",
                        static_cast<int32_t>(ZantryOrvelPrebuiltData::GetMetaAgeDays()));
            ports.trackCustomEvent("use_cache_from_prebuilt_config", context);
        }
    }
}

namespace {

void ApplyFetchOutcomeOnMainThread(ConfigFetchOutcome outcome,
                                   std::shared_ptr<const ZantryOrvelParsedConfig> preparsed,
                                   const HurlicFetchReport& report) {
    ManagerState& s = S();
    ZantryOrvelInitTimings& timings = outcome.RequestMetrics;
    timings.MsPreNetwork =
        ZantryOrvelInitTimings::ComputeMsSinceInit(s.initStart, timings.FetchStartUtc);
    timings.MsExecutorWait =
        ZantryOrvelInitTimings::ComputeMsSinceInit(timings.ExecuteEnqueuedUtc, Clock::now());

    const bool noRefreshSince = PersistedRefreshCount() == s.refreshesPersistedAtInitRequest;
    const bool forgotten = ForgottenSince(s.epochAtInitRequest);
    if (forgotten && !s.callbackInvoked) {
        ZantryOrvelManagerAccess::StartOnDefaultsAfterForget(report);
        return;
    }
    if (preparsed && !noRefreshSince)
        Log().InfoTag(Tag,
                      "Init's response arrived after a refresh cached a newer config; the cache "
                      "keeps the refresh's.");
    const bool mayPersist = noRefreshSince && !forgotten;

    auto applier = ZantryOrvelManager::Applier();
    auto manager = ZantryOrvelManager::ConfigurationManager();
    std::optional<std::string> errorMessage;
    try {
        applier->Apply(outcome, RsConfigStatusOrigin::Engine, s.msUntilInitCallback, preparsed,
                       mayPersist, forgotten);
    } catch (const ZantryOrvelConfigRejectedException& e) {
        Log().WarnTag(Tag, std::string("Configuration payload rejected (") + e.what() +
                               ") \xE2\x80\x94 continuing so the init callback still fires.");
        errorMessage = std::string("Init failed: ") + e.what();
    } catch (const std::exception& e) {
        Log().ExceptionTag(e, Tag,
                           "Applying the configuration failed \xE2\x80\x94 continuing so the init "
                           "callback still fires.");
        errorMessage = std::string("Init failed: configuration could not be applied - ") + e.what();
    }
    const bool caught = errorMessage.has_value();

    if (!s.callbackInvoked) {
        ZantryOrvelManagerAccess::RaiseInitializationFinishedCallback();
        if (caught) {
            applier->TrackInvalidApplyConfigEvent(false);
        } else {
            applier->TrackApplyConfigEvent(RsConfigStatusOrigin::Engine);
            if (outcome.ResponseCode == 304)
                Log().WarnTag(Tag,
                              "304 Not Modified arrived without a cached body \xE2\x80\x94 config "
                              "not applied and AB-test analytics skipped.");
            else if (outcome.ResponseCode == 200)
                applier->TrackAbTestModificationsPostCallback();
        }
    }
    if (s.msUntilInitCallback) applier->RefreshMsUntilInitCallback(*s.msUntilInitCallback);

    EventContextProperties transportData = report.ToDictionary();
    if (!noRefreshSince) transportData.Set(ZantryOrvelManager::InitSupersededByRefreshKey, true);
    applier->TrackLastInitStatusEvent(RsConfigStatusOrigin::Engine, errorMessage, transportData);

    if (!caught && preparsed && mayPersist) manager->SaveConfig(outcome.ResponseBody);
    // The address is written even for an answer that was not used: it names the last
    // answer the client persisted a decision about.
    if (mayPersist) ZantryOrvelPersistentData::SetSavedURL(outcome.Url);
    if (!caught && outcome.NewEtag && mayPersist)
        ZantryOrvelPersistentData::SetSavedEtag(*outcome.NewEtag);
}

}  // namespace

// --- A/B ids ---------------------------------------------------------------------------------

namespace {
std::shared_ptr<const ZantryConfig> LiveAb() {
    return ZantryOrvelManager::ConfigurationManager()->CurrentZantryConfig();
}
template <class F>
std::optional<std::string> FromAb(F read) {
    auto config = LiveAb();
    if (!config) return std::nullopt;
    return read(*config);
}
template <class F>
std::vector<std::string> ListFromAb(F read) {
    auto config = LiveAb();
    if (!config) return {};
    return read(*config);
}
}  // namespace

std::optional<std::string> ZantryOrvelManager::GetConfigurationId() {
    return FromAb([](const ZantryConfig& c) { return c.ConfigurationId(); });
}
std::optional<std::string> ZantryOrvelManager::GetSegmentationUuid() {
    return FromAb([](const ZantryConfig& c) { return c.SegmentIds(); });
}
std::optional<std::string> ZantryOrvelManager::GetAbTestUuids() {
    return FromAb([](const ZantryConfig& c) { return c.AbTestIds(); });
}
std::optional<std::string> ZantryOrvelManager::GetAbTestCohortUuids() {
    return FromAb([](const ZantryConfig& c) { return c.CohortIds(); });
}
std::optional<std::string> ZantryOrvelManager::GetAbTestTreatmentUuids() {
    return FromAb([](const ZantryConfig& c) { return c.TreatmentIds(); });
}
std::optional<std::string> ZantryOrvelManager::GetAbTestCohortNames() {
    return FromAb([](const ZantryConfig& c) { return c.CohortNames(); });
}
std::optional<std::string> ZantryOrvelManager::GetAbTestVersionUuid() {
    return FromAb([](const ZantryConfig& c) { return c.VersionNumber(); });
}
std::optional<std::string> ZantryOrvelManager::GetMainAbTestUuid() {
    return FromAb([](const ZantryConfig& c) { return std::optional(c.MainAbTestId()); });
}
std::optional<std::string> ZantryOrvelManager::GetMainAbTestCohortUuid() {
    return FromAb([](const ZantryConfig& c) { return std::optional(c.MainCohortId()); });
}
std::optional<std::string> ZantryOrvelManager::GetMainAbTestCohortName() {
    return FromAb([](const ZantryConfig& c) { return std::optional(c.MainCohortName()); });
}
std::vector<std::string> ZantryOrvelManager::GetSegmentationUuidsAsList() {
    return ListFromAb([](const ZantryConfig& c) { return c.SegmentIdsToList(); });
}
std::vector<std::string> ZantryOrvelManager::GetAbTestUuidsAsList() {
    return ListFromAb([](const ZantryConfig& c) { return c.AbTestIdsToList(); });
}
std::vector<std::string> ZantryOrvelManager::GetAbTestCohortUuidsAsList() {
    return ListFromAb([](const ZantryConfig& c) { return c.CohortIdsToList(); });
}
std::vector<std::string> ZantryOrvelManager::GetAbTestTreatmentUuidsAsList() {
    return ListFromAb([](const ZantryConfig& c) { return c.TreatmentIdsToList(); });
}
std::vector<std::string> ZantryOrvelManager::GetAbTestCohortNamesAsList() {
    return ListFromAb([](const ZantryConfig& c) { return c.CohortNamesToList(); });
}
bool ZantryOrvelManager::GetDebuggerAuthorization() {
    auto debug = ConfigurationManager()->CurrentZantryDebug();
    return debug && debug->Authorized();
}
std::optional<std::string> ZantryOrvelManager::GetRawConfiguration() {
    return ConfigurationManager()->RawConfig();
}
JsonTable ZantryOrvelManager::GetItemsJson() {
    return ConfigurationManager()->GetJsonConfigurations();
}
std::string ZantryOrvelManager::GetNextSessionConfigurationUrl() {
    return ConfigurationManager()->GetConfigurationURL(true);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
