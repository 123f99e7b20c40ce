#include "sdk/startup/crash/CrashReportManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/diagnostics/AggregateException.h"
#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsWrapper.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "vendor/firebase/FirebaseStandIn.h"

namespace Zantry::Moxel::CrashReport {
namespace {

using Firebase::FirebaseCrashlyticsWrapper;
using Firebase::FirebaseInitializer;
using ::testing::ElementsAre;
using Vendor::Firebase::DependencyStatus;
using Vendor::Firebase::FirebaseRecord;
using Vendor::Firebase::FirebaseStandIn;
using Records = std::vector<FirebaseRecord>;

constexpr const char* V1 = CrashReportManager::PLAYER_PREF_CRASH_REPORTER_V1;
constexpr const char* V2 = CrashReportManager::PLAYER_PREF_CRASH_REPORTER_V2;

// A provider with a chosen type and share, recording what it is asked.
class FakeProvider final : public ICrashlyticsProvider {
public:
    // The call list may be null, and then nothing is recorded. It is not owned, so it must outlive
    // the provider.
    FakeProvider(CrashReporter type, float percentage, std::vector<std::string>* calls)
        : type_(type), percentage_(percentage), calls_(calls) {}

    void Configure(const ZantrySettings&) override { Note("Configure"); }
    void Initialize(const std::shared_ptr<AnalyticsConsentEvent>&) override { Note("Initialize"); }
    CrashReporter CrashReporterType() const override { return type_; }
    // Type and share are answered without a note, so the selection's own queries do not show up in
    // the call list.
    float UserPercentage() const override { return percentage_; }
    void LogLevelStart(const std::string& l) override { Note("LogLevelStart " + l); }
    void LogLevelFinish(const std::string& l) override { Note("LogLevelFinish " + l); }
    void LogException(const std::exception& e) override {
        Note(std::string("LogException ") + e.what());
    }
    void SetCustomData(const std::string& k, const std::string& v) override {
        Note("SetCustomData " + k + "=" + v);
    }
    void SetUserId(const std::string& id) override { Note("SetUserId " + id); }
    void SetUserProfile(const std::string& p) override { Note("SetUserProfile " + p); }
    void Log(const std::string& m) override { Note("Log " + m); }
    void LogAdEvent(const std::string& n, const AdEventParams&) override {
        Note("LogAdEvent " + n);
    }

private:
    // The type name goes in front, as in "Firebase:LogLevelStart 3", so several fakes can share
    // one list and still be told apart.
    void Note(const std::string& call) {
        if (calls_) calls_->push_back(CrashReporterName(type_) + ":" + call);
    }
    CrashReporter type_;
    float percentage_;
    std::vector<std::string>* calls_;
};

class CrashReportTest : public ::testing::Test {
protected:
    CrashReportTest() {
        // Comes before the diagnostics are added, so the test does not start with what an earlier
        // test left in the process.
        ResetProcess();
        Core::Testing::TestLogSettings log;
        // Many expectations look for Info lines, so the log has to let them through.
        log.verbosity = Core::Diagnostics::LogVerbosity::Debug;
        env.AddDiagnostics(log);
        // The manager receives this same event object, so invoking it in a test reaches the chosen
        // reporter.
        consent = std::make_shared<AnalyticsConsentEvent>();
        settings = std::make_shared<ZantrySettings>();
    }
    // A destructor's body runs before the members are destroyed, so the reset happens while the
    // environment and the test world still exist.
    ~CrashReportTest() override { ResetProcess(); }

    static void ResetProcess() {
        FirebaseStandIn::Reset();
        FirebaseInitializer::ResetForTests();
        FirebaseCrashlyticsWrapper::ResetForTests();
        CrashReportContext::Reset();
        Engine::MainThreadContext::Clear();
    }

    // A later launch of the game on the same device.
    void Relaunch() {
        // Closes the store without deleting keys. The stored reporter name has to survive, or a
        // relaunch could not show a choice taken from the cache.
        Engine::PlayerPrefs::Close();
        ResetProcess();
        // The new event has no handlers, so a manager from the previous launch no longer hears the
        // consent given in this one.
        consent = std::make_shared<AnalyticsConsentEvent>();
        // Line counts after a relaunch then cover the new launch alone.
        env.engineLog->Clear();
    }

    // Without an argument it builds the default manager with the real Firebase provider. Settings
    // and consent are read at this call, so a test that replaces them must do so first.
    std::unique_ptr<CrashReportManager> Start(
        std::unique_ptr<CrashReportManager> manager = nullptr) {
        if (!manager) manager = std::make_unique<CrashReportManager>();
        manager->Initialize({settings, consent});
        return manager;
    }

    // Runs the main thread's queue until Firebase has answered.
    static void AwaitFirebase() {
        // The deadline turns a Firebase start that never answers into a failed assertion instead
        // of a hanging test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Returns at once when Firebase is not starting, for example after a refused consent, so
        // callers need not check first.
        while (FirebaseInitializer::CurrentState() == FirebaseInitializer::State::INITIALIZING &&
               std::chrono::steady_clock::now() < end) {
            Engine::MainThreadContext::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only this helper; the calling test goes on and its own
        // expectations still run.
        ASSERT_NE(FirebaseInitializer::CurrentState(), FirebaseInitializer::State::INITIALIZING);
    }

    // Waits after a refusal too, so that a start wrongly set off by it would have time to leave
    // records.
    void GiveAnalyticsConsent(bool given) {
        consent->Invoke(given);
        AwaitFirebase();
    }

    // What Crashlytics received, from the record numbered `from` on.
    static Records Crashlytics(size_t from = 0) {
        Records out;
        const auto all = FirebaseStandIn::Records();
        // The index counts the unfiltered records, so a starting mark must come from
        // FirebaseStandIn::Records().size() and not from the size of a filtered list.
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].call != "CheckAndFixDependencies") out.push_back(all[i]);
        return out;
    }

    static CrashReportManager::ProviderFactory Fake(CrashReporter type, float percentage,
                                                    std::vector<std::string>* calls = nullptr) {
        // Captures by value because the factory runs later, inside Initialize, when these
        // parameters are gone. Only the pointer to the call list is copied, not the list.
        return [=] { return std::make_unique<FakeProvider>(type, percentage, calls); };
    }

    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
    std::shared_ptr<AnalyticsConsentEvent> consent;
    std::shared_ptr<ZantrySettings> settings;
};

TEST_F(CrashReportTest, FirebaseIsPickedAtTheFirstLaunchAndKeptAcrossLaunches) {
    // The old key already names Firebase, yet the log below must say the reporter was randomly
    // picked: the old value is dropped, not reused.
    Engine::PlayerPrefs::SetString(V1, "Firebase");
    auto manager = Start();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(V1)) << "the old key is removed";
    EXPECT_EQ(manager->GetCrashReporter(), CrashReporter::Firebase);
    EXPECT_EQ(manager->GetUserPercentage(CrashReporter::Firebase), 100.0f);
    // None has no provider here, so it has no entry among the shares and the answer falls back to
    // 0.
    EXPECT_EQ(manager->GetUserPercentage(CrashReporter::None), 0.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(V2), "Firebase");
    EXPECT_GE(env.engineLog->IndexOf(
                  "AnalyticsLogger.Main: [CrashReportManager] Crash reporter used: 'Firebase' "
                  "(randomly picked up)"),
              0);
    EXPECT_GE(env.engineLog->IndexOf("[CrashReportManager] Crash reporter 'Firebase' configured"),
              0);
    EXPECT_GE(env.engineLog->IndexOf("[FirebaseCrashlyticsProvider] Initialized"), 0);

    Relaunch();
    // The new manager is initialized before the old one is destroyed, because the assignment comes
    // last. The old one is still bound to the replaced consent event.
    manager = Start();
    EXPECT_EQ(manager->GetCrashReporter(), CrashReporter::Firebase);
    EXPECT_EQ(env.engineLog->Count("Crash reporter used: 'Firebase' (from cache)"), 1u);
    EXPECT_EQ(env.engineLog->Count("(randomly picked up)"), 0u);
}

TEST_F(CrashReportTest, AStaleCachedChoiceGivesAWarningAndANewPick) {
    struct Case {
        std::string cached;
        std::string warning;
        bool keyDeletedFirst;
    };
    // "Sentry" does not parse as a reporter at all, while "None" parses but has no configured
    // provider, so each case reaches a different warning.
    const std::vector<Case> cases{
        {"Sentry", "Used a crash reporter that is not used anymore 'Sentry'", true},
        {"None",
         "The crash reporter 'None' should be used but it is not configured (is it "
         "disabled?)",
         false},
    };
    for (const auto& c : cases) {
        // Clears the log on each round, so the counts of exactly one below hold for the second
        // case as well.
        Relaunch();
        Engine::PlayerPrefs::SetString(V2, c.cached);
        auto manager = Start();
        EXPECT_EQ(env.engineLog->Count(c.warning), 1u) << c.cached;
        EXPECT_EQ(env.engineLog->Lines()[env.engineLog->IndexOf(c.warning)].type,
                  Engine::LogType::Warning);
        EXPECT_EQ(env.engineLog->Count("'Firebase' (randomly picked up)"), 1u) << c.cached;
        // Both cases end in a draw, which overwrites whatever name was stored before.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(V2), "Firebase");
    }
}

TEST_F(CrashReportTest, TheReporterIsPickedByItsShareOfPlayers) {
    // None takes 30 %, Firebase (no share of its own) the 70 % left.
    struct Case {
        float draw;
        CrashReporter expected;
    };
    // The draw of 30 sits on the edge: None's bound of 30 is not below it, so None still wins. At
    // 30.5 the first bound is passed and Firebase's bound of 100 takes it.
    for (const auto& c : std::vector<Case>{{0.0f, CrashReporter::None},
                                           {30.0f, CrashReporter::None},
                                           {30.5f, CrashReporter::Firebase},
                                           {100.0f, CrashReporter::Firebase}}) {
        Relaunch();
        // With the previous round's choice still stored, the cache would answer and the draw would
        // not run.
        Engine::PlayerPrefs::DeleteKey(V2);  // a new device each time
        // Stays at -1 if the draw is not called, so the expected 100 below also proves that a draw
        // took place.
        float total = -1;
        auto manager = Start(std::make_unique<CrashReportManager>(
            std::vector{Fake(CrashReporter::None, 30), Fake(CrashReporter::Firebase, -1)},
            [&](float t) {
                total = t;
                return c.draw;
            }));
        EXPECT_EQ(total, 100.0f);
        EXPECT_EQ(manager->GetCrashReporter(), c.expected) << c.draw;
        // The shares do not depend on who won: None keeps its 30 and Firebase gets 100 - 30 = 70
        // in each round.
        EXPECT_EQ(manager->GetUserPercentage(CrashReporter::None), 30.0f);
        EXPECT_EQ(manager->GetUserPercentage(CrashReporter::Firebase), 70.0f);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(V2), CrashReporterName(c.expected));
    }
}

TEST_F(CrashReportTest, DisabledDuplicateAndOverfullProvidersAreReported) {
    std::vector<std::string> calls;
    // The first None is disabled before it can claim its type, Firebase is taken with 120, the
    // second Firebase is a duplicate, and the last None is accepted without a share. The total is
    // 120, the draw returns it, and Firebase's bound of 120 matches.
    auto manager = Start(std::make_unique<CrashReportManager>(
        std::vector{
            Fake(CrashReporter::None, 0, &calls), Fake(CrashReporter::Firebase, 120, &calls),
            Fake(CrashReporter::Firebase, 10, &calls), Fake(CrashReporter::None, -1, &calls)},
        [](float total) { return total; }));
    EXPECT_EQ(
        env.engineLog->Count("The crash reporter 'None' is disabled (because percentage == 0)"),
        1u);
    EXPECT_EQ(env.engineLog->Count(
                  "More than one crash reporter 'Firebase' is defined, only one is kept"),
              1u);
    EXPECT_EQ(env.engineLog->Count("The cumulative percentage of all the crash reporters exceeds "
                                   "100%, please fix it in the ZM settings or in ZantryOrvel"),
              1u);
    // The unsized provider gets no share when the others take more than everything.
    EXPECT_EQ(manager->GetCrashReporter(), CrashReporter::Firebase);
    // The share is reported as configured, not scaled down to 100.
    EXPECT_EQ(manager->GetUserPercentage(CrashReporter::Firebase), 120.0f);
    EXPECT_EQ(manager->GetUserPercentage(CrashReporter::None), 0.0f);
    // Both Firebase fakes write the same prefix into one list, so initializing the duplicate as
    // well would raise this count to 2.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Firebase:Initialize"), 1);

    // Forwarding reaches only the chosen provider; a forced choice waits for the next launch.
    calls.clear();
    manager->LogLevelStart("3");
    manager->SetUserProfile("whale");
    manager->ForceCrashReporter(CrashReporter::None);
    EXPECT_EQ(calls, (std::vector<std::string>{"Firebase:LogLevelStart 3",
                                               "Firebase:SetUserProfile whale"}));
    // The forced name is stored at once, although the running reporter, checked last, stays
    // Firebase.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(V2), "None");
    EXPECT_EQ(env.engineLog->Count("Crash reporter forced to: 'None'"), 1u);
    EXPECT_EQ(manager->GetCrashReporter(), CrashReporter::Firebase);
}

TEST_F(CrashReportTest, WithoutAnyProviderEveryCallIsDropped) {
    std::vector<std::string> calls;
    // A share of 0 disables the single provider, so there is no bucket to draw from and the
    // selection returns null.
    auto manager = Start(std::make_unique<CrashReportManager>(
        std::vector{Fake(CrashReporter::Firebase, 0, &calls)}, [](float) { return 0.0f; }));
    EXPECT_EQ(env.engineLog->Count("No crash reporter loaded"), 1u);
    EXPECT_EQ(manager->GetCrashReporter(), CrashReporter::None);
    manager->Log("lost");
    manager->LogException(Engine::Exception("lost"));
    manager->SetCustomData("k", "v");
    // Configure is recorded because it runs before the share is read. Nothing follows it: the
    // provider is discarded and the manager drops the three calls above.
    EXPECT_EQ(calls, std::vector<std::string>{"Firebase:Configure"});
    // Without a pick nothing is stored, so a later launch with a working provider makes a fresh
    // draw.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(V2));

    // Before Initialize, the module answers as the inert base does.
    CrashReportManager fresh;
    // Only the factories exist at this point; no provider is built until Initialize runs the
    // selection.
    EXPECT_EQ(fresh.GetCrashReporter(), CrashReporter::None);
    fresh.Log("before");
    EXPECT_TRUE(FirebaseStandIn::Records().empty());
}

TEST_F(CrashReportTest, CollectionStartsOnlyWithAnExplicitAnalyticsConsent) {
    // The bindings can be set before the manager starts, since they are read only when the
    // reporter becomes ready.
    auto& context = CrashReportContext::Get();
    context.userId = [] { return "7f1c0e52-user"; };
    context.mediation = [] { return "MaxAds"; };
    context.sdkVersion = [] { return "9.4.1"; };
    context.segmentationUuid = [] { return "seg-1"; };
    context.abTestUuid = [] { return "ab-1,ab-2"; };
    context.abTestCohortUuid = [] { return "co-1,co-2"; };
    context.abTestTreatmentUuid = [] { return "tr-1"; };
    context.abTestVersionUuid = [] { return "v-3"; };
    context.configUrl = [] { return "https://config.zantry.io/api/settings"; };
    context.configId = [] { return "cfg-12"; };
    int lowMemoryRefreshes = 0;
    context.refreshLowMemoryCrashKeys = [&] {
        ++lowMemoryRefreshes;
        // Writes its key through the wrapper, so its place in the record list shows when the
        // refresh ran.
        Firebase::FirebaseCrashlyticsWrapper::SetCustomData("LowMemory", "0");
    };
    auto manager = Start();

    // Before consent nothing is sent, and nothing is kept for later.
    manager->LogException(Engine::InvalidOperationException("early"));
    manager->Log("early crumb");
    manager->SetCustomData("early", "1");
    GiveAnalyticsConsent(false);
    // Looks at the unfiltered records, so even a dependency check would make this fail.
    EXPECT_TRUE(FirebaseStandIn::Records().empty()) << "Firebase is not even started";
    EXPECT_EQ(lowMemoryRefreshes, 0);

    GiveAnalyticsConsent(true);
    ASSERT_TRUE(FirebaseCrashlyticsWrapper::IsReady());
    // The order matters here: collection is switched on first, then come the user id and the
    // context keys, and the low-memory refresh is last. None of the three early calls appears.
    EXPECT_EQ(Crashlytics(),
              (Records{{"SetCrashlyticsCollectionEnabled", "", "true", true},
                       {"SetUserId", "", "7f1c0e52-user", true},
                       {"SetCustomKey", "Mediation", "MaxAds", true},
                       {"SetCustomKey", "ZM_Version", "9.4.1", true},
                       {"SetCustomKey", "SegmentationUuid", "seg-1", true},
                       {"SetCustomKey", "AbTestUuid", "ab-1,ab-2", true},
                       {"SetCustomKey", "AbTestCohortUuid", "co-1,co-2", true},
                       {"SetCustomKey", "AbTestTreatmentUuid", "tr-1", true},
                       {"SetCustomKey", "AbTestVersionUuid", "v-3", true},
                       {"SetCustomKey", "zo-url", "https://config.zantry.io/api/settings", true},
                       {"SetCustomKey", "zo-config-id", "cfg-12", true},
                       {"SetCustomKey", "LowMemory", "0", true}}));
    EXPECT_EQ(lowMemoryRefreshes, 1);
    EXPECT_EQ(env.engineLog->Count("[FirebaseCrashlyticsWrapper] User ID: 7f1c0e52-user"), 1u);
    EXPECT_EQ(env.engineLog->Count("[FirebaseCrashlyticsWrapper] Custom Data: Mediation = MaxAds"),
              1u);

    // What the game and the SDK report from now on.
    const size_t mark = FirebaseStandIn::Records().size();
    // A level start gives two records, a breadcrumb and the LevelNumber key, while a level finish
    // gives only a breadcrumb.
    manager->LogLevelStart("12");
    manager->LogLevelFinish("12");
    manager->LogAdEvent("fs_shown", AdEventParams("applovin", "FS", "cr-9", "imp-4"));
    // Leaves no record in the list expected below, unlike the calls around it.
    manager->SetUserProfile("{\"spender\":true}");
    // This call and the next are refused by the manager itself, so they leave an Info line each
    // and no record.
    manager->SetCustomData("", "x");
    manager->SetCustomData("Placement", "");
    manager->LogException(Engine::InvalidOperationException("late"));
    EXPECT_EQ(Crashlytics(mark),
              (Records{{"Log", "", "LevelStart: 12", true},
                       {"SetCustomKey", "LevelNumber", "12", true},
                       {"Log", "", "LevelFinish: 12", true},
                       {"Log", "",
                        "fs_shown - Network=applovin, AdType=FS, Creative=cr-9, "
                        "ImpressionId=imp-4",
                        true},
                       {"LogException", "Engine::InvalidOperationException", "late", true}}));
    EXPECT_EQ(env.engineLog->Count("Can not send a null or empty key on a custom data"), 1u);
    EXPECT_EQ(env.engineLog->Count(
                  "Can not send a null or empty value as a custom data (key: 'Placement')"),
              1u);
    // The log writes the exception type with a dot, where the Crashlytics record above has the C++
    // name with two colons.
    EXPECT_EQ(env.engineLog->Count("[FirebaseCrashlyticsWrapper] Log Exception: "
                                   "Engine.InvalidOperationException: late"),
              1u);
}

// F2: a withdrawn consent stops collection; a later one starts it again.
TEST_F(CrashReportTest, WithdrawingAnalyticsConsentSwitchesCollectionOffUntilTheNextConsent) {
    auto manager = Start();
    GiveAnalyticsConsent(true);
    ASSERT_TRUE(FirebaseCrashlyticsWrapper::IsReady());

    GiveAnalyticsConsent(false);
    EXPECT_FALSE(FirebaseCrashlyticsWrapper::IsReady());
    EXPECT_EQ(FirebaseStandIn::RecordsOf("SetCrashlyticsCollectionEnabled").back().value, "false");
    // Counts all records, so the comparison after the three calls catches a breadcrumb, an
    // exception or a forwarded log line alike.
    const size_t before = FirebaseStandIn::Records().size();
    manager->Log("after withdrawal");
    manager->LogException(Engine::Exception("after withdrawal"));
    Core::ZantryMoxelLogger::Main().Error("after withdrawal");
    EXPECT_EQ(FirebaseStandIn::Records().size(), before);

    GiveAnalyticsConsent(true);
    EXPECT_TRUE(FirebaseCrashlyticsWrapper::IsReady());
    EXPECT_EQ(FirebaseStandIn::RecordsOf("SetCrashlyticsCollectionEnabled").back().value, "true");
    // The second consent finds Firebase already started and only switches collection on again, so
    // there is still a single dependency check.
    EXPECT_EQ(FirebaseStandIn::RecordsOf("CheckAndFixDependencies").size(), 1u)
        << "Firebase starts once per process";
    // One user id for each time the reporter became ready: after the first consent and after the
    // third.
    EXPECT_EQ(FirebaseStandIn::RecordsOf("SetUserId").size(), 2u) << "the keys are set again";

    // One log adapter, however often the reporter became ready.
    Core::ZantryMoxelLogger::Main().Error("once");
    // A second adapter would send the line twice. The breadcrumb and the error written during the
    // withdrawal left nothing to count either.
    EXPECT_EQ(FirebaseStandIn::RecordsOf("Log").size(), 1u);
}

TEST_F(CrashReportTest, AConsentWithdrawnWhileFirebaseStartsLeavesCollectionOff) {
    // The delay keeps the dependency check running while both consent changes arrive.
    FirebaseStandIn::SetLatency(std::chrono::milliseconds(30));
    auto manager = Start();
    // Raised directly, because GiveAnalyticsConsent would wait for Firebase to finish before the
    // withdrawal could follow.
    consent->Invoke(true);
    consent->Invoke(false);
    AwaitFirebase();
    // Firebase itself started well, so it is the withdrawn consent, not a failure, that keeps the
    // wrapper from being ready.
    EXPECT_EQ(FirebaseInitializer::CurrentState(), FirebaseInitializer::State::SUCCESS);
    EXPECT_FALSE(FirebaseCrashlyticsWrapper::IsReady());
    // The switch-off is the single record: no user id and no key was sent in between.
    EXPECT_EQ(Crashlytics(), (Records{{"SetCrashlyticsCollectionEnabled", "", "false", false}}));
}

TEST_F(CrashReportTest, TheLogAdapterSendsErrorsAndExceptionsOnlyOnceReady) {
    // A category limited to the local channel; its error below must not reach Crashlytics although
    // its level would qualify.
    Core::Diagnostics::LogCategory local("Test", "LocalOnly",
                                         Core::Diagnostics::LogChannelType::Local);
    auto manager = Start();
    Core::ZantryMoxelLogger::Main().Error("before ready");
    GiveAnalyticsConsent(true);
    EXPECT_TRUE(FirebaseStandIn::RecordsOf("Log").empty()) << "the early error was not kept";
    const size_t mark = FirebaseStandIn::Records().size();

    // Info and warning lines leave no record; the first one expected below comes from ErrorTag.
    Core::ZantryMoxelLogger::Main().Info("an info line");
    Core::ZantryMoxelLogger::Main().Warn("a warning");
    local.Error("local only");
    // ErrorTag takes its text literally, so "{0}" arrives unchanged, while ErrorFormat fills in
    // its argument and gives "code 42".
    Core::ZantryMoxelLogger::Main().ErrorTag("Host", "failed {0}");
    Core::ZantryMoxelLogger::Main().ErrorFormat("code {0}", {42});
    const Core::Diagnostics::AggregateException aggregate(
        "two failures", {std::make_exception_ptr(Engine::IOException("disk")),
                         std::make_exception_ptr(Engine::TimeoutException("net"))});
    Core::ZantryMoxelLogger::Main().Exception(aggregate);
    Core::ZantryMoxelLogger::Main().Exception(Engine::FormatException("bad"), "while parsing");

    const auto records = Crashlytics(mark);
    // Two error lines, three reports for the aggregate and two for the wrapped exception make
    // seven. It is a fatal assertion because the checks below index up to 6.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0],
              (FirebaseRecord{"Log", "", "ZantryMoxelLogger.Main: [Host] failed {0}", true}));
    EXPECT_EQ(records[1], (FirebaseRecord{"Log", "", "ZantryMoxelLogger.Main: code 42", true}));
    // An aggregate of two: three non-fatal reports, the aggregate first.
    EXPECT_EQ(records[2], (FirebaseRecord{"LogException",
                                          "Zantry::Moxel::Core::Diagnostics::AggregateException",
                                          "two failures", true}));
    // The order of the two inner exceptions is left open; only the aggregate's place before them
    // is fixed.
    EXPECT_THAT((Records{records[3], records[4]}),
                ::testing::UnorderedElementsAre(
                    FirebaseRecord{"LogException", "Engine::IOException", "disk", true},
                    FirebaseRecord{"LogException", "Engine::TimeoutException", "net", true}));
    // A message wraps the exception: the wrapper, then the exception.
    EXPECT_EQ(records[5].call, "LogException");
    EXPECT_EQ(records[5].value, "ZantryMoxelLogger.Main: while parsing");
    EXPECT_EQ(records[6], (FirebaseRecord{"LogException", "Engine::FormatException", "bad", true}));
}

TEST_F(CrashReportTest, AFailedFirebaseStartDropsEverythingAndLateSubscribersHearAtOnce) {
    FirebaseStandIn::SetDependencyStatus(DependencyStatus::UnavailableUpdaterequired);
    auto manager = Start();
    GiveAnalyticsConsent(true);
    EXPECT_EQ(FirebaseInitializer::CurrentState(), FirebaseInitializer::State::FAIL);
    EXPECT_FALSE(FirebaseCrashlyticsWrapper::IsReady());
    manager->Log("dropped");
    manager->SetCustomData("k", "v");
    EXPECT_TRUE(Crashlytics().empty());

    std::vector<bool> answers;
    // Firebase has already failed, so the handler runs during Subscribe itself; the answer is
    // there without draining the main-thread queue.
    FirebaseInitializer::Subscribe([&](bool ok) { answers.push_back(ok); });
    EXPECT_THAT(answers, ElementsAre(false));

    // Also clears the failing dependency status set above, so the next start succeeds.
    ResetProcess();
    // Subscribed before the start, so this handler has to wait for the result.
    FirebaseInitializer::Subscribe([&](bool ok) { answers.push_back(ok); });
    FirebaseInitializer::Start();
    // The second start only logs that one is under way; the early subscriber still gets a single
    // answer.
    FirebaseInitializer::Start();
    EXPECT_EQ(env.engineLog->Count("[FirebaseInitializer] Firebase is already initializing."), 1u);
    AwaitFirebase();
    FirebaseInitializer::Subscribe([&](bool ok) { answers.push_back(ok); });
    // The first false is from the failed start. The early subscriber then adds one true, and the
    // one who came after the success adds the other.
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(CrashReportTest, AFailingCheckIsLoggedAndLeavesFirebaseOff) {
    // Here the check itself fails with an error instead of returning a bad status. Both end in
    // FAIL, but this one leaves its message in the log.
    FirebaseStandIn::SetCheckError("play services crashed");
    auto manager = Start();
    GiveAnalyticsConsent(true);
    EXPECT_EQ(FirebaseInitializer::CurrentState(), FirebaseInitializer::State::FAIL);
    EXPECT_EQ(env.engineLog->Count("[FirebaseInitializer] Firebase dependency check failed: play "
                                   "services crashed"),
              1u);
}

// F9: the outside services' keys stay in the settings asset; no line and no report shows them.
TEST_F(CrashReportTest, TheOutsideServicesKeysNeverReachALogOrTheCrashReporter) {
    const std::vector<std::string> keys{"max-sdk-key-3b9e", "ga-secret-71aa", "adjust-token-f00d",
                                        "tiktok-token-c0de"};
    // The JSON is pieced together from the list above, so the texts put into the settings are
    // exactly the ones searched for later.
    settings = ZantrySettings::FromJson(R"({
        "MaxAndroidSdkKey": ")" + keys[0] +
                                        R"(",
        "GameAnalyticsAndroidSecretKey": ")" +
                                        keys[1] + R"(",
        "AdjustAndroidAppToken": ")" + keys[2] +
                                        R"(",
        "TikTokAndroidAccessToken": ")" +
                                        keys[3] + R"(",
        "GameAnalyticsAndroidGameKey": 12})");
    // Stops the test here if the JSON was not accepted, as the searches below would then prove
    // nothing.
    ASSERT_NE(settings, nullptr);
    auto manager = Start();
    GiveAnalyticsConsent(true);
    // These three calls cover the ways a text can reach the reporter: a breadcrumb, an exception
    // and a forwarded error line.
    manager->Log("a crumb");
    manager->LogException(Engine::Exception("a failure"));
    Core::ZantryMoxelLogger::Main().Error("an error line");
    // Must come before the record file is read, so that records still being written are part of
    // the search.
    FirebaseStandIn::Flush();

    // Guards the search below: in an empty log a count of 0 would hold for any key.
    ASSERT_FALSE(env.engineLog->Lines().empty());
    for (const auto& key : keys) {
        EXPECT_EQ(env.engineLog->Count(key), 0u) << key;
        for (const auto& r : FirebaseStandIn::ReadRecordFile())
            EXPECT_EQ((r.key + r.value).find(key), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace Zantry::Moxel::CrashReport

namespace Zantry::Moxel::CrashReport {
namespace {

// Mixes plain strings with an optional creative, so building the params goes through both Text
// overloads.
struct AdInfoWithOptionalCreative {
    std::string AdNetworkName = "applovin";
    std::string AdTag = "RV";
    std::optional<std::string> Creative;
    std::string ImpressionId = "imp-1";
};

TEST(AdEventParamsTest, BuiltFromAnAdAnalyticsRecord) {
    const auto params = AdEventParams::FromAnalyticsInfo(AdInfoWithOptionalCreative{});
    // The creative was not set, so it becomes an empty text, yet its label stays and the later
    // fields keep their place.
    EXPECT_EQ(params.ToString(), "Network=applovin, AdType=RV, Creative=, ImpressionId=imp-1");
    // The pairs are compared as a vector, so their order is checked as well as their content.
    EXPECT_EQ(params.ToDictionary(),
              (std::vector<std::pair<std::string, std::string>>{{"Network", "applovin"},
                                                                {"AdType", "RV"},
                                                                {"Creative", ""},
                                                                {"ImpressionId", "imp-1"}}));
}

}  // namespace
}  // namespace Zantry::Moxel::CrashReport
