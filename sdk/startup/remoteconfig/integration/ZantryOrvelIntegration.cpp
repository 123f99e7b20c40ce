/*
 * Connects the remote-configuration client to the rest of the SDK. Small adapters translate the
 * client's port calls into analytics, crash-reporting and privacy calls, and GatePorts wraps those
 * ports and the parameter store in callbacks for the start-up gate. Initialize subscribes to data
 * deletion, starts the two adapters that gather parameters, captures the player's current A/B
 * tests and only then starts the manager. The flags, adapters and tracker live in one static state
 * behind a mutex, which is released before calls such as provider registration and A/B test
 * tracking.
 */
#include "sdk/startup/remoteconfig/integration/ZantryOrvelIntegration.h"

#include <mutex>
#include <stdexcept>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelAbTestsTracker.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/ZantryMoxelVariables.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamSources.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// The gate and the analytics hub each have their own enum, and the value crosses by number.
// Enumerators must keep equal values on both sides, since the casts compile even when they differ.
Analytics::RsConfigStatusOrigin ToAnalytics(RsConfigStatusOrigin origin) {
    return static_cast<Analytics::RsConfigStatusOrigin>(static_cast<int32_t>(origin));
}

// Copies field by field between two separate structs of the same name. A field added to the gate's
// struct reaches analytics only once it is also copied here.
Analytics::ZantryOrvelInitAnalyticsInfo ToAnalytics(const ZantryOrvelInitAnalyticsInfo& info) {
    Analytics::ZantryOrvelInitAnalyticsInfo out;
    out.AppConfigTtfbMs = info.AppConfigTtfbMs;
    out.ConfigFetchAttempt = info.ConfigFetchAttempt;
    out.ConfigFrom304 = info.ConfigFrom304;
    out.ConfigHttpHeadersStatus = static_cast<Analytics::ConfigHttpHeadersStatus>(
        static_cast<int32_t>(info.ConfigHttpHeadersStatus));
    out.ContentEncoding =
        static_cast<Analytics::ConfigContentEncoding>(static_cast<int32_t>(info.ContentEncoding));
    out.DeserializationTime = info.DeserializationTime;
    out.DurationInMilliseconds = info.DurationInMilliseconds;
    out.EtagChanged = info.EtagChanged;
    out.EtagPresent = info.EtagPresent;
    out.FormatIssue = info.FormatIssue;
    out.HasCache = info.HasCache;
    out.HasTimeout = info.HasTimeout;
    out.HttpResponseCode = info.HttpResponseCode;
    out.InitWaitBudgetExceeded = info.InitWaitBudgetExceeded;
    // The source is optional and the target is filled with a plain number, so a missing time is
    // reported as 0.
    out.MsUntilInitCallback = info.MsUntilInitCallback.value_or(0);
    out.MsPreNetwork = info.MsPreNetwork;
    out.MsExecutorWait = info.MsExecutorWait;
    out.NoNetworkAtInit = info.NoNetworkAtInit;
    out.PayloadSize = info.PayloadSize;
    out.PrewarmCompleted = info.PrewarmCompleted;
    out.ResponseBodyReadMs = info.ResponseBodyReadMs;
    out.Timeout = info.Timeout;
    return out;
}

// Guarded by mutex, apart from the mutex itself. adaptersStarted is claimed before the two
// adapters exist, so the flag alone does not prove that they are ready.
struct IntegrationState {
    std::mutex mutex;
    bool adaptersStarted = false;
    std::unique_ptr<ZantryOrvelSegmentationManager> segmentationManager;
    std::unique_ptr<ZantryOrvelFirstAdCpmRecorder> firstAdCpmRecorder;
    // Shared and const, so the gate's callback can go on using its copy after Reset has dropped
    // this one.
    std::shared_ptr<const ZantryOrvelAbTestsTracker> tracker;
    bool loadRegistered = false;
};

IntegrationState& S() {
    static IntegrationState state;
    return state;
}

// A plain function rather than a lambda, because its address is what lets SubscribeToDeleteData
// find and remove the earlier subscription.
void ForgetPlayerOnDeleteData() {
    ZantryOrvelParamStore::ForgetPlayer();
}

}  // namespace

// --- Adapters ---------------------------------------------------------------------------------

void ZantryMoxelCrashReporter::Log(const std::string& message) {
    ZantryMoxel::LogCrashReportingMessage(message);
}

void ZantryMoxelCrashReporter::LogException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined behaviour, so an empty one is dropped here.
    if (!exception) return;
    // An exception_ptr gives no direct access to its object, so it is thrown again and caught by
    // type.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        ZantryMoxel::LogException(e);
    } catch (...) {
        // A thrown int or string, for example, has no what() text, so a fixed message is logged in
        // its place.
        ZantryMoxel::LogException(std::runtime_error("A non-standard exception was thrown."));
    }
}

void ZantryMoxelCrashReporter::ForgetConfigUrl() {
    ZantryMoxel::SetCrashReportingCustomData("zo-url", "");
}

void ZantryMoxelTelemetry::TrackCall(RsConfigStatusOrigin origin, const std::string& url) {
    Analytics::AnalyticsManager::TrackZoCallEvent(ToAnalytics(origin), url);
}

void ZantryMoxelTelemetry::TrackApplyConfig(RsConfigStatusOrigin origin, bool timeout) {
    Analytics::AnalyticsManager::TrackZoApplyConfigEvent(ToAnalytics(origin), timeout);
}

void ZantryMoxelTelemetry::TrackStatus(RsConfigStatusOrigin origin,
                                       const ZantryOrvelInitAnalyticsInfo& info,
                                       const std::string& errorMessage,
                                       const EventContextProperties& transportData) {
    // The pointer passed below refers to this local and is valid only during the call. An empty
    // dictionary is sent as null.
    const auto data = Analytics::AnalyticsDictionary::FromContext(transportData);
    Analytics::AnalyticsManager::TrackZoStatusEvent(ToAnalytics(origin), ToAnalytics(info),
                                                    errorMessage, data.empty() ? nullptr : &data);
}

void ZantryMoxelTelemetry::TrackAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& info) {
    Analytics::AnalyticsManager::TrackZantryOrvelAbTestAssignment(info);
}

void ZantryMoxelTelemetry::TrackAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& info) {
    Analytics::AnalyticsManager::TrackZantryOrvelAbTestExit(info);
}

void ZantryMoxelTelemetry::TrackEvent(Analytics::QelEventName eventName,
                                      const Analytics::AnalyticsDictionary& data) {
    Analytics::AnalyticsManager::TrackEvent(eventName, &data);
}

void ZantryMoxelTelemetry::TrackCustomEvent(const std::string& eventName,
                                            const EventContextProperties& contextProperties) {
    // The provider list limits custom events from this client to the SDK's own analytics provider.
    ZantryMoxel::TrackCustomEventWithContext(
        eventName, contextProperties, std::nullopt,
        std::vector<Analytics::AnalyticsProvider>{Analytics::AnalyticsProvider::ZantryAnalytics});
}

void ZantryMoxelPlayerAccount::SetGamingId(const std::string& gamingId) {
    Analytics::AnalyticsManager::SetGamingId(gamingId);
}

void ZantryMoxelPlayerAccount::ClearGamingId() {
    Analytics::AnalyticsManager::ClearGamingId();
}

bool ZantryMoxelPlayerAccount::UserRequestedToBeForgotten() {
    // Get throws while no privacy service is registered; that answer is "no".
    std::shared_ptr<Privacy::IPrivacyCore> privacy;
    // The order matters: the pointer is tested before it is used, and a missing or null service
    // ends the expression with false.
    return Core::ZantryMoxelServices::TryGet(privacy) && privacy &&
           privacy->UserRequestedToBeForgotten();
}

std::string ZantryMoxelRequestContext::SessionId() {
    return Analytics::AnalyticsSessionManager::Instance().GetSessionInfo().id();
}

bool ZantryMoxelRequestContext::TryGetStickyDeviceId(std::string& stickyDeviceId) {
    std::optional<std::string> id;
    const bool found = StickyDeviceId::TryGet(id);
    // The argument is overwritten on failure too, so a caller never keeps an id from before the
    // call. An id that is found but empty counts as not found.
    stickyDeviceId = id.value_or("");
    return found && !stickyDeviceId.empty();
}

// Answers a fixed set of names, and any other name gives false with value set to 0. The caller has
// to check the result, because 0 is also a legitimate count.
bool ZantryMoxelPlayerLocalFacts::TryGetNumber(const std::string& name, double& value) const {
    value = 0;
    auto& storage = Analytics::AnalyticsStorageHelper::Instance();
    if (name == "app_open_count") {
        value = storage.GetAppLaunchCount();
    } else if (name == "sessions_count") {
        value = Analytics::AnalyticsSessionManager::Instance().GetSessionInfo().count();
    } else if (name == "games_count") {
        value = storage.GetGameCount();
    } else if (name == "successful_games_count") {
        value = storage.GetSuccessfulGameCount();
    } else if (name == "best_score") {
        // Without a recorded score the fact is reported as unknown rather than as a score of 0.
        // The win rate below follows the same rule.
        if (!storage.HasGameHighestScore()) return false;
        value = storage.GetGameHighestScore();
    } else if (name == "win_rate") {
        if (!storage.HasWinRate()) return false;
        value = storage.GetWinRate();
    } else {
        return false;
    }
    return true;
}

// The only text fact is "level". For other names, or before a level is stored, value is left empty
// and the result is false.
bool ZantryMoxelPlayerLocalFacts::TryGetText(const std::string& name, std::string& value) const {
    value.clear();
    auto& storage = Analytics::AnalyticsStorageHelper::Instance();
    if (name != "level" || !storage.HasCurrentLevel()) return false;
    value = storage.GetCurrentLevel();
    return true;
}

// --- Integration ------------------------------------------------------------------------------

void ZantryOrvelIntegration::ConnectPorts() {
    // Each setter locks on its own, so a thread reading during this sequence can find some ports
    // filled and others still empty.
    ZantryOrvelHost::SetCrashReporter(std::make_shared<ZantryMoxelCrashReporter>());
    ZantryOrvelHost::SetTelemetry(std::make_shared<ZantryMoxelTelemetry>());
    ZantryOrvelHost::SetPlayerAccount(std::make_shared<ZantryMoxelPlayerAccount>());
    ZantryOrvelHost::SetRequestContext(std::make_shared<ZantryMoxelRequestContext>());
    ZantryOrvelHost::SetLocalFacts(std::make_shared<ZantryMoxelPlayerLocalFacts>());
}

bool ZantryOrvelIntegration::PortsConnected() {
    return ZantryOrvelHost::MissingPorts().empty();
}

// May be called again: the deletion subscription is renewed, running adapters are kept and the
// first tracker stays. The callback is passed to the manager on each call.
void ZantryOrvelIntegration::Initialize(std::function<void()> initFinishedCallback) {
    SubscribeToDeleteData();
    StartAdapters();
    {
        // The assignment the player starts with, before any answer can replace it.
        std::lock_guard lock(S().mutex);
        // Runs while the state's mutex is held, so the tracker's constructor must not call back
        // into this class. Keeping the first tracker means later configurations are compared with
        // the assignment from the first start.
        if (!S().tracker) S().tracker = std::make_shared<const ZantryOrvelAbTestsTracker>();
    }
    ZantryOrvelManager::Initialize(std::move(initFinishedCallback));
}

void ZantryOrvelIntegration::SubscribeToDeleteData() {
    // Removing first makes the pair repeatable: after two runs there is still one subscription, so
    // one deletion request forgets the player once.
    ZantryMoxel::UnsubscribeToDeleteDataRequested(&ForgetPlayerOnDeleteData);
    ZantryMoxel::SubscribeToDeleteDataRequested(&ForgetPlayerOnDeleteData);
}

void ZantryOrvelIntegration::StartAdapters() {
    {
        std::lock_guard lock(S().mutex);
        if (S().adaptersStarted) return;
        // The flag is claimed under the lock so that two callers cannot both build adapters. A
        // second caller returns at once, possibly before the first has stored them.
        S().adaptersStarted = true;
    }
    // Runs without the lock, as do the two constructors below, so code they call may use this
    // class without deadlocking on the mutex.
    DebuggerModuleLocator::OnZantryOrvelStarting();
    auto segmentation = std::make_unique<ZantryOrvelSegmentationManager>();
    auto recorder = std::make_unique<ZantryOrvelFirstAdCpmRecorder>();
    std::lock_guard lock(S().mutex);
    S().segmentationManager = std::move(segmentation);
    S().firstAdCpmRecorder = std::move(recorder);
}

void ZantryOrvelIntegration::ForgetAdapters() {
    // Dropped without unsubscribing (their handlers hold nothing of them).
    std::lock_guard lock(S().mutex);
    // Lowering the flag lets StartAdapters build a fresh pair. The tracker and the load
    // registration are left as they are.
    S().adaptersStarted = false;
    S().segmentationManager.reset();
    S().firstAdCpmRecorder.reset();
}

bool ZantryOrvelIntegration::ClearDebuggerOverrides() {
    using PD = ZantryOrvelPersistentData;
    // Both questions are answered before anything is removed, since the result and the warning
    // depend on what was stored at the start.
    const bool selections = !PD::SavedABTests().empty() || !PD::SavedCohorts().empty() ||
                            !PD::SavedSegments().empty() || PD::SavedSandbox().has_value();
    // Tech and live are the values that count as no choice. A saved staging server, for example,
    // makes this true even when the status is live.
    const bool environment =
        PD::SavedServer() != ZantryOrvelServerType::tech || PD::SavedStatus() != Status::live;
    if (selections)
        PD::Clear(ZantryOrvelDataType::Segment | ZantryOrvelDataType::Cohort |
                  ZantryOrvelDataType::Sandbox);
    // Both keys go together, even when only one of them differs from its default.
    if (environment) {
        PD::Store().Remove(PD::ServerKey);
        PD::Store().Remove(PD::VersionKey);
    }
    if (!selections && !environment) return false;
    ZantryOrvelLogger::Main().WarnTag(
        "ZantryOrvelIntegration",
        "Cleared ZantryOrvel debugger overrides saved by a build that had the debugger.");
    return true;
}

// The callbacks hold no adapter and look the port up on each call. They can therefore be built
// before ConnectPorts and will follow a later replacement, and a port that is empty at that moment
// makes the call do nothing.
ZantryOrvelGatePorts ZantryOrvelIntegration::GatePorts() {
    ZantryOrvelGatePorts ports;
    ports.missingPorts = [] { return ZantryOrvelHost::MissingPorts(); };
    ports.trackCall = [](RsConfigStatusOrigin origin, const std::string& url) {
        // The local shared pointer keeps the adapter alive until the call returns, even if the
        // port is cleared meanwhile.
        if (auto t = ZantryOrvelHost::Telemetry()) t->TrackCall(origin, url);
    };
    ports.trackApplyConfig = [](RsConfigStatusOrigin origin, bool timeout) {
        if (auto t = ZantryOrvelHost::Telemetry()) t->TrackApplyConfig(origin, timeout);
    };
    ports.trackStatus = [](RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
                           const std::string& message, const EventContextProperties& data) {
        if (auto t = ZantryOrvelHost::Telemetry()) t->TrackStatus(origin, info, message, data);
    };
    ports.trackCustomEvent = [](const std::string& name, const EventContextProperties& context) {
        if (auto t = ZantryOrvelHost::Telemetry()) t->TrackCustomEvent(name, context);
    };
    ports.crashLog = [](const std::string& message) {
        if (auto c = ZantryOrvelHost::CrashReporter()) c->Log(message);
    };
    ports.crashLogException = [](std::exception_ptr exception) {
        if (auto c = ZantryOrvelHost::CrashReporter()) c->LogException(exception);
    };
    ports.paramStoreInitialize = [] { ZantryOrvelParamStore::Initialize(); };
    ports.captureParameters = [] { return ZantryOrvelParamStore::CaptureParameters(); };
    ports.accountEpoch = [] { return AccountEpoch::Current(); };
    ports.forgottenSince = [](int epoch) { return AccountEpoch::ForgottenSince(epoch); };
    ports.tryCreateBackendFetcher =
        [](std::shared_ptr<::Engine::Http::Client> client,
           const std::optional<ZantryOrvelParamSnapshot>& snapshot, int epoch,
           HurlicTransportDecision& decision,
           std::string& requestAddress) -> std::shared_ptr<IConfigFetcher> {
        auto fetcher =
            HurlicHttpConfigFetcher::TryCreate(std::move(client), snapshot, epoch, decision);
        // The address is written only when a fetcher exists; otherwise requestAddress keeps what
        // the caller put there.
        if (fetcher) requestAddress = fetcher->RequestUri();
        return fetcher;
    };
    ports.applySyncOutcome = [](const ConfigSyncOutcome& outcome, int epoch) {
        return ZantryOrvelParamStore::ApplySyncOutcome(outcome, epoch);
    };
    ports.onInitialized = [] {
        HurlicSignIn::OnZantryOrvelInitialized();
        AccountRefresh::OnZantryOrvelInitialized();
    };
    ports.trackAbTestModifications = [](const ZantryConfig& config) {
        std::shared_ptr<const ZantryOrvelAbTestsTracker> tracker;
        {
            // Only the pointer is copied under the lock. Tracking leads out to other SDK code,
            // which must not run while this mutex is held.
            std::lock_guard lock(S().mutex);
            tracker = S().tracker;
        }
        // Before the first Initialize, or after Reset, there is no starting assignment to compare
        // with, so nothing is reported.
        if (tracker) tracker->TrackAbTestModifications(config);
    };
    return ports;
}

void ZantryOrvelIntegration::RegisterAtLoad() {
    {
        std::lock_guard lock(S().mutex);
        if (S().loadRegistered) return;
        // Set before the work starts, so a second or concurrent call returns without registering
        // the providers again.
        S().loadRegistered = true;
    }
    ZantryMoxelVariables::RegisterSdkProviders();
    AutoGeneratedZantryOrvelFilledVariables::RegisterProviders();
    ZantryOrvelMetricsCleaner::Clean();
}

bool ZantryOrvelIntegration::Internal::AdaptersStarted() {
    std::lock_guard lock(S().mutex);
    // The pointers are checked as well as the flag, because StartAdapters raises the flag before
    // the adapters are stored.
    return S().adaptersStarted && S().segmentationManager && S().firstAdCpmRecorder;
}

void ZantryOrvelIntegration::Internal::Reset() {
    std::lock_guard lock(S().mutex);
    // Unlike ForgetAdapters, a test's reset leaves no handler behind for the next test.
    if (S().segmentationManager) S().segmentationManager->Dispose();
    // Dispose runs under the lock here, so it must not call back into this class.
    if (S().firstAdCpmRecorder) S().firstAdCpmRecorder->Dispose();
    S().adaptersStarted = false;
    S().segmentationManager.reset();
    S().firstAdCpmRecorder.reset();
    // The next Initialize then captures a new starting assignment instead of keeping the one from
    // an earlier test.
    S().tracker.reset();
    S().loadRegistered = false;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
