/*
 * Drives the SDK host through its start-up and checks the exact order of the calls it makes into
 * other modules. Recording fakes write one text entry per call into a shared trace, and each test
 * builds a host, lets the fake privacy core answer a consent where needed, and compares the trace,
 * the log and the stored result. The host's state is static, so a process fixture stands in for a
 * new process in each test. Work bound to a frame or to the main thread happens when the test
 * steps the world, so the place of each step matters. The tests go from creation through consent,
 * events, polling and pause to destruction.
 */
#include "sdk/startup/ZantryMoxelBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/BackoffRetryScheduler.h"
#include "sdk/startup/testing/StartupTestSupport.h"

namespace Zantry::Moxel {
namespace {

using Engine::NetworkReachability;
using Testing::FakeConsentSteps;
using Testing::FakeCrashReport;
using Testing::FakeDebuggerModule;
using Testing::FakePrivacyCore;
using Testing::IndexIn;
using Testing::RecordingHostServices;
using Testing::Trace;

// The country defaults to FR so that tests passing another code, such as DE or US, can prove that
// the stored result came from their own consent. The embargo flag is left at its default, which
// the hand-off test expects to read as False.
Privacy::GdprConsent Consent(bool ads, bool analytics, const char* country = "FR") {
    Privacy::GdprConsent c;
    c.IsGdprApplicable = true;
    c.ExplicitConsentGivenForAds = ads;
    c.ExplicitConsentGivenForAnalytics = analytics;
    c.IsAdjustEnforcement = true;
    c.CountryCode = country;
    return c;
}

// A recording copy of every module the host calls, a privacy core that answers when told,
// and the host built the way the scene builds it.
class HostTest : public ::testing::Test {
protected:
    // Everything a host looks up while it wakes has to be in place before CreateHost runs, because
    // activation starts the creation at once. Remote configuration is off by default here, so init
    // follows creation directly with no gate to open.
    HostTest() {
        services = std::make_shared<RecordingHostServices>(trace, core, steps);
        auto settings = std::make_shared<ZantrySettings>();
        settings->UseAndroidRemoteConfig = false;
        services->settings = settings;
        ZantryMoxelBehaviour::Internal::SetServices(services);
        DebuggerModuleLocator::Register(debugger);
        // The factory gives the module away and keeps a plain pointer to it, so crash does not own
        // anything and stays null until the host's init has asked for a crash reporter. Tests read
        // it only after CreateHost.
        ZantryMoxelCore::Internal::SetCrashReportCandidates({[this] {
            auto module = std::make_unique<FakeCrashReport>(trace);
            crash = module.get();
            return module;
        }});
        // The local network kind is what appears as the 2 in the UpdateConnectivity entries; the
        // poll test shows 1 for the carrier network and 0 for unreachable.
        Engine::Application::SetInternetReachabilityOverride(
            NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // The object is inactive while the component is added and its templates are filled in, since
    // activating it is what wakes the host. With the activation any earlier, the host would wake
    // without its canvas, display and button templates. A parent is likewise set beforehand so
    // that the root check sees it.
    ZantryMoxelBehaviour* CreateHost(Engine::Transform* parent = nullptr, bool canvas = true) {
        Engine::GameObject* go = Engine::GameObject::Create("ZantryMoxel");
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent);
        auto* host = go->AddComponent<ZantryMoxelBehaviour>();
        if (canvas) host->_privacyCanvasPrefab = {Privacy::UI::PrivacyCanvasTemplates::kCanvas};
        host->_performanceDisplayPrefab = {"PerformanceDisplay"};
        host->_accessButton = {"AccessButton"};
        go->SetActive(true);
        return host;
    }
    ZantryMoxelBehaviour* CreateHostAndConsent(const Privacy::GdprConsent& consent) {
        ZantryMoxelBehaviour* host = CreateHost();
        core->Answer(consent);
        return host;
    }
    // Emptying the trace on each read makes every expectation cover just the calls since the
    // previous one. Tests also call it and drop the result to discard the creation entries.
    Trace Take() {
        Trace out = *trace;
        trace->clear();
        return out;
    }

    // Member order matters: members are built from top to bottom and destroyed in reverse, so
    // process is there before the fakes and outlives the fixture's own references to them. The
    // trace must precede core, steps and debugger, whose initialisers copy its pointer.
    Testing::StartupProcess process;
    Testing::SharedTrace trace = std::make_shared<Trace>();
    std::shared_ptr<FakePrivacyCore> core = std::make_shared<FakePrivacyCore>(trace);
    std::shared_ptr<FakeConsentSteps> steps = std::make_shared<FakeConsentSteps>(trace);
    std::shared_ptr<FakeDebuggerModule> debugger = std::make_shared<FakeDebuggerModule>(trace);
    std::shared_ptr<RecordingHostServices> services;
    FakeCrashReport* crash = nullptr;
};

// The first thirteen entries, up to IPrivacyCore.Instantiate, come before the point where creation
// may have to wait; the last four follow once that task completes. The resume test slices this
// list at index 13, so an entry added or removed before that point has to move the index too.
const Trace kCreation = {
    "ZantrySettings.Get",
    "BindModules",
    "EngineThreadExecutor.Initialize",
    "ZantryOrvelIntegration.ConnectPorts",
    "ZantryAds.OnMediationNameChanged += OnMediationNameChanged",
    "new AdsWrapper",
    "new DefaultPrivacyConsentInitSteps",
    "AnalyticsManager.StartTrackingZantryMoxelSDKInitializationLoadingTime",
    "AnalyticsStorageHelper.PreLoad",
    "AnalyticsSessionManager.Init",
    "new Request",
    "new PrivacyManager",
    "IPrivacyCore.Instantiate",
    "Debugger.InitializePerformanceDisplay(PerformanceDisplay)",
    "DeviceUtils.UpdateConnectivity(2)",
    "AnalyticsManager.TrackApplicationLaunch",
    "AnalyticsManager.TrackEngineEngineStarted",
};
// The sequence that runs after creation, or after the remote configuration gate when that is on.
// The entries from AdsWrapper.GetAdsPrivacyLinks on belong to the part that a missing privacy
// canvas cuts short, while crash reporting, ads, analytics and the app rater come earlier.
const Trace kInitZantryMoxel = {
    "CrashReport.Initialize",
    "ZantryAds.Preload",
    "ZantryAds.GetSelectedMediationName",
    "AnalyticsManager.Instantiate(maxads)",
    "AppRater.Initialize",
    "AnalyticsManager.OnGameFinishedEvent +=",
    "AnalyticsManager.OnGameStartedEvent +=",
    "AnalyticsManager.StartPrivacyFlowTimer",
    "AdsWrapper.GetAdsPrivacyLinks",
    "IPrivacyCore.AddAdsPrivacyPolicyUrls",
    "IPrivacyCore.Initialize",
    "AdsWrapper.InitAudioAdsPopupTrigger",
    "InitCampaignAttribution",
};
// Takes the first list by value, so the shared constants stay unchanged when it appends.
Trace Concat(Trace a, const Trace& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// No world step comes between CreateHost and the comparison, which proves that with an
// instantiation that completes at once the whole sequence runs inside the activation call.
TEST_F(HostTest, WithRemoteConfigurationOffInitRunsInTheSameCreationInTheFixedOrder) {
    ZantryMoxelBehaviour* host = CreateHost();
    EXPECT_EQ(Take(), Concat(kCreation, kInitZantryMoxel));

    EXPECT_TRUE(host->gameObject()->isKeptAcrossLoads());
    EXPECT_EQ(ZantryMoxelBehaviour::Internal::Instance(), host);
    EXPECT_EQ(ZantryMoxelCore::Host(), host);
    EXPECT_EQ(Core::ZantryMoxelServices::Get<Privacy::IPrivacyCore>(), core);
    EXPECT_NE(host->GetComponent<Internal::Ads::BackoffRetryScheduler>(), nullptr);
    EXPECT_NE(ZantryMoxelBehaviour::Ads(), nullptr);
    EXPECT_NE(host->PrivacyCanvas(), nullptr);
    // The core must get the very canvas the host hands out, not a second instance made from the
    // same template.
    EXPECT_EQ(core->parameters->canvas.Get(), host->PrivacyCanvas());
    EXPECT_EQ(
        process.LogCount("[ZantryMoxelBehaviour] Initializing ZantryMoxel v1.0.0 on ZantryMoxel"),
        1u);
    EXPECT_EQ(process.LogCount("[ZantryMoxelBehaviour] App built with Engine Version: 1.0.0"), 1u);
    // Consent is still to come.
    EXPECT_TRUE(ZantryMoxelBehaviour::Internal::IsInitStarted());
    EXPECT_FALSE(ZantryMoxelBehaviour::IsInitFinished());
}

// The gate's callback is held by the fake services, so the test decides when it opens. Until then
// creation is complete but init has not started.
TEST_F(HostTest, WithRemoteConfigurationOnInitWaitsForTheGateAndRunsOnce) {
    auto settings = std::make_shared<ZantrySettings>();
    settings->UseAndroidRemoteConfig = true;
    services->settings = settings;
    CreateHost();
    EXPECT_EQ(Take(), Concat(kCreation, {"ZantryOrvelIntegration.Initialize"}));
    EXPECT_FALSE(ZantryMoxelBehaviour::Internal::IsInitStarted());

    process.scope.world.Step(3);  // frames go on while the gate is open
    // Three steps give a single pair of entries: the first-frame work happens once, and the poll
    // records nothing while reachability stays the same.
    EXPECT_EQ(Take(), (Trace{"DeviceUtils.UpdateConnectivity(2)",
                             "Debugger.AttachAccessButton(AccessButton)"}));
    // The second call must add nothing, so the comparison with a single copy of the init list
    // fails if a repeated gate callback starts init again.
    services->gateDone();
    services->gateDone();
    EXPECT_EQ(Take(), kInitZantryMoxel);
}

TEST_F(HostTest, AHostBelowTheRootOrWithoutSettingsStartsNothing) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    CreateHost(parent->transform());
    // Not even the settings are read, so the root check comes before the settings are loaded.
    EXPECT_TRUE(trace->empty());
    EXPECT_EQ(process.LogCount(ZantryMoxelBehaviour::NOT_AT_ROOT_MESSAGE), 1u);

    services->settings = nullptr;
    CreateHost();
    EXPECT_EQ(Take(), Trace{"ZantrySettings.Get"});
    EXPECT_EQ(process.LogCount(ZantryMoxelBehaviour::MISSING_SETTINGS_MESSAGE), 1u);
    // Neither rejected host has claimed the process-wide slot, which leaves it free for a valid
    // host.
    EXPECT_EQ(ZantryMoxelBehaviour::Internal::Instance(), nullptr);
    process.scope.world.Step();
    EXPECT_TRUE(trace->empty());  // no first-frame work either
}

TEST_F(HostTest, ALaterHostLoadsTheSettingsThenDestroysItself) {
    ZantryMoxelBehaviour* first = CreateHost();
    Take();
    // A Ref turns false once its object is destroyed, so it can be tested after the step where a
    // plain pointer would dangle.
    Engine::Ref<ZantryMoxelBehaviour> second(CreateHost());
    EXPECT_EQ(Take(), Trace{"ZantrySettings.Get"});
    process.scope.world.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ZantryMoxelBehaviour::Internal::Instance(), first);
    // The destroyed copy's destruction touched nothing of the first.
    EXPECT_EQ(IndexIn(*trace, "AnalyticsManager.Dispose"), -1);
    // Destroying the surviving host does clear the ads wrapper, so its presence here shows that
    // the later copy skipped that clean-up.
    EXPECT_NE(ZantryMoxelBehaviour::Ads(), nullptr);
}

// Init is not rolled back: what ran before the privacy core stays done, and what comes after it is
// skipped. Since the core is not initialised, no consent can arrive and init stays unfinished.
TEST_F(HostTest, WithoutAPrivacyCanvasInitStopsAtThePrivacyCore) {
    CreateHost(nullptr, false);
    const Trace t = Take();
    EXPECT_NE(IndexIn(t, "AppRater.Initialize"), -1);
    EXPECT_EQ(IndexIn(t, "IPrivacyCore.Initialize"), -1);
    EXPECT_EQ(IndexIn(t, "AdsWrapper.InitAudioAdsPopupTrigger"), -1);
    EXPECT_EQ(IndexIn(t, "InitCampaignAttribution"), -1);
    EXPECT_EQ(process.LogCount(ZantryMoxelBehaviour::MISSING_PRIVACY_CANVAS_MESSAGE), 1u);
    EXPECT_FALSE(ZantryMoxelBehaviour::IsInitFinished());
}

TEST_F(HostTest, CreationResumesOnTheMainThreadOnceThePrivacyCoreIsInstantiated) {
    core->holdInstantiate = true;
    CreateHost();
    EXPECT_EQ(Take().back(), "IPrivacyCore.Instantiate");
    process.scope.world.Step(2);  // the first frame needs nothing from the creation
    EXPECT_EQ(Take(), (Trace{"DeviceUtils.UpdateConnectivity(2)",
                             "Debugger.AttachAccessButton(AccessButton)"}));
    // Completing the task does not run the continuation in place, as the empty trace on the next
    // line shows. It waits for the next step, which brings the work back to the main thread even
    // if the task is completed elsewhere.
    core->pending.TrySetResult();
    EXPECT_TRUE(trace->empty());
    process.scope.world.Step();
    // Index 13 is the first entry after IPrivacyCore.Instantiate. The expected trace is therefore
    // the performance display, connectivity, launch and engine-started entries, followed by the
    // whole of init.
    EXPECT_EQ(Take(), Concat(Trace(kCreation.begin() + 13, kCreation.end()), kInitZantryMoxel));
}

// The error is logged once from the continuation, and neither the rest of creation nor init
// follows. The host object itself is not expected to disappear.
TEST_F(HostTest, AFailingPrivacyCoreInstantiationEndsTheCreation) {
    core->holdInstantiate = true;
    CreateHost();
    Take();
    core->pending.TrySetException(std::make_exception_ptr(std::runtime_error("ids unreadable")));
    process.scope.world.Step();
    EXPECT_EQ(IndexIn(*trace, "AnalyticsManager.TrackApplicationLaunch"), -1);
    EXPECT_EQ(process.LogCount("ids unreadable"), 1u);
    EXPECT_FALSE(ZantryMoxelBehaviour::Internal::IsInitStarted());
}

TEST_F(HostTest, AConsentHandOffRunsMetricsThenStepsThenStoresTheResultThenFires) {
    CreateHost();
    // The crash reporter has its own consent event, and the expected trace places it before the
    // host's public one, so crash reporting knows the choice before outside subscribers act on it.
    crash->parameters->AnalyticsConsentEvent->Add(
        [this](bool consent) { trace->push_back(consent ? "crash consent" : "crash refusal"); });
    ZantryMoxelBehaviour::OnAnalyticsConsentEvent().Add(
        [this](bool consent) { trace->push_back(consent ? "consent subscriber" : "refusal"); });
    std::optional<ZantryMoxelInitCallbackResult> seen;
    // The checks inside the handler prove that the finished flag and the result are both set
    // before the event fires. A failed ASSERT leaves only this lambda, so seen would stay empty
    // and the ASSERT on it further down would then stop the test.
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent([&](const ZantryMoxelInitCallbackResult& r) {
        trace->push_back("init finished");
        EXPECT_TRUE(ZantryMoxelBehaviour::IsInitFinished());
        ASSERT_TRUE(ZantryMoxelBehaviour::Internal::Result());
        seen = r;
    });
    Take();

    core->Answer(Consent(true, true));
    EXPECT_EQ(
        Take(),
        (Trace{"AnalyticsManager.StopPrivacyFlowTimer", "AnalyticsManager.TrackPrivacyLoadingTime",
               "crash consent", "consent subscriber", "Steps.InitAnalytics", "Steps.InitAds",
               "Steps.InitAlmedia", "AnalyticsManager.TrackZantryMoxelSDKInitializationLoadingTime",
               "init finished"}));
    // Comparing log positions proves the order of the two messages, which a count could not. The
    // first position is also checked for being non-negative, because it is used as an index into
    // the log.
    const int given =
        process.LogIndex("[ZantryMoxelBehaviour] Consent has been given: Applicable: True");
    const int finished = process.LogIndex(
        "[ZantryMoxelBehaviour] ZM init finished after consent: analyticsProvidersOk=True, "
        "adsOk=True, zmInitLoadingTimeEventSent=True");
    EXPECT_GE(given, 0);
    EXPECT_GT(finished, given);
    EXPECT_NE(process.log().Texts()[given].find("PrivacyLogger.Main"), std::string::npos);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->ToString(),
              "AdsConsentGranted=True, AnalyticsConsentGranted=True, IsEmbargoCountry=False, "
              "IsAnalyticsEnforcementEnabled=True, CountryCode=FR, "
              "AnalyticsProvidersInitializedSuccessfully=True, AdsInitializedSuccessfully=True");
}

TEST_F(HostTest, AFailingStepIsReportedInTheResultAndTheLoadingTimeIsNotSent) {
    CreateHost();
    // Setting this after the host exists is early enough, since the steps run when the consent is
    // answered.
    steps->analyticsOk = false;
    Take();
    // Ads consent is refused here, yet adsOk is expected to be True: the success flags report how
    // the steps went, not what the user agreed to. Init still counts as finished although the
    // analytics step failed.
    core->Answer(Consent(false, true));
    const Trace t = Take();
    EXPECT_EQ(IndexIn(t, "AnalyticsManager.TrackZantryMoxelSDKInitializationLoadingTime"), -1);
    EXPECT_EQ(process.LogCount("analyticsProvidersOk=False, adsOk=True, "
                               "zmInitLoadingTimeEventSent=False"),
              1u);
    const auto& r = *ZantryMoxelBehaviour::Internal::Result();
    EXPECT_FALSE(r.AnalyticsProvidersInitializedSuccessfully);
    EXPECT_TRUE(r.AdsInitializedSuccessfully);
    EXPECT_TRUE(ZantryMoxelBehaviour::IsInitFinished());
}

TEST_F(HostTest, AnExceptionInTheHandOffStillStoresAResultAndFires) {
    CreateHost();
    // The chosen call is the second one of the hand-off, before any init step, so the trace must
    // hold no Steps.InitAnalytics entry afterwards.
    services->throwIn = "AnalyticsManager.TrackPrivacyLoadingTime";
    int fired = 0;
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(
        [&](const ZantryMoxelInitCallbackResult&) { ++fired; });
    Take();
    core->Answer(Consent(true, false, "DE"));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(IndexIn(*trace, "Steps.InitAnalytics"), -1);
    EXPECT_EQ(process.LogCount("[ZantryMoxelBehaviour] OnPrivacyConsent threw before init-finished "
                               "was signaled: AnalyticsManager.TrackPrivacyLoadingTime failed"),
              1u);
    // The fallback result keeps what the consent says, here ads granted, analytics refused and
    // country DE, and reports both success flags as false because no step ran. Waiting subscribers
    // are thus still released.
    const auto& r = *ZantryMoxelBehaviour::Internal::Result();
    EXPECT_TRUE(r.AdsConsentGranted);
    EXPECT_FALSE(r.AnalyticsConsentGranted);
    EXPECT_EQ(r.CountryCode, "DE");
    EXPECT_FALSE(r.AnalyticsProvidersInitializedSuccessfully);
    EXPECT_FALSE(r.AdsInitializedSuccessfully);
}

// Named methods are used because two Bind calls on the same object and method give delegates that
// compare equal. Both the duplicate check and the unsubscribing rely on that.
struct Handlers {
    std::vector<std::string>* log;
    void A(const ZantryMoxelInitCallbackResult&) { log->push_back("A"); }
    void B(const ZantryMoxelInitCallbackResult&) { log->push_back("B"); }
    void Throw(const ZantryMoxelInitCallbackResult&) { throw std::runtime_error("handler failed"); }
};

TEST_F(HostTest, InitFinishedHandlersRunOnceInOrderGuardedAndLateOnesRunAtOnce) {
    std::vector<std::string> log;
    Handlers h{&log};
    using D = ZantryMoxelBehaviour::InitHandler;
    CreateHost();
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::Throw));
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::B));
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));
    core->Answer(Consent(true, true));
    // Four subscriptions leave two entries: the second A is a duplicate and is dropped, and Throw
    // fails inside its own guard, so B still runs. The failure shows up once in the log and also
    // reaches the crash reporter.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(process.LogCount("[ZantryMoxelBehaviour] Exception caught: "), 1u);
    EXPECT_NE(IndexIn(*trace, "CrashReport.LogException(handler failed)"), -1);

    // A second consent (a synchronisation after an offline start) re-runs the steps and
    // replaces the result; the first subscribers are not called again.
    trace->clear();
    core->Answer(Consent(false, false, "US"));
    EXPECT_EQ(log.size(), 2u);
    // Index 2 means that the two privacy timing entries came first again, so the repeated hand-off
    // goes through the metrics as well as the steps.
    EXPECT_EQ(IndexIn(*trace, "Steps.InitAnalytics"), 2);
    EXPECT_EQ(ZantryMoxelBehaviour::Internal::Result()->CountryCode, "US");

    // Late: at once, during the call, with the newest result, and unguarded.
    std::string country;
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(
        [&](const ZantryMoxelInitCallbackResult& r) { country = r.CountryCode; });
    EXPECT_EQ(country, "US");
    // A late handler runs on the caller's stack, so its exception reaches whoever subscribed,
    // unlike those caught during the firing.
    EXPECT_THROW(ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::Throw)),
                 std::runtime_error);
    ZantryMoxelBehaviour::UnSubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));  // no-op
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(HostTest, ASubscriberAddedOrRemovedDuringTheFiringDoesNotChangeIt) {
    std::vector<std::string> log;
    Handlers h{&log};
    using D = ZantryMoxelBehaviour::InitHandler;
    CreateHost();
    // The firing works on the list as it stood when it began, so removing B has no effect on it.
    // Init already counts as finished, so the newly added A runs inside the subscribe call: the
    // order is first, A, B rather than first, B, A.
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent([&](const ZantryMoxelInitCallbackResult&) {
        log.push_back("first");
        ZantryMoxelBehaviour::UnSubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::B));
        ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));  // at once
    });
    ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::B));
    core->Answer(Consent(true, true));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "A", "B"}));
}

TEST_F(HostTest, PrivacyCallbacksReachTheHubTheHostEventsAndTheChainPoints) {
    CreateHost();
    // These are the parameters the host passed when it initialised the core; calling them by hand
    // plays the core's part.
    auto& p = *core->parameters;
    int opened = 0, closed = 0, internet = 0, started = 0, finished = 0;
    ZantryMoxelBehaviour::OnPrivacyOpened().Add([&] { ++opened; });
    ZantryMoxelBehaviour::OnPrivacyClosed().Add([&] { ++closed; });
    p.onInternetAvailable->Add([&] { ++internet; });
    p.onGameStarted->Add([&] { ++started; });
    p.onGameFinished->Add([&] { ++finished; });
    Take();

    p.onPrivacyShown(true);
    p.onPrivacyShown(false);
    EXPECT_EQ(Take(), (Trace{"AnalyticsManager.StartPrivacyScreenDisplayingTimer",
                             "AnalyticsManager.StopPrivacyScreenDisplayingTimer"}));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    services->onGameStarted();
    services->onGameFinished();
    ZantryMoxelBehaviour::OnInternetConnect().Invoke();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(internet, 1);

    // The flag is changed long after init, so the callback has to ask the services on each call
    // instead of returning a value captured earlier.
    services->gameStarted = true;
    EXPECT_TRUE(p.hasGameStarted());
    EXPECT_EQ(p.gamingIdProvider(), "gaming-1");
    p.tryOpenDebugger();
    EXPECT_EQ(Take(), Trace{"Debugger.TryOpen"});

    std::vector<bool> consents;
    ZantryMoxelBehaviour::OnAnalyticsConsentEvent().Add([&](bool c) { consents.push_back(c); });
    // An update after the hand-off only passes on the analytics choice, false here although ads
    // are granted.
    p.onConsentUpdate(Consent(true, false));
    EXPECT_EQ(consents, std::vector<bool>{false});
    EXPECT_TRUE(trace->empty());  // nothing else re-runs

    // Deletion: the sticky id first, then each subscriber in its own guard.
    ZantryMoxelBehaviour::OnDeleteDataRequested().Add([] { throw std::runtime_error("gone"); });
    ZantryMoxelBehaviour::OnDeleteDataRequested().Add([this] { trace->push_back("deleted"); });
    p.onDeleteDataRequest();
    EXPECT_EQ(Take(), (Trace{"StickyDeviceId.Rotate", "deleted"}));
    EXPECT_EQ(process.LogCount("gone"), 1u);

    services->mediationChanged(std::string("maxads"));
    EXPECT_EQ(Take(), Trace{"AnalyticsManager.UpdateMediation(maxads)"});
    services->enableEngineAnalytics();
    EXPECT_EQ(Take(), Trace{"EnableEngineAnalytics"});
}

TEST_F(HostTest, ThePollRaisesInternetConnectOnEveryChangeToAReachableKind) {
    // Set before the host is created, so the first frame records an unreachable network as the
    // starting point and the first change counts as a connection.
    Engine::Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    CreateHost();
    int connects = 0;
    ZantryMoxelBehaviour::OnInternetConnect().Add([&] { ++connects; });
    Take();
    process.scope.world.Step();  // first frame
    EXPECT_EQ(Take(), (Trace{"DeviceUtils.UpdateConnectivity(0)",
                             "Debugger.AttachAccessButton(AccessButton)"}));

    // The counts are running totals. Going to the carrier network gives 1 and switching straight
    // to the local one gives 2; staying there or going offline adds nothing, and coming back gives
    // 3. The trace has four entries for the five rows, since the unchanged row records nothing and
    // the offline row records without raising.
    const struct {
        NetworkReachability to;
        int connects;
    } changes[] = {{NetworkReachability::ReachableViaCarrierDataNetwork, 1},
                   {NetworkReachability::ReachableViaLocalAreaNetwork, 2},
                   {NetworkReachability::ReachableViaLocalAreaNetwork, 2},
                   {NetworkReachability::NotReachable, 2},
                   {NetworkReachability::ReachableViaLocalAreaNetwork, 3}};
    for (const auto& change : changes) {
        Engine::Application::SetInternetReachabilityOverride(change.to);
        // Each advance has to be long enough for the poll to run again, otherwise a change would
        // be overwritten by the next row unseen.
        process.scope.world.Advance(1.05f);
        EXPECT_EQ(connects, change.connects);
    }
    EXPECT_EQ(Take(),
              (Trace{"DeviceUtils.UpdateConnectivity(1)", "DeviceUtils.UpdateConnectivity(2)",
                     "DeviceUtils.UpdateConnectivity(0)", "DeviceUtils.UpdateConnectivity(2)"}));
}

TEST_F(HostTest, AThrowingInternetSubscriberDoesNotEndThePoll) {
    Engine::Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    CreateHost();
    int later = 0;
    ZantryMoxelBehaviour::OnInternetConnect().Add(
        [] { throw std::runtime_error("offline queue"); });
    ZantryMoxelBehaviour::OnInternetConnect().Add([&] { ++later; });
    process.scope.world.Step();
    Take();
    for (auto to :
         {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Engine::Application::SetInternetReachabilityOverride(to);
        process.scope.world.Advance(1.05f);
    }
    // One plain multicast call: the subscriber after the throwing one is skipped, but the
    // poll went on recording every change.
    EXPECT_EQ(later, 0);
    // Three changes are recorded but the exception is logged only twice, because the middle change
    // goes offline and raises no event.
    EXPECT_EQ(Take().size(), 3u);
    EXPECT_EQ(process.LogCount("offline queue"), 2u);
}

TEST_F(HostTest, PauseAndFocusAreRelayedAndAResumeBeforeTheFirstFrameRaisesNothing) {
    ZantryMoxelBehaviour* host = CreateHost();
    std::vector<bool> pauses;
    ZantryMoxelBehaviour::OnApplicationPauseEvent().Add([&](bool p) { pauses.push_back(p); });
    Take();
    host->OnApplicationPause(true);
    host->OnApplicationPause(false);
    // The pause got through before the first frame but the resume did not. After a step the same
    // resume call is relayed, so the first frame is what makes the difference.
    EXPECT_EQ(pauses, std::vector<bool>{true});
    process.scope.world.Step();
    host->OnApplicationPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    Take();
    host->OnApplicationFocus(true);
    host->OnApplicationFocus(false);
    // Gaining focus refreshes connectivity before analytics hears of it, while losing focus is
    // just passed on.
    EXPECT_EQ(Take(), (Trace{"DeviceUtils.UpdateConnectivity(2)",
                             "AnalyticsManager.OnApplicationFocus(true)",
                             "AnalyticsManager.OnApplicationFocus(false)"}));
}

TEST_F(HostTest, DestroyingTheSurvivingHostDetachesAndDisposes) {
    ZantryMoxelBehaviour* host = CreateHost();
    // The access button is attached in the first frame, so this step puts the host in its normal
    // running state before it is destroyed.
    process.scope.world.Step();
    Take();
    Engine::Object::Destroy(host->gameObject());
    // Destruction takes effect during the step, and the trace then shows the button detached
    // first, analytics disposed next and the ads wrapper last.
    process.scope.world.Step();
    EXPECT_EQ(Take(), (Trace{"Debugger.DetachAccessButton", "AnalyticsManager.Dispose",
                             "AdsWrapper.Dispose"}));
    EXPECT_EQ(ZantryMoxelBehaviour::Ads(), nullptr);
}

// The type's short name matters: AddComponent names the new child object after it, and the test
// below expects Probe without the namespace.
struct Probe : Engine::Component {};

// Never ends by itself, so it has to be killed, and the counter it points to must outlive it.
Engine::Routine Count(int* ticks) {
    while (true) {
        ++*ticks;
        co_await Engine::NextFrame{};
    }
}

TEST_F(HostTest, RoutinesAndComponentsRunOnTheSurvivingHostOnly) {
    int ticks = 0;
    EXPECT_EQ(ZantryMoxelBehaviour::InvokeCoroutine(Count(&ticks)), nullptr);
    EXPECT_EQ(ZantryMoxelBehaviour::AddComponent<Probe>(true), nullptr);

    ZantryMoxelBehaviour* host = CreateHost();
    host->SetEnabled(false);
    EXPECT_EQ(ZantryMoxelBehaviour::InvokeCoroutine(Count(&ticks)), nullptr);
    // The count of one also shows that the earlier attempt, made with no host at all, returned
    // null without logging this error.
    EXPECT_EQ(process.LogCount(ZantryMoxelBehaviour::INACTIVE_HOST_MESSAGE), 1u);
    host->SetEnabled(true);
    auto handle = ZantryMoxelBehaviour::InvokeCoroutine(Count(&ticks));
    ASSERT_NE(handle, nullptr);
    process.scope.world.Step(2);
    // The count is kept before the kill so that two further steps can prove the routine no longer
    // advances. It is first checked to be above zero, or a routine that had not run would pass as
    // well.
    const int counted = ticks;
    EXPECT_GT(counted, 0);
    ZantryMoxelBehaviour::KillCoroutine(handle);
    process.scope.world.Step(2);
    EXPECT_EQ(ticks, counted);

    Probe* child = ZantryMoxelBehaviour::AddComponent<Probe>(true);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform()->parent(), host->transform());
    EXPECT_EQ(child->gameObject()->name, "Probe");
    Probe* own = ZantryMoxelBehaviour::AddComponent<Probe>(false);
    EXPECT_EQ(own->gameObject(), host->gameObject());
}

}  // namespace
}  // namespace Zantry::Moxel
