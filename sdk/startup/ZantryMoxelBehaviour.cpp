/*
 * Brings the SDK up once per process through one surviving host object. Awake builds the services
 * and the privacy core, and ContinueCreation goes on to InitZantryMoxel, directly or after the
 * remote configuration step. InitPrivacy then hands callbacks to the privacy core, and the consent
 * that comes back runs OnPrivacyConsent, which stores a result and fires init-finished once. From
 * Start on, a coroutine polls connectivity, while focus and pause changes are passed to analytics.
 * Results, events and the ads wrapper live in ProcessState, not in the host, so subscriptions do
 * not depend on which copy survives.
 */
#include "sdk/startup/ZantryMoxelBehaviour.h"

#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Routine.h"
#include "engine/sys/Task.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/BackoffRetryScheduler.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/DefaultZantryMoxelHostServices.h"
#include "sdk/startup/IsolatedSubscribers.h"
#include "sdk/startup/PrivacyConsentPostInitRunner.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/ZantryMoxelInitCallbackResultFactory.h"
#include "sdk/startup/crash/CrashReportManagerParameters.h"
#include "sdk/startup/privacy/GdprConsentText.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/privacy/PrivacyLogger.h"
#include "sdk/startup/privacy/PrivacyManagerParameters.h"
#include "sdk/startup/privacy/ui/PrivacyCanvas.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel {

namespace {

using Core::ZantryMoxelLogger;

// What every copy of the host shares; the first copy that survives owns it.
struct ProcessState {
    Engine::Ref<ZantryMoxelBehaviour> instance;
    bool startCalled = false;
    bool initStarted = false;
    bool initFinished = false;
    // Created with the process; gone once the event has fired.
    std::optional<HandledAction<ZantryMoxelInitCallbackResult>> initFinishedEvent{
        std::in_place, ZantryMoxelBehaviour::TAG};
    // Empty until a consent or FinishInit stores a result; a later consent may overwrite it, and
    // init-finished falls back to a default-constructed one.
    std::optional<ZantryMoxelInitCallbackResult> initCallbackResult;
    std::shared_ptr<ZantryMoxelBehaviour::AdsWrapper> adsWrapper;

    // OnDestroy does not clear these events, so the handlers that InitCrashReport and InitPrivacy
    // add stay registered after the host is gone.
    Engine::Event<> onInternetConnect;
    Engine::Event<> onPrivacyOpened;
    Engine::Event<> onPrivacyClosed;
    Engine::Event<> onDeleteDataRequested;
    Engine::Event<bool> onAnalyticsConsentEvent;
    Engine::Event<bool> onApplicationPauseEvent;
};
// Function-local, so the state is built on the first call and does not depend on the order in
// which global objects are initialised.
ProcessState& S() {
    static ProcessState s;
    return s;
}

std::shared_ptr<ZantryMoxelHostServices>& ServicesSlot() {
    static std::shared_ptr<ZantryMoxelHostServices> services;
    return services;
}

ZantryMoxelHostServices& Services() {
    auto& slot = ServicesSlot();
    // The default is made only when nothing was set, so a SetServices call before the first use
    // keeps it from being built.
    if (!slot) slot = std::make_shared<DefaultZantryMoxelHostServices>();
    return *slot;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ZantryMoxelBehaviour::ZantryMoxelBehaviour() = default;
ZantryMoxelBehaviour::~ZantryMoxelBehaviour() = default;

// ---- Init-finished event -----------------------------------------------------------------

void ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(InitHandler handler) {
    ProcessState& s = S();
    // Once init is finished the list is gone, so the handler is called here, before this method
    // returns, with the stored result or a default one.
    if (s.initFinished) {
        handler(s.initCallbackResult.value_or(ZantryMoxelInitCallbackResult{}));
        return;
    }
    if (s.initFinishedEvent) s.initFinishedEvent->Add(std::move(handler));
}

void ZantryMoxelBehaviour::UnSubscribeOnInitFinishedEvent(const InitHandler& handler) {
    if (S().initFinishedEvent) S().initFinishedEvent->Remove(handler);
}

bool ZantryMoxelBehaviour::IsInitFinished() {
    return S().initFinished;
}

// ---- Services ----------------------------------------------------------------------------

ZantryMoxelBehaviour* ZantryMoxelBehaviour::Surviving() {
    return S().instance.Get();
}

// Start, OnApplicationFocus, OnApplicationPause and OnDestroy test this first, so a copy that lost
// in Awake neither starts a second poll nor disposes the analytics and ads wrapper the survivor
// still uses.
bool ZantryMoxelBehaviour::IsSurvivor() const {
    return S().instance.Get() == this;
}

ZantryMoxelBehaviour::AdsWrapper* ZantryMoxelBehaviour::Ads() {
    return S().adsWrapper.get();
}

ZantryMoxelBehaviour::PrivacyCanvasComponent* ZantryMoxelBehaviour::PrivacyCanvas() {
    // The flag is set before the attempt, so a prefab that yields no canvas is tried once and the
    // method returns null from then on.
    if (!privacyCanvasMade_) {
        privacyCanvasMade_ = true;
        if (Engine::GameObject* canvas = Engine::Instantiate(_privacyCanvasPrefab, transform()))
            _privacyCanvas = canvas->GetComponentInChildren<PrivacyCanvasComponent>(true);
    }
    return _privacyCanvas.Get();
}

// Runs the routine on the surviving host, whichever copy was asked. Without a host it returns null
// silently; with an inactive one it also logs the error. In both cases the routine is not started.
std::shared_ptr<Engine::Coroutine> ZantryMoxelBehaviour::InvokeCoroutine(Engine::Routine routine) {
    ZantryMoxelBehaviour* host = Surviving();
    if (!host) return nullptr;
    if (!host->isActiveAndEnabled()) {
        ZantryMoxelLogger::Main().ErrorTag(TAG, INACTIVE_HOST_MESSAGE);
        return nullptr;
    }
    return host->StartCoroutine(std::move(routine));
}

void ZantryMoxelBehaviour::KillCoroutine(const std::shared_ptr<Engine::Coroutine>& handle) {
    if (ZantryMoxelBehaviour* host = Surviving(); host && handle) host->StopCoroutine(handle);
}

void ZantryMoxelBehaviour::EnableEngineAnalytics() {
    Services().EnableEngineAnalytics();
}

void ZantryMoxelBehaviour::OpenDebugger() {
    DebuggerModuleLocator::TryOpen();
}

void ZantryMoxelBehaviour::CloseDebugger() {
    DebuggerModuleLocator::TryClose();
}

void ZantryMoxelBehaviour::InitPerformanceDisplay() {
    DebuggerModuleLocator::InitializePerformanceDisplay(_performanceDisplayPrefab);
}

Engine::Event<>& ZantryMoxelBehaviour::OnInternetConnect() {
    return S().onInternetConnect;
}
Engine::Event<>& ZantryMoxelBehaviour::OnPrivacyOpened() {
    return S().onPrivacyOpened;
}
Engine::Event<>& ZantryMoxelBehaviour::OnPrivacyClosed() {
    return S().onPrivacyClosed;
}
Engine::Event<>& ZantryMoxelBehaviour::OnDeleteDataRequested() {
    return S().onDeleteDataRequested;
}
Engine::Event<bool>& ZantryMoxelBehaviour::OnAnalyticsConsentEvent() {
    return S().onAnalyticsConsentEvent;
}
Engine::Event<bool>& ZantryMoxelBehaviour::OnApplicationPauseEvent() {
    return S().onApplicationPauseEvent;
}

// ---- Creation ----------------------------------------------------------------------------

// An exception in any step ends the creation and reaches the engine's error log; the
// init-finished event then never fires in this process.
void ZantryMoxelBehaviour::Awake() {
    ZantryMoxelHostServices& services = Services();
    // 1-2. At the root, with settings.
    if (transform()->parent()) throw Engine::Exception(NOT_AT_ROOT_MESSAGE);
    // Loaded and checked before the test for an earlier copy, so a later copy also throws when it
    // has no settings instead of quietly removing itself.
    _settings = services.LoadSettings();
    if (!_settings) throw Engine::Exception(MISSING_SETTINGS_MESSAGE);

    // 3. Every later copy removes itself; the first one stays.
    if (S().instance) {
        Engine::Object::Destroy(gameObject());
        return;
    }

    // 4.
    S().instance = Engine::Ref<ZantryMoxelBehaviour>(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
    services.BindModules(_settings);

    // 5.
    services.InitializeEngineThreadExecutor();
    services.ConnectZantryOrvelPorts();
    services.SubscribeMediationNameChanged(&ZantryMoxelBehaviour::OnMediationNameChanged);

    // 6.
    S().adsWrapper = services.CreateAdsWrapper(transform());
    // The callbacks hold this reference and look the host up when they are called; when it yields
    // no host they do nothing.
    const Engine::Ref<ZantryMoxelBehaviour> self(this);
    _defaultConsentInitSteps = services.CreateConsentInitSteps(S().adsWrapper, [self] {
        if (ZantryMoxelBehaviour* host = self.Get()) host->EnableEngineAnalytics();
    });

    // 7.
    services.StartTrackingSdkInitializationLoadingTime();
    services.PreloadAnalyticsStorage();
    services.InitAnalyticsSession();

    // 8.
    _request = services.CreateRequest();
    ZantryMoxelCore::Initialize(this);

    // 9-10. The privacy core is registered, then instantiated; the rest of the creation
    // resumes on the main thread once that is done (at once when it already is).
    std::shared_ptr<Privacy::IPrivacyCore> privacyCore = services.CreatePrivacyCore();
    // InitPrivacy later fetches the core from this registry by its type, so the registration has
    // to precede ContinueCreation.
    Core::ZantryMoxelServices::Add<Privacy::IPrivacyCore>(privacyCore);
    Engine::Task<void> instantiated = privacyCore->Instantiate(_settings);
    if (instantiated.IsCompleted()) {
        instantiated.ThrowIfFailed();
        ContinueCreation();
        return;
    }
    // The host owns the pending task and the continuation holds only a weak pointer to it, so once
    // the host has let go of it the continuation returns without resuming the creation.
    _privacyInstantiation = std::make_shared<Engine::Task<void>>(instantiated);
    instantiated.OnCompleted(
        [self, pending = std::weak_ptr<Engine::Task<void>>(_privacyInstantiation)] {
            ZantryMoxelBehaviour* host = self.Get();
            std::shared_ptr<Engine::Task<void>> task = pending.lock();
            if (!host || !task) return;
            host->_privacyInstantiation.reset();
            task->ThrowIfFailed();
            host->ContinueCreation();
        },
        Engine::ContinueOn::MainThread);
}

// Runs either inside Awake or later from the task's continuation, so engine callbacks such as
// Start may come before it. Both branches lead to InitZantryMoxel; the remote one gets there when
// InitZantryOrvel's callback is called.
void ZantryMoxelBehaviour::ContinueCreation() {
    ZantryMoxelHostServices& services = Services();
    // 11.
    DebuggerModuleLocator::InitializePerformanceDisplay(_performanceDisplayPrefab);
    services.UpdateConnectivity(Engine::Application::internetReachability());
    services.TrackApplicationLaunch();
    services.TrackEngineStarted();
    // 12.
    if (_settings->UseRemoteConfig())
        InitZantryOrvel();
    else
        InitZantryMoxel();
}

void ZantryMoxelBehaviour::InitZantryOrvel() {
    const Engine::Ref<ZantryMoxelBehaviour> self(this);
    Services().InitZantryOrvel(_settings, [self] {
        if (ZantryMoxelBehaviour* host = self.Get()) host->InitZantryMoxel();
    });
}

void ZantryMoxelBehaviour::InitZantryMoxel() {
    ProcessState& s = S();
    // The flag is set before the first step and not taken back when one throws, so a repeated
    // callback from InitZantryOrvel ends here and a failed start is not tried again.
    if (s.initStarted) return;
    s.initStarted = true;
    ZantryMoxelHostServices& services = Services();
    auto& log = ZantryMoxelLogger::Main();
    log.InfoTag(
        TAG, "Initializing ZantryMoxel v" + ZantryMoxel::Version() + " on " + gameObject()->name);
    log.InfoTag(TAG, "App built with Engine Version: " + Engine::Application::engineVersion());
    gameObject()->AddComponent<::Zantry::Moxel::Internal::Ads::BackoffRetryScheduler>();
    // Has to come before InitPrivacy: the crash reporter's listener must be on the consent event
    // before the privacy core can hand over a consent.
    InitCrashReport();
    services.PreloadAds();
    services.InstantiateAnalytics(services.GetSelectedMediationName());
    InitAppRater();
    InitPrivacy();
    if (s.adsWrapper) services.InitAudioAdsPopupTrigger(*s.adsWrapper);
    services.InitCampaignAttribution();
}

// Crash reporting collects only after the first explicit analytics consent: its reporter
// listens on the action raised from OnAnalyticsConsentEvent.
void ZantryMoxelBehaviour::InitCrashReport() {
    CrashReport::CrashReportManagerParameters parameters;
    parameters.ZantrySettings = _settings;
    parameters.AnalyticsConsentEvent = std::make_shared<CrashReport::AnalyticsConsentEvent>();
    OnAnalyticsConsentEvent().Add(
        [action = parameters.AnalyticsConsentEvent](bool consent) { action->Invoke(consent); });
    ZantryMoxelCore::GetCrashReport(false).Initialize(parameters);
}

void ZantryMoxelBehaviour::InitAppRater() {
    // This prefab is optional, unlike the privacy canvas; the rater service is initialised either
    // way.
    if (_appRaterPrefab.IsSet()) Engine::Instantiate(_appRaterPrefab);
    Services().InitAppRater(*_settings);
}

void ZantryMoxelBehaviour::InitPrivacy() {
    if (!_privacyCanvasPrefab.IsSet()) throw Engine::Exception(MISSING_PRIVACY_CANVAS_MESSAGE);
    ZantryMoxelHostServices& services = Services();
    const Engine::Ref<ZantryMoxelBehaviour> self(this);

    Privacy::PrivacyManagerParameters parameters;
    parameters.zantrySettings = _settings;
    parameters.onConsentGiven = [self](const Privacy::GdprConsent& consent) {
        if (ZantryMoxelBehaviour* host = self.Get()) host->OnPrivacyConsent(consent);
    };
    parameters.onConsentUpdate = &ZantryMoxelBehaviour::OnPrivacyUpdate;
    parameters.onPrivacyShown = &ZantryMoxelBehaviour::OnPrivacyShown;
    parameters.hasGameStarted = [] { return Services().HasGameStarted(); };
    parameters.tryOpenDebugger = [] { DebuggerModuleLocator::TryOpen(); };
    parameters.onDeleteDataRequest = PrivacyDeleteDataCallback();
    parameters.canvas = Engine::Ref<PrivacyCanvasComponent>(PrivacyCanvas());
    parameters.request = _request;
    parameters.gamingIdProvider = [] { return Services().GetGamingId(); };

    // The privacy core's chain points.
    OnInternetConnect().Add([chain = parameters.onInternetAvailable] { chain->Invoke(); });
    services.SubscribeGameFinished([chain = parameters.onGameFinished] { chain->Invoke(); });
    services.SubscribeGameStarted([chain = parameters.onGameStarted] { chain->Invoke(); });

    services.StartPrivacyFlowTimer();
    std::shared_ptr<Privacy::IPrivacyCore> privacyCore =
        Core::ZantryMoxelServices::Get<Privacy::IPrivacyCore>();
    if (S().adsWrapper)
        privacyCore->AddAdsPrivacyPolicyUrls(services.GetAdsPrivacyLinks(*S().adsWrapper));
    // Comes last because the callbacks above can run from here on. A consent handed over inside
    // this call fires init-finished before InitZantryMoxel has reached its audio ads and campaign
    // attribution steps.
    privacyCore->Initialize(parameters);
}

// ---- Consent hand-off --------------------------------------------------------------------

// Runs at each consent the privacy core hands over (twice when a start without internet
// synchronises later). Whatever fails inside, a result is stored and init-finished fires.
void ZantryMoxelBehaviour::OnPrivacyConsent(const Privacy::GdprConsent& consent) {
    // Declared outside the try so that the catch can report what the runner achieved; it is still
    // None when the failure came before Run returned.
    PostConsentInitOutcome outcome = PostConsentInitOutcome::None();
    try {
        RecordPrivacyConsentMetrics(consent);
        const auto steps = ResolveConsentInitSteps();
        PrivacyConsentPostInitRunner runner(steps, [](bool analyticsConsent) {
            OnAnalyticsConsentEvent().Invoke(analyticsConsent);
        });
        outcome = runner.Run(*_settings, consent);
        FinalizeConsentInitResult(consent, outcome);
    } catch (const std::exception& e) {
        ZantryMoxelLogger::Main().ExceptionTag(
            e, TAG,
            std::string("OnPrivacyConsent threw before init-finished was signaled: ") + e.what());
        // A result already stored is kept: one from this consent when FinalizeConsentInitResult
        // threw after storing it, or one from an earlier consent when this one failed sooner.
        if (!S().initCallbackResult)
            S().initCallbackResult =
                ZantryMoxelInitCallbackResultFactory::FromConsent(consent, outcome);
    }
    // Stands outside the try, so an exception that leaves it is not taken for a failed consent and
    // goes on to the caller.
    CompleteInitFinished();
}

void ZantryMoxelBehaviour::RecordPrivacyConsentMetrics(const Privacy::GdprConsent& consent) {
    Services().StopPrivacyFlowTimer();
    Services().TrackPrivacyLoadingTime();
    Privacy::PrivacyLogger::Main().InfoTagFormat(TAG, "Consent has been given: {0}",
                                                 {Privacy::ToString(consent)});
}

std::shared_ptr<IPrivacyConsentInitSteps> ZantryMoxelBehaviour::ResolveConsentInitSteps() const {
    if (!_defaultConsentInitSteps)
        throw Engine::InvalidOperationException(
            "ZantryMoxel must complete Awake before privacy consent initialization.");
    return _defaultConsentInitSteps;
}

void ZantryMoxelBehaviour::FinalizeConsentInitResult(const Privacy::GdprConsent& consent,
                                                     const PostConsentInitOutcome& outcome) {
    // Stored before the log and the tracking call, so a throw from either leaves the full result
    // in place.
    S().initCallbackResult = ZantryMoxelInitCallbackResultFactory::FromConsent(consent, outcome);
    ZantryMoxelLogger::Main().InfoTag(
        TAG,
        std::string("ZM init finished after consent: ") +
            "analyticsProvidersOk=" + BoolText(outcome.AnalyticsProvidersInitializedSuccessfully) +
            ", " + "adsOk=" + BoolText(outcome.AdsInitializedSuccessfully) + ", " +
            "zmInitLoadingTimeEventSent=" + BoolText(outcome.ShouldSendZmInitLoadingTimeEvent));
    if (outcome.ShouldSendZmInitLoadingTimeEvent) Services().TrackSdkInitializationLoadingTime();
}

// The subscribers of the first firing are not called again: the list is gone after it.
void ZantryMoxelBehaviour::CompleteInitFinished() {
    ProcessState& s = S();
    s.initFinished = true;
    // With two consents, the first fires and drops the list. The second replaces the stored result
    // in FinalizeConsentInitResult but returns here, so only handlers that subscribe afterwards
    // see the new values.
    if (!s.initFinishedEvent) return;
    // Taken out first: a subscriber may subscribe (it runs at once, init being finished)
    // or unsubscribe (nothing left to remove) while the list runs.
    HandledAction<ZantryMoxelInitCallbackResult> subscribers = std::move(*s.initFinishedEvent);
    // Moving the value out leaves the optional engaged; only the reset makes the tests for a list
    // fail from now on.
    s.initFinishedEvent.reset();
    subscribers.Invoke(s.initCallbackResult.value_or(ZantryMoxelInitCallbackResult{}));
}

void ZantryMoxelBehaviour::OnPrivacyUpdate(const Privacy::GdprConsent& consent) {
    OnAnalyticsConsentEvent().Invoke(consent.ExplicitConsentGivenForAnalytics);
}

// The timer is switched before the event is raised, so a throwing subscriber cannot keep it from
// being started or stopped.
void ZantryMoxelBehaviour::OnPrivacyShown(bool shown) {
    if (shown) {
        Services().StartPrivacyScreenDisplayingTimer();
        OnPrivacyOpened().Invoke();
    } else {
        Services().StopPrivacyScreenDisplayingTimer();
        OnPrivacyClosed().Invoke();
    }
}

std::function<void()> ZantryMoxelBehaviour::PrivacyDeleteDataCallback() {
    return [] {
        // The rotation is done before any subscriber runs, so a failure among them cannot prevent
        // it.
        Services().RotateStickyDeviceId();
        IsolatedSubscribers::Invoke(OnDeleteDataRequested());
    };
}

void ZantryMoxelBehaviour::OnMediationNameChanged(const std::optional<std::string>& mediation) {
    Services().UpdateAnalyticsMediation(mediation);
}

// ---- After creation ----------------------------------------------------------------------

void ZantryMoxelBehaviour::Start() {
    if (!IsSurvivor()) return;
    StartCoroutine(CheckInternetAvailability());
    S().startCalled = true;
    DebuggerModuleLocator::AttachAccessButton(_accessButton);
}

Engine::Routine ZantryMoxelBehaviour::CheckInternetAvailability() {
    // The state found here is recorded but raises nothing. Starting on a reachable network
    // therefore gives no event; losing it is recorded without one, and the poll that finds it back
    // raises OnInternetConnect.
    Engine::NetworkReachability last = Engine::Application::internetReachability();
    Services().UpdateConnectivity(last);
    while (true) {
        const Engine::NetworkReachability now = Engine::Application::internetReachability();
        if (now != last) {
            last = now;
            Services().UpdateConnectivity(now);
            // Also from one reachable kind to the other.
            if (now != Engine::NetworkReachability::NotReachable) RaiseInternetConnect();
        }
        // Waits in real time, so the poll does not depend on the game's time scale. A change that
        // reverts between two polls is not seen.
        co_await Engine::WaitForSecondsRealtime(1);
    }
}

// The event stays one plain multicast call, but a throwing subscriber must not end the
// poll: connectivity would no longer be recorded and the privacy core's pending
// synchronisation would never run after an offline start.
void ZantryMoxelBehaviour::RaiseInternetConnect() {
    try {
        OnInternetConnect().Invoke();
    } catch (const std::exception& e) {
        ZantryMoxelLogger::Main().ExceptionTag(
            e, TAG,
            std::string("An internet-connect subscriber threw; the connectivity poll goes on: ") +
                e.what());
    } catch (...) {
        ZantryMoxelLogger::Main().ErrorTag(
            TAG, "An internet-connect subscriber threw; the connectivity poll goes on.");
    }
}

void ZantryMoxelBehaviour::OnApplicationFocus(bool hasFocus) {
    if (!IsSurvivor()) return;
    // The poll keeps its own last value, so this refresh does not hide a change from it: the poll
    // still records the new state and raises OnInternetConnect.
    if (hasFocus) Services().UpdateConnectivity(Engine::Application::internetReachability());
    Services().AnalyticsOnApplicationFocus(hasFocus);
}

void ZantryMoxelBehaviour::OnApplicationPause(bool paused) {
    if (!IsSurvivor()) return;
    Services().AnalyticsOnApplicationPause(paused);
    // Analytics has been told by now. Before Start has run, paused = false stops here, while
    // paused = true is still raised to the subscribers.
    if (!paused && !S().startCalled) return;
    OnApplicationPauseEvent().Invoke(paused);
}

void ZantryMoxelBehaviour::OnDestroy() {
    if (!IsSurvivor()) return;
    DebuggerModuleLocator::DetachAccessButton();
    Services().DisposeAnalytics();
    // After this, Ads returns null. The init flags and the stored result stay as they are, so a
    // handler that subscribes later is still answered.
    if (S().adsWrapper) {
        Services().DisposeAdsWrapper(*S().adsWrapper);
        S().adsWrapper.reset();
    }
}

// ---- Internal ----------------------------------------------------------------------------

void ZantryMoxelBehaviour::Internal::SetServices(
    std::shared_ptr<ZantryMoxelHostServices> services) {
    // After a null argument the next Services call builds the default again.
    ServicesSlot() = std::move(services);
}

ZantryMoxelHostServices& ZantryMoxelBehaviour::Internal::Services() {
    // The full qualification is needed: a plain Services() would find this method itself and
    // recurse without end.
    return ::Zantry::Moxel::Services();
}

void ZantryMoxelBehaviour::Internal::Reset() {
    // Replacing the whole struct drops the handlers of all events and brings back an init-finished
    // event that has not fired; the host object itself is not destroyed here.
    S() = ProcessState{};
    ServicesSlot().reset();
    // What the host registered goes with it.
    Core::ZantryMoxelServices::Remove<Privacy::IPrivacyCore>();
}

void ZantryMoxelBehaviour::Internal::FinishInit(const ZantryMoxelInitCallbackResult& result) {
    // Takes the end of the consent path without running an init step; a second call changes the
    // result but fires nothing.
    S().initCallbackResult = result;
    CompleteInitFinished();
}

const std::optional<ZantryMoxelInitCallbackResult>& ZantryMoxelBehaviour::Internal::Result() {
    return S().initCallbackResult;
}

ZantryMoxelBehaviour* ZantryMoxelBehaviour::Internal::Instance() {
    return Surviving();
}

bool ZantryMoxelBehaviour::Internal::IsInitStarted() {
    return S().initStarted;
}

}  // namespace Zantry::Moxel
