/*
 * Gates calls to Crashlytics on two facts kept in one process-wide state: Firebase reported
 * success, and collection is enabled by consent. The consent handler stores the player's answer
 * and, on a yes, subscribes to FirebaseInitializer and starts it. The initializer's answer comes
 * back through OnFirebaseInitialized, which combines it with the stored consent, switches
 * collection, registers the log adapter and sends the user id and custom keys. The setters drop
 * their data while not ready, so that step reads the values afresh from CrashReportContext.
 */
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsWrapper.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/crash/CrashReportLogger.h"
#include "sdk/startup/crash/firebase/CrashlyticsLogAdapter.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "vendor/firebase/Crashlytics.h"

namespace Zantry::Moxel::Firebase {

namespace {
using Core::Diagnostics::IDiagnosticsService;
using Vendor::Firebase::Crashlytics;

struct State {
    // Firebase's last answer. Withdrawing consent leaves it as it is, because collection can be
    // switched only while it is true.
    std::atomic<bool> firebaseInitialized{false};
    std::atomic<bool> enabled{false};
    // The last analytics consent the host passed on; a late Firebase answer honours it.
    bool consent = false;
    // The service the log adapter was registered with: one adapter per service, however
    // often the reporter becomes ready.
    std::mutex adapterMutex;
    // Weak, so the reporter does not keep the service alive. Once the service is gone, lock()
    // gives null, which differs from a new service, and the adapter is registered again.
    std::weak_ptr<IDiagnosticsService> adapterService;
};
State& S() {
    static State s;
    return s;
}

Core::Diagnostics::LogCategory& L() {
    return CrashReport::CrashReportLogger::Main();
}

// An unset context function gives an empty string, where calling it would throw
// std::bad_function_call.
std::string Read(const std::function<std::string()>& value) {
    return value ? value() : std::string();
}

void RegisterLogAdapter() {
    std::shared_ptr<IDiagnosticsService> service;
    if (!Core::ZantryMoxelServices::TryGet<IDiagnosticsService>(service)) return;
    {
        std::lock_guard<std::mutex> lock(S().adapterMutex);
        if (S().adapterService.lock() == service) return;
        // Recorded under the lock before registering, so a second thread arriving now returns
        // early. Register itself runs after the lock is released.
        S().adapterService = service;
    }
    service->Register(std::make_shared<CrashlyticsLogAdapter>());
}

void OnInitialized(bool success) {
    FirebaseCrashlyticsWrapper::OnFirebaseInitialized(success);
}
}  // namespace

bool FirebaseCrashlyticsWrapper::IsReady() {
    return S().firebaseInitialized.load() && S().enabled.load();
}

void FirebaseCrashlyticsWrapper::SubscribeToFirebaseInitialization(bool consent) {
    S().consent = consent;
    if (consent) {
        // If Firebase has already answered, Subscribe runs OnInitialized at once, which is how a
        // renewed consent switches collection back on. Otherwise the callback waits for the check
        // that Start launches.
        FirebaseInitializer::Subscribe(&OnInitialized);
        FirebaseInitializer::Start();
        return;
    }
    // Withdrawn: nothing more is collected until the player consents again.
    if (!S().firebaseInitialized.load()) return;
    SetCrashlyticsCollection(false);
    S().enabled = false;
}

void FirebaseCrashlyticsWrapper::OnFirebaseInitialized(bool success) {
    // Must be stored first: SetCrashlyticsCollection does nothing while this flag is false.
    S().firebaseInitialized = success;
    // The consent may have been withdrawn while Firebase was starting: collection is then
    // switched off rather than left at the client's default.
    S().enabled = success && S().consent;
    if (success && !S().consent) SetCrashlyticsCollection(false);
    // Past this point both success and consent hold. A failed start, or a success with consent
    // withdrawn, ends here with nothing sent.
    if (!IsReady()) return;
    SetCrashlyticsCollection(true);
    RegisterLogAdapter();
    const auto& context = CrashReport::CrashReportContext::Get();
    // These calls pass only because enabled was set above. A missing context function still writes
    // its key, with an empty value.
    SetUserId(Read(context.userId));
    SetCustomData("Mediation", Read(context.mediation));
    SetCustomData("ZM_Version", Read(context.sdkVersion));
    SetCustomData("SegmentationUuid", Read(context.segmentationUuid));
    SetCustomData("AbTestUuid", Read(context.abTestUuid));
    SetCustomData("AbTestCohortUuid", Read(context.abTestCohortUuid));
    SetCustomData("AbTestTreatmentUuid", Read(context.abTestTreatmentUuid));
    SetCustomData("AbTestVersionUuid", Read(context.abTestVersionUuid));
    SetCustomData("zo-url", Read(context.configUrl));
    SetCustomData("zo-config-id", Read(context.configId));
    if (context.refreshLowMemoryCrashKeys) context.refreshLowMemoryCrashKeys();
}

void FirebaseCrashlyticsWrapper::SetLevelStart(const std::string& level) {
    Log("LevelStart: " + level);
    // The key stays after the level finishes, since SetLevelFinish only logs a line; the next
    // start overwrites it.
    SetCustomData("LevelNumber", level);
}

void FirebaseCrashlyticsWrapper::SetLevelFinish(const std::string& level) {
    Log("LevelFinish: " + level);
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message) {
    if (!IsReady()) return;
    Crashlytics::Log(message);
    L().InfoTag(TAG, "Log: " + message);
}

void FirebaseCrashlyticsWrapper::LogException(const std::exception& exception) {
    if (!IsReady()) return;
    Crashlytics::LogException(exception);
    L().InfoTag(TAG, "Log Exception: " + Core::Diagnostics::ExceptionExtensions::ToText(exception));
}

void FirebaseCrashlyticsWrapper::SetUserId(const std::string& userId) {
    if (!IsReady()) return;
    Crashlytics::SetUserId(userId);
    L().InfoTag(TAG, "User ID: " + userId);
}

void FirebaseCrashlyticsWrapper::SetCustomData(const std::string& key, const std::string& value) {
    if (!IsReady()) return;
    Crashlytics::SetCustomKey(key, value);
    L().InfoTag(TAG, "Custom Data: " + key + " = " + value);
}

void FirebaseCrashlyticsWrapper::SetCrashlyticsCollection(bool enabled) {
    // Asks for Firebase alone, not IsReady, because collection must also be switched off when
    // consent is missing and enabled is false.
    if (!S().firebaseInitialized.load()) return;
    Crashlytics::SetCrashlyticsCollectionEnabled(enabled);
}

void FirebaseCrashlyticsWrapper::ResetForTests() {
    S().firebaseInitialized = false;
    S().enabled = false;
    S().consent = false;
    std::lock_guard<std::mutex> lock(S().adapterMutex);
    // Forgetting the service lets the next run register an adapter even if the service is the same
    // one.
    S().adapterService.reset();
}

}  // namespace Zantry::Moxel::Firebase
