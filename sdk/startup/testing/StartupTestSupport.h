/*
 * Supplies the fakes and the process reset that start-up tests run on. The fakes append their
 * calls to one shared trace, so a test can check the order of calls across modules and not just
 * within one. They also keep the parameters and callbacks they are given, which lets the test play
 * the other side later: answer the consent, finish a held task, start a game.
 * RecordingHostServices ties them together by handing the host the same core and steps objects the
 * test holds. A StartupProcess has to be constructed before the host is started, because its
 * constructor clears the static state.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sys/SysHooks.h"
#include "engine/sys/Task.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/IPrivacyConsentInitSteps.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/ZantryMoxelHostServices.h"
#include "sdk/startup/ZantryVersion.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"
#include "sdk/startup/settings/almedia/AlmediaModuleLocator.h"

namespace Zantry::Moxel::Testing {

using Trace = std::vector<std::string>;
using SharedTrace = std::shared_ptr<Trace>;

// A privacy core that answers what a test sets and writes its calls into the trace.
class FakePrivacyCore final : public Privacy::Testing::StubPrivacyCore {
public:
    explicit FakePrivacyCore(SharedTrace trace) : trace_(std::move(trace)) {}

    // The call is traced even when it is held. With holdInstantiate set the returned task stays
    // open until the test completes `pending`; without it the caller gets a finished task and can
    // go straight on.
    Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings>) override {
        trace_->push_back("IPrivacyCore.Instantiate");
        if (holdInstantiate) return pending.GetTask();
        return Engine::Tasks::CompletedTask();
    }
    void Initialize(const Privacy::PrivacyManagerParameters& p) override {
        trace_->push_back("IPrivacyCore.Initialize");
        // Stored before the callback below, which is called through this copy and which Answer()
        // uses later too.
        parameters = p;
        // The consent arrives inside this call, before Initialize has returned to the host. This
        // covers the case of an answer that is already known, while Answer() covers the late one.
        if (answerAtOnce) parameters->onConsentGiven(*answerAtOnce);
    }
    void AddAdsPrivacyPolicyUrls(const std::vector<Privacy::PrivacyInfo>&) override {
        trace_->push_back("IPrivacyCore.AddAdsPrivacyPolicyUrls");
    }
    bool UserRequestedToBeForgotten() const override { return forgotten; }
    // The settings close at once: onClosed runs before this returns, and an empty callback is
    // accepted.
    void OpenPrivacySettings(std::function<void()> onClosed) override {
        trace_->push_back("IPrivacyCore.OpenPrivacySettings");
        if (onClosed) onClosed();
    }

    // The consent gate's answer.
    void Answer(const Privacy::GdprConsent& consent) { parameters->onConsentGiven(consent); }

    // Read at the moment Instantiate is called, so set it before start-up gets there; a later
    // change does not affect a task already handed out.
    bool holdInstantiate = false;
    Engine::TaskCompletionSource<void> pending;
    // When empty, Initialize gives no consent and the test does so through Answer().
    std::optional<Privacy::GdprConsent> answerAtOnce;
    // Empty until Initialize has run. Answer() dereferences it unchecked, so calling that earlier
    // is undefined behaviour.
    std::optional<Privacy::PrivacyManagerParameters> parameters;
    bool forgotten = false;

private:
    SharedTrace trace_;
};

// A debugger module that only records. Calls that take a template carry its name, so attaching the
// button with a template named "Button" is traced as "Debugger.AttachAccessButton(Button)".
class FakeDebuggerModule final : public IDebuggerModule {
public:
    explicit FakeDebuggerModule(SharedTrace trace) : trace_(std::move(trace)) {}
    void TryOpen() override { trace_->push_back("Debugger.TryOpen"); }
    void TryClose() override { trace_->push_back("Debugger.TryClose"); }
    void InitializePerformanceDisplay(const Engine::Template& t) override {
        trace_->push_back("Debugger.InitializePerformanceDisplay(" + t.name + ")");
    }
    void AttachAccessButton(const Engine::Template& t) override {
        trace_->push_back("Debugger.AttachAccessButton(" + t.name + ")");
    }
    void DetachAccessButton() override { trace_->push_back("Debugger.DetachAccessButton"); }
    // Leaves no line in the trace, so a comparison of whole traces does not show this call.
    void OnZantryOrvelStarting() override {}

private:
    SharedTrace trace_;
};

// The crash-report module, recording what reaches it.
class FakeCrashReport final : public CrashReport::CrashReportCore {
public:
    explicit FakeCrashReport(SharedTrace trace) : trace_(std::move(trace)) {}
    // Keeps a copy of the parameters for the test to inspect. A second call overwrites that copy,
    // while the trace shows both calls.
    void Initialize(const CrashReport::CrashReportManagerParameters& p) override {
        trace_->push_back("CrashReport.Initialize");
        parameters = p;
    }
    void LogLevelStart(const std::string& level) override {
        trace_->push_back("CrashReport.LogLevelStart(" + level + ")");
    }
    void LogLevelFinish(const std::string& level) override {
        trace_->push_back("CrashReport.LogLevelFinish(" + level + ")");
    }
    // Only the message is kept, not the exception's type: std::runtime_error("ads broke") is
    // traced as "CrashReport.LogException(ads broke)".
    void LogException(const std::exception& e) override {
        trace_->push_back(std::string("CrashReport.LogException(") + e.what() + ")");
    }
    void SetCustomData(const std::string& k, const std::string& v) override {
        trace_->push_back("CrashReport.SetCustomData(" + k + ", " + v + ")");
    }
    void Log(const std::string& m) override { trace_->push_back("CrashReport.Log(" + m + ")"); }
    void SetUserId(const std::string& id) override {
        trace_->push_back("CrashReport.SetUserId(" + id + ")");
    }
    void SetUserProfile(const std::string& p) override {
        trace_->push_back("CrashReport.SetUserProfile(" + p + ")");
    }

    // Empty as long as Initialize was not called.
    std::optional<CrashReport::CrashReportManagerParameters> parameters;

private:
    SharedTrace trace_;
};

// Post-consent steps that record their calls and fail where a test says.
class FakeConsentSteps final : public IPrivacyConsentInitSteps {
public:
    explicit FakeConsentSteps(SharedTrace trace) : trace_(std::move(trace)) {}
    // The line is written before the throw, so a failed step still shows as tried.
    // throwInAnalytics wins over analyticsOk: when it is set, no result is returned at all.
    bool InitAnalytics(const Privacy::GdprConsent&) override {
        trace_->push_back("Steps.InitAnalytics");
        if (throwInAnalytics) throw std::runtime_error("analytics broke");
        return analyticsOk;
    }
    void InitAds(const ZantrySettings&, const Privacy::GdprConsent&) override {
        trace_->push_back("Steps.InitAds");
        if (throwInAds) throw std::runtime_error("ads broke");
    }
    void InitAlmedia(const ZantrySettings&, const Privacy::GdprConsent&) override {
        trace_->push_back("Steps.InitAlmedia");
        if (throwInAlmedia) throw std::runtime_error("almedia broke");
    }

    // What InitAnalytics returns when it does not throw, which lets a test tell a reported failure
    // from an exception.
    bool analyticsOk = true;
    // The three throw flags are independent, so a test can break one step and see from the trace
    // whether the others still ran.
    bool throwInAnalytics = false;
    bool throwInAds = false;
    bool throwInAlmedia = false;

private:
    SharedTrace trace_;
};

// The host's calls into other modules, each written into the trace by name.
class RecordingHostServices final : public ZantryMoxelHostServices {
public:
    // Core and steps are shared with the test. CreatePrivacyCore and CreateConsentInitSteps return
    // these same objects on every call, so the test can steer them through its own pointers during
    // the run.
    RecordingHostServices(SharedTrace trace, std::shared_ptr<FakePrivacyCore> core,
                          std::shared_ptr<FakeConsentSteps> steps)
        : trace_(std::move(trace)), core_(std::move(core)), steps_(std::move(steps)) {}

    std::shared_ptr<const ZantrySettings> LoadSettings() override {
        Note("ZantrySettings.Get");
        return settings;
    }
    void BindModules(const std::shared_ptr<const ZantrySettings>&) override { Note("BindModules"); }
    void InitializeEngineThreadExecutor() override { Note("EngineThreadExecutor.Initialize"); }
    void ConnectZantryOrvelPorts() override { Note("ZantryOrvelIntegration.ConnectPorts"); }
    void SubscribeMediationNameChanged(MediationHandler handler) override {
        // Noted before the handler is stored: if throwIn names this call, mediationChanged keeps
        // its former value. The other subscriptions follow the same order.
        Note("ZantryAds.OnMediationNameChanged += OnMediationNameChanged");
        mediationChanged = std::move(handler);
    }
    void UpdateAnalyticsMediation(const std::optional<std::string>& m) override {
        // An absent mediation is written as "none", so std::nullopt gives
        // "AnalyticsManager.UpdateMediation(none)".
        Note("AnalyticsManager.UpdateMediation(" + m.value_or("none") + ")");
    }
    std::shared_ptr<Ads::Bridge::AdsWrapper> CreateAdsWrapper(Engine::Transform* parent) override {
        Note("new AdsWrapper");
        // Builds a real AdsWrapper on the host's parent transform, not a fake.
        return std::make_shared<Ads::Bridge::AdsWrapper>(parent);
    }
    std::shared_ptr<IPrivacyConsentInitSteps> CreateConsentInitSteps(
        std::shared_ptr<Ads::Bridge::AdsWrapper>, std::function<void()> enable) override {
        Note("new DefaultPrivacyConsentInitSteps");
        // Kept and not called, so the test decides when engine analytics is enabled through it.
        enableEngineAnalytics = std::move(enable);
        return steps_;
    }
    void StartTrackingSdkInitializationLoadingTime() override {
        Note("AnalyticsManager.StartTrackingZantryMoxelSDKInitializationLoadingTime");
    }
    void PreloadAnalyticsStorage() override { Note("AnalyticsStorageHelper.PreLoad"); }
    void InitAnalyticsSession() override { Note("AnalyticsSessionManager.Init"); }
    std::shared_ptr<Privacy::IRequest> CreateRequest() override {
        Note("new Request");
        return nullptr;
    }
    std::shared_ptr<Privacy::IPrivacyCore> CreatePrivacyCore() override {
        Note("new PrivacyManager");
        return core_;
    }
    void UpdateConnectivity(Engine::NetworkReachability r) override {
        // Written as the enum's number, so expected trace lines depend on the values of
        // NetworkReachability.
        Note("DeviceUtils.UpdateConnectivity(" + std::to_string(static_cast<int>(r)) + ")");
    }
    void TrackApplicationLaunch() override { Note("AnalyticsManager.TrackApplicationLaunch"); }
    void TrackEngineStarted() override { Note("AnalyticsManager.TrackEngineEngineStarted"); }
    void InitZantryOrvel(const std::shared_ptr<const ZantrySettings>&,
                         std::function<void()> onDone) override {
        Note("ZantryOrvelIntegration.Initialize");
        // Held and not called: whatever waits for this initialisation goes on only when the test
        // calls gateDone.
        gateDone = std::move(onDone);
    }
    void PreloadAds() override { Note("ZantryAds.Preload"); }
    std::optional<std::string> GetSelectedMediationName() override {
        Note("ZantryAds.GetSelectedMediationName");
        // A fixed name. A host that passes it to InstantiateAnalytics leaves
        // "AnalyticsManager.Instantiate(maxads)" in the trace.
        return std::string("maxads");
    }
    void InstantiateAnalytics(const std::optional<std::string>& m) override {
        Note("AnalyticsManager.Instantiate(" + m.value_or("none") + ")");
    }
    void InitAppRater(const ZantrySettings&) override { Note("AppRater.Initialize"); }
    // This query and the next one bypass Note: they leave no trace line however often they are
    // asked, and throwIn cannot make them fail.
    bool HasGameStarted() override { return gameStarted; }
    std::string GetGamingId() override { return "gaming-1"; }
    void SubscribeGameStarted(std::function<void()> h) override {
        Note("AnalyticsManager.OnGameStartedEvent +=");
        // One slot only, so a second subscription replaces the first.
        onGameStarted = std::move(h);
    }
    void SubscribeGameFinished(std::function<void()> h) override {
        Note("AnalyticsManager.OnGameFinishedEvent +=");
        onGameFinished = std::move(h);
    }
    void StartPrivacyFlowTimer() override { Note("AnalyticsManager.StartPrivacyFlowTimer"); }
    std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks(Ads::Bridge::AdsWrapper&) override {
        Note("AdsWrapper.GetAdsPrivacyLinks");
        return {};
    }
    void InitAudioAdsPopupTrigger(Ads::Bridge::AdsWrapper&) override {
        Note("AdsWrapper.InitAudioAdsPopupTrigger");
    }
    void InitCampaignAttribution() override { Note("InitCampaignAttribution"); }
    void StopPrivacyFlowTimer() override { Note("AnalyticsManager.StopPrivacyFlowTimer"); }
    void TrackPrivacyLoadingTime() override { Note("AnalyticsManager.TrackPrivacyLoadingTime"); }
    void TrackSdkInitializationLoadingTime() override {
        Note("AnalyticsManager.TrackZantryMoxelSDKInitializationLoadingTime");
    }
    void StartPrivacyScreenDisplayingTimer() override {
        Note("AnalyticsManager.StartPrivacyScreenDisplayingTimer");
    }
    void StopPrivacyScreenDisplayingTimer() override {
        Note("AnalyticsManager.StopPrivacyScreenDisplayingTimer");
    }
    void RotateStickyDeviceId() override { Note("StickyDeviceId.Rotate"); }
    void EnableEngineAnalytics() override { Note("EnableEngineAnalytics"); }
    void AnalyticsOnApplicationFocus(bool f) override {
        Note(std::string("AnalyticsManager.OnApplicationFocus(") + (f ? "true" : "false") + ")");
    }
    void AnalyticsOnApplicationPause(bool p) override {
        Note(std::string("AnalyticsManager.OnApplicationPause(") + (p ? "true" : "false") + ")");
    }
    void DisposeAnalytics() override { Note("AnalyticsManager.Dispose"); }
    // Only records the call; the wrapper itself is not touched.
    void DisposeAdsWrapper(Ads::Bridge::AdsWrapper&) override { Note("AdsWrapper.Dispose"); }

    // Null until the test sets it, and LoadSettings returns it as it is.
    std::shared_ptr<const ZantrySettings> settings;
    // This and the callbacks below are empty until the host makes the matching call; invoking an
    // empty std::function throws std::bad_function_call.
    MediationHandler mediationChanged;
    std::function<void()> enableEngineAnalytics;
    std::function<void()> gateDone;
    std::function<void()> onGameStarted;
    std::function<void()> onGameFinished;
    bool gameStarted = false;

    // A call that throws (after being written into the trace).
    std::string throwIn;

private:
    // Compares the whole text, arguments included. To fail UpdateAnalyticsMediation for an absent
    // mediation, throwIn must be "AnalyticsManager.UpdateMediation(none)"; the bare method name
    // matches nothing. It throws on every match, not just the first.
    void Note(const std::string& call) {
        trace_->push_back(call);
        if (call == throwIn) throw std::runtime_error(call + " failed");
    }
    SharedTrace trace_;
    std::shared_ptr<FakePrivacyCore> core_;
    std::shared_ptr<FakeConsentSteps> steps_;
};

// A fresh SDK process: the analytics scope (headless world, recorded log lines, analytics
// singletons reset), the facade and host state, bindings and module slots emptied.
class StartupProcess {
public:
    // As a member, `scope` is constructed before this body and destroyed after the destructor's,
    // so both resets run while it is alive.
    StartupProcess() {
        Engine::RegisterSysHooks();
        Reset();
        Privacy::UI::PrivacyCanvasTemplates::Register();
    }
    // Resets a second time so that fakes and callbacks this test installed in static slots do not
    // reach the next one.
    ~StartupProcess() { Reset(); }
    // Not copyable: the destructor of a copy would reset the process-wide state while the original
    // is still in use.
    StartupProcess(const StartupProcess&) = delete;
    StartupProcess& operator=(const StartupProcess&) = delete;

    Core::Testing::RecordingLogHandler& log() { return scope.log(); }
    size_t LogCount(const std::string& part) { return scope.log().Count(part); }
    int LogIndex(const std::string& part) { return scope.log().IndexOf(part); }

    Internal::Analytics::Testing::AnalyticsTestScope scope;

private:
    // Static because it touches process-wide state only. Start-up code that gains another static
    // cache or slot needs its reset added here, or its value carries over from test to test.
    static void Reset() {
        ZantryMoxel::Internal::Reset();
        // Assigning {} replaces the whole set of backends, so a field added to it later is covered
        // as well.
        ZantryMoxel::Internal::backends() = {};
        ZantryMoxelBindings::Reset();
        ZantryMoxelCore::Internal::SetCrashReportCandidates({});
        DebuggerModuleLocator::Clear();
        Almedia::AlmediaModuleLocator::Clear();
        ZantryVersion::Reset();
        Internal::Ads::ZantryAds::ResetForTests();
        CrashReport::CrashReportContext::Reset();
        Privacy::PrivacyBindings::Reset();
        ZantrySettings::ResetCache();
        Engine::Application::SetInternetReachabilityOverride(std::nullopt);
    }
};

// Index of `call` in `trace`, -1 when absent.
inline int IndexIn(const Trace& trace, const std::string& call) {
    // Compares whole strings and returns the first match: in {"A", "B", "A"}, "A" gives 0 and "B"
    // gives 1. A call with arguments has to be given as it was traced, brackets included.
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i] == call) return static_cast<int>(i);
    // -1 is less than any real index, so a test that one call comes before another also passes
    // when the first is absent; check its presence too.
    return -1;
}

}  // namespace Zantry::Moxel::Testing
