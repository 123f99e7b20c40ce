#include "sdk/startup/ZantryMoxel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/RegisterType.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/startup/testing/StartupTestSupport.h"

// Sample configuration record whose single number tells which source filled it: 0 is the untouched
// default, 20 comes from the bound item reader, 10 and 11 from the bound record list, and 5 from
// the older reader form.
struct FacadeTestRecord {
    int coins = 0;
};
ENGINE_RECORD(FacadeTestRecord, coins)

namespace Zantry::Moxel {
namespace {

using Internal::Analytics::AnalyticsDictionary;
using Internal::Analytics::AnalyticsManager;
using Internal::Analytics::AnalyticsProvider;
using Internal::Analytics::GameFinishedParameters;
using Internal::Analytics::GameStartedParameters;
using Internal::Analytics::ZantryAnalyticsManager;
using Testing::FakeCrashReport;
using Testing::FakePrivacyCore;
using Testing::Trace;

class FacadeTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so trace is set before any lambda can use
    // it. The crash-report factory is only stored here and runs at the first call that needs the
    // module. Each hub subscriber leaves a trace line, for order, and a copy of the parameters,
    // for checks on single fields.
    FacadeTest() {
        ZantryMoxelCore::Internal::SetCrashReportCandidates(
            {[this] { return std::make_unique<FakeCrashReport>(trace); }});
        AnalyticsManager::OnGameStartedEvent().Add([this](const GameStartedParameters& p) {
            trace->push_back("hub started " + p.level);
            started = p;
        });
        AnalyticsManager::OnGameFinishedEvent().Add([this](const GameFinishedParameters& p) {
            trace->push_back("hub finished " + p.level.value_or("none"));
            finished = p;
        });
    }
    // Clears the shared trace in place instead of replacing it, because the fakes hold the same
    // object through their own shared pointers; a new one would cut them off.
    Trace Take() {
        Trace out = *trace;
        trace->clear();
        return out;
    }
    // Registers the fake explicitly as IPrivacyCore rather than under its own type. The returned
    // pointer refers to the registered object, so a test can change its answers afterwards.
    std::shared_ptr<FakePrivacyCore> RegisterPrivacyCore() {
        auto core = std::make_shared<FakePrivacyCore>(trace);
        Core::ZantryMoxelServices::Add<Privacy::IPrivacyCore>(core);
        return core;
    }

    // Declared first, so it is built before the trace and the captured parameters and destroyed
    // after them.
    Testing::StartupProcess process;
    Testing::SharedTrace trace = std::make_shared<Trace>();
    // Empty until the hub raises the event, and overwritten by each later one, so tests read these
    // only after the trace has shown that the event arrived.
    std::optional<GameStartedParameters> started;
    std::optional<GameFinishedParameters> finished;
};

constexpr const char* kTooEarly =
    "[ZantryMoxel] OnGameStarted is called too early. Please subscribe to "
    "ZantryMoxel.SubscribeOnInitFinishedEvent and wait until the Zantry Moxel is initialized.";

// The init check only reports: the level start still goes on, to crash reporting first and to the
// hub second, with its context unchanged.
TEST_F(FacadeTest, GameStartedTooEarlyIsLoggedAndStillReachesCrashReportingThenTheHub) {
    const EventContextProperties context{{"player_level", 3}, {"game_mappack", "Classic"}};
    ZantryMoxel::OnGameStarted("5", context);
    EXPECT_EQ(Take(), (Trace{"CrashReport.LogLevelStart(5)", "hub started 5"}));
    EXPECT_EQ(started->eventContextProperties, context);
    ASSERT_EQ(process.LogCount(kTooEarly), 1u);
    // The same text finds the line again so that its severity can be checked; the ASSERT above
    // guarantees that there is one to find.
    EXPECT_EQ(process.log().Lines()[process.LogIndex(kTooEarly)].type, Engine::LogType::Error);

    // Finishing init silences the check: the count stays at 1 after the second start. That call
    // also shows that the form without arguments sends an empty level and an empty context, with
    // nothing left over from level 5.
    ZantryMoxel::Internal::FinishInit({});
    ZantryMoxel::OnGameStarted();
    EXPECT_EQ(Take(), (Trace{"CrashReport.LogLevelStart()", "hub started "}));
    EXPECT_TRUE(started->eventContextProperties.empty());
    EXPECT_EQ(process.LogCount(kTooEarly), 1u);
}

// Runs the three call forms through one table. The form with a score alone must report status
// true, an empty level and no context; the second form names no level either, so its level is
// empty too.
TEST_F(FacadeTest, EachGameFinishedFormFillsItsFieldsWithoutAnInitCheck) {
    const EventContextProperties context{{"player_rank", 1}};
    struct Case {
        std::function<void()> call;
        bool status;
        float score;
        std::string level;
        bool withContext;
    } cases[] = {
        {[] { ZantryMoxel::OnGameFinished(12.5f); }, true, 12.5f, "", false},
        {[&] { ZantryMoxel::OnGameFinished(false, 3.0f, context); }, false, 3.0f, "", true},
        {[&] { ZantryMoxel::OnGameFinished(true, 230.0f, "7", context); }, true, 230.0f, "7", true},
    };
    for (const Case& c : cases) {
        ZantryMoxel::OnGameStarted(c.level, {});  // the hub reports a finish of a started game
        // Drops the entries of the start, so that the comparison below sees the finish alone.
        Take();
        c.call();
        EXPECT_EQ(Take(), (Trace{"CrashReport.LogLevelFinish(" + c.level + ")",
                                 "hub finished " + c.level}));
        EXPECT_EQ(finished->status, c.status);
        // Exact comparison of floats works here because 12.5, 3 and 230 have exact binary forms
        // and are only passed along, not computed with.
        EXPECT_EQ(finished->score, c.score);
        EXPECT_EQ(finished->eventContextProperties.empty(), !c.withContext);
    }
    // Three cases make three starts and so three messages; a check in the finish calls as well
    // would bring the count to 6.
    EXPECT_EQ(process.LogCount("too early"), 3u);  // the starts only
}

TEST_F(FacadeTest, TheGameStandInsReplaceTheModulesBehindTheirOperations) {
    // Has to be a reference: a copy would take the assignments below and leave the facade's own
    // backends unchanged.
    auto& b = ZantryMoxel::Internal::backends();
    b.gameStarted = [this](const std::string& l, const EventContextProperties&) {
        trace->push_back("stand-in started " + l);
    };
    b.gameFinished = [this](bool, float, const std::string& l, const EventContextProperties&) {
        trace->push_back("stand-in finished " + l);
    };
    b.customEvent = [this](const std::string& n, const EventContextProperties&) {
        trace->push_back("stand-in custom " + n);
    };
    ZantryMoxel::OnGameStarted("1", {});
    ZantryMoxel::OnGameFinished(true, 1, "1", {});
    ZantryMoxel::TrackCustomEventWithContext("shop_open", {});
    EXPECT_EQ(Take(),
              (Trace{"stand-in started 1", "stand-in finished 1", "stand-in custom shop_open"}));
}

TEST_F(FacadeTest, CustomEventsPassTheirContextOnlyWithContext) {
    struct Seen {
        std::string name;
        std::optional<std::string> type;
        std::vector<AnalyticsProvider> destinations;
        std::optional<EventContextProperties> context;
    };
    std::vector<Seen> seen;
    AnalyticsManager::OnTrackCustomEvent().Add(
        [&](const std::string& name, const std::optional<std::string>& type,
            const std::vector<AnalyticsProvider>& destinations, const EventContextProperties* ctx) {
            // A null pointer becomes nullopt and any other a copy, so an absent context stays
            // distinct from an empty one and nothing refers to the caller's data after the event.
            seen.push_back({name, type, destinations,
                            ctx ? std::optional<EventContextProperties>(*ctx) : std::nullopt});
        });
    const EventContextProperties variables{{"item", "ball_3"}};
    // Both calls carry the same variables, but only the WithContext form delivers them. The second
    // also names no destinations and must therefore arrive with the default providers.
    ZantryMoxel::TrackCustomEventWithContext(
        "bought", variables, "custom", std::vector<AnalyticsProvider>{AnalyticsProvider::Adjust});
    ZantryMoxel::TrackCustomEvent("bought", &variables, "custom");
    ASSERT_EQ(seen.size(), 2u);
    // Comparing an optional with a plain value is false when the optional is empty, so these lines
    // check presence as well as content.
    EXPECT_EQ(seen[0].context, variables);
    EXPECT_EQ(seen[0].type, "custom");
    EXPECT_EQ(seen[0].destinations, std::vector<AnalyticsProvider>{AnalyticsProvider::Adjust});
    EXPECT_FALSE(seen[1].context);  // dropped, with a warning that says so
    EXPECT_EQ(seen[1].destinations, AnalyticsManager::DefaultAnalyticsProviders());
    EXPECT_EQ(process.LogCount("TrackCustomEvent(bought) does not send its custom variables"), 1u);
    // No variables are given, so nothing is dropped and no warning is due; the count of 1 still
    // belongs to the earlier call.
    ZantryMoxel::TrackCustomEvent("opened");
    EXPECT_EQ(process.LogCount("does not send its custom variables"), 1u);

    std::vector<std::string> qel;
    AnalyticsManager::OnTrackEvent().Add(
        [&](const std::string& name, const std::optional<std::string>& data,
            const std::optional<std::string>& type, const EventContextProperties* ctx) {
            // Flattens the arguments into one text, with a dash for each absent one, so that a
            // single comparison covers them all. For the context only its presence is recorded,
            // not its content.
            qel.push_back(name + "|" + data.value_or("-") + "|" + type.value_or("-") + "|" +
                          (ctx ? "ctx" : "-"));
        });
    ZantryMoxel::TrackQELEvent("level_up", std::string("{\"level\":3}"), "game", &variables);
    EXPECT_EQ(qel, std::vector<std::string>{"level_up|{\"level\":3}|game|ctx"});
}

TEST_F(FacadeTest, SessionContextGoesToTheQelClientFirstThenTheSecondPipeline) {
    std::vector<std::string> second;
    // Runs inside the facade call and looks into the QEL contexts at that very moment. The suffix
    // "after qel" is added only if the key, or for selected events the first event's own
    // dictionary, is already there; calling the second pipeline first would lose it.
    ZantryMoxelBindings::Get().addAnalyticsContextParameter =
        [&](const std::string& key, const ContextValue&, const std::vector<std::string>* events) {
            const bool inQel =
                events
                    ? ZantryAnalyticsManager::GetEventSpecificContext().GetEventParameters(
                          events->front()) != nullptr
                    : ZantryAnalyticsManager::GetGlobalContext().GetParameters().ContainsKey(key);
            second.push_back(key + (events ? " for events" : " global") +
                             (inQel ? " after qel" : ""));
        };
    const std::vector<std::string> events{"game_started"};
    // The four calls cover one value type each: text, integer, float and boolean. Only tier comes
    // with an event list, so it must land in the context of game_started and stay out of the
    // global one, while league must be found globally.
    ZantryMoxel::AddQELSessionContextParameter("league", "Bronze");
    ZantryMoxel::AddQELSessionContextParameter("tier", 3, &events);
    ZantryMoxel::AddQELSessionContextParameter("ratio", 0.5f);
    ZantryMoxel::AddQELSessionContextParameter("vip", true);
    EXPECT_EQ(second,
              (std::vector<std::string>{"league global after qel", "tier for events after qel",
                                        "ratio global after qel", "vip global after qel"}));
    const AnalyticsDictionary& global = ZantryAnalyticsManager::GetGlobalContext().GetParameters();
    EXPECT_TRUE(global.ContainsKey("league"));
    EXPECT_FALSE(global.ContainsKey("tier"));
    const AnalyticsDictionary* perEvent =
        ZantryAnalyticsManager::GetEventSpecificContext().GetEventParameters("game_started");
    // A null pointer means that nothing is stored for the event, so the test has to stop here
    // before the dereference below.
    ASSERT_NE(perEvent, nullptr);
    EXPECT_TRUE(perEvent->ContainsKey("tier"));
}

// Without a registered core these operations throw rather than invent an answer, the reads as well
// as the settings screen. The same calls then succeed once the fake is registered, with no other
// set-up in between.
TEST_F(FacadeTest, PrivacyOperationsThrowUntilTheCoreIsRegisteredThenAskIt) {
    EXPECT_THROW(ZantryMoxel::AdsConsentGiven(), Engine::InvalidOperationException);
    EXPECT_THROW(ZantryMoxel::AnalyticsConsentGiven(), Engine::InvalidOperationException);
    EXPECT_THROW(ZantryMoxel::UserRequestedToBeForgotten(), Engine::InvalidOperationException);
    EXPECT_THROW(ZantryMoxel::ShowGDPRSettings(nullptr), Engine::InvalidOperationException);

    auto core = RegisterPrivacyCore();
    core->SetConsents(true, false);
    core->forgotten = true;
    EXPECT_TRUE(ZantryMoxel::AdsConsentGiven());
    EXPECT_FALSE(ZantryMoxel::AnalyticsConsentGiven());
    EXPECT_TRUE(ZantryMoxel::UserRequestedToBeForgotten());
    EXPECT_TRUE(ZantryMoxel::IsAnalyticsEnforcementEnabled());  // no consent record yet
    int closed = 0;
    ZantryMoxel::ShowGDPRSettings([&] { ++closed; });
    // The close callback must have run exactly once by the time ShowGDPRSettings returns, as
    // nothing here waits for it.
    EXPECT_EQ(closed, 1);

    std::vector<std::string> adjust;
    // Nothing is bound yet, so the callback receives no id and "none" is recorded. The second
    // request goes through the binding, which turns its flags into text: ads consent was set to
    // true and enforcement is on without a consent record, giving "ads+enforced".
    ZantryMoxel::GetAdjustId(
        [&](const std::optional<std::string>& id) { adjust.push_back(id.value_or("none")); });
    ZantryMoxelBindings::Get().refreshAdjustId =
        [](bool ads, bool enforcement, std::function<void(const std::optional<std::string>&)> cb) {
            cb(std::string(ads ? "ads" : "no-ads") + (enforcement ? "+enforced" : ""));
        };
    // Dereferencing without a check is fine here because the binding above passes a value in every
    // case.
    ZantryMoxel::GetAdjustId([&](const std::optional<std::string>& id) { adjust.push_back(*id); });
    EXPECT_EQ(adjust, (std::vector<std::string>{"none", "ads+enforced"}));

    // A null callback has to be accepted: an exception from this call would fail the test.
    ZantryMoxel::RequestGdprApplicability(nullptr);
    bool applies = false;
    ZantryMoxel::RequestGdprApplicability([&](bool a) { applies = a; });
    EXPECT_TRUE(applies);
}

// Subscribes through the facade but raises the events on the host directly, so a count of 1 shows
// that both sides use the same event objects.
TEST_F(FacadeTest, PrivacyAndDeletionSubscriptionsAreTheHostsEvents) {
    int opened = 0, closed = 0, deleted = 0;
    // Kept in a named delegate because unsubscribing has to present the same delegate again; the
    // two lambdas below are not removed.
    Engine::Delegate<void()> onOpened([&] { ++opened; });
    ZantryMoxel::SubscribeToOnPrivacyOpened(onOpened);
    ZantryMoxel::SubscribeToOnPrivacyClosed([&] { ++closed; });
    ZantryMoxel::SubscribeToDeleteDataRequested([&] { ++deleted; });
    ZantryMoxelBehaviour::OnPrivacyOpened().Invoke();
    ZantryMoxelBehaviour::OnPrivacyClosed().Invoke();
    ZantryMoxelBehaviour::OnDeleteDataRequested().Invoke();
    ZantryMoxel::UnsubscribeToOnPrivacyOpened(onOpened);
    // This second raise must go unheard: opened stays at 1, which is how the removal is observed.
    ZantryMoxelBehaviour::OnPrivacyOpened().Invoke();
    EXPECT_EQ((std::vector<int>{opened, closed, deleted}), (std::vector<int>{1, 1, 1}));
}

TEST_F(FacadeTest, GamingIdAndCohortReadsGiveNoneOrDefaultRatherThanEmptyTexts) {
    EXPECT_EQ(ZantryMoxel::GetGamingId(), std::nullopt);
    ZantryMoxel::SetGamingId("g-42");
    EXPECT_EQ(ZantryMoxel::GetGamingId(), "g-42");
    ZantryMoxel::ClearGamingId();
    EXPECT_EQ(ZantryMoxel::GetGamingId(), std::nullopt);

    EXPECT_EQ(ZantryMoxel::GetPlayerCohortName(), "Default");
    auto& b = ZantryMoxelBindings::Get();
    // A missing name and an empty one both lead to "Default"; only a text with content passes
    // through.
    for (const auto& [name, expected] :
         std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "Default"}, {"", "Default"}, {"bigger_pins", "bigger_pins"}}) {
        // The lambda keeps its own copy of the name, since it stays installed after the loop's
        // temporary vector is gone.
        b.mainAbTestCohortName = [n = name] { return n; };
        EXPECT_EQ(ZantryMoxel::GetPlayerCohortName(), expected);
    }
    b.abTestCohortIds = [] { return std::vector<std::string>{"c1", "c2"}; };
    EXPECT_EQ(ZantryMoxel::GetPlayerCohorts(), (std::vector<std::string>{"c1", "c2"}));
    // Only the ids were bound, so the names still give the answer of an empty binding: neither
    // list is derived from the other.
    EXPECT_TRUE(ZantryMoxel::GetPlayerCohortNames().empty());
}

TEST_F(FacadeTest, ConfigurationReadsGoThroughTheClientsReaderGuardedOrEarly) {
    Engine::RegisterType<FacadeTestRecord>();
    // With no reader bound, GetItem signals the missing record with null, while GetItemOrDefault
    // returns a default-built record, hence 0 coins.
    EXPECT_EQ(ZantryMoxel::GetItem<FacadeTestRecord>(), nullptr);
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<FacadeTestRecord>().coins, 0);
    EXPECT_FALSE(ZantryMoxel::IsZantryOrvelReady());

    std::vector<bool> guards;
    auto& b = ZantryMoxelBindings::Get();
    b.readItem = [&](const std::type_info& type, void* item, ZantryMoxelBindings::ItemRead,
                     bool guarded) {
        guards.push_back(guarded);
        // The type has to be compared before the cast below, because a static_cast from a void
        // pointer checks nothing. Returning false reports that there is no record of the type.
        if (type != typeid(FacadeTestRecord)) return false;
        static_cast<FacadeTestRecord*>(item)->coins = 20;
        return true;
    };
    b.readRecords = [&](const std::type_info&, ZantryMoxelBindings::RecordRead read, bool guarded) {
        guards.push_back(guarded);
        std::vector<Engine::AnyRecord> out;
        // Items yields two records and the other read kinds one, so the size of a list tells which
        // kind the facade asked for: 2 from GetItems, 1 from GetSubclassesItems. The coins run
        // from 10 upwards, so the first record holds 10.
        const int n = read == ZantryMoxelBindings::RecordRead::Items ? 2 : 1;
        for (int i = 0; i < n; ++i) {
            auto r = std::make_shared<FacadeTestRecord>();
            r->coins = 10 + i;
            out.emplace_back(r, Engine::TypeRegistry::Find<FacadeTestRecord>());
        }
        return out;
    };
    EXPECT_EQ(ZantryMoxel::GetItem<FacadeTestRecord>()->coins, 20);
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<FacadeTestRecord>().coins, 20);
    EXPECT_EQ(ZantryMoxel::GetItems<FacadeTestRecord>().size(), 2u);
    EXPECT_EQ(ZantryMoxel::GetSubclassesItems<FacadeTestRecord>().size(), 1u);
    EXPECT_EQ(ZantryMoxel::EarlyZantryOrvel.GetItem<FacadeTestRecord>()->coins, 20);
    EXPECT_EQ(ZantryMoxel::EarlyZantryOrvel.GetItemsOrDefaults<FacadeTestRecord>()[0]->coins, 10);
    // One entry for each read since the bindings were set, in call order: four guarded ones
    // through ZantryMoxel, then two unguarded ones through EarlyZantryOvel. The reads made before
    // that left no entry.
    EXPECT_EQ(guards, (std::vector<bool>{true, true, true, true, false, false}));

    // The older reader form (no guard flag) serves both.
    ZantryMoxel::Internal::SetItemReader([](const std::type_info&, void* item) {
        static_cast<FacadeTestRecord*>(item)->coins = 5;
        return true;
    });
    // Getting 5 instead of 20 shows that the older reader now answers in place of the lambda bound
    // above.
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<FacadeTestRecord>().coins, 5);
}

TEST_F(FacadeTest, RefreshAndBackendIdentityForwardToTheClient) {
    auto task = ZantryMoxel::RefreshRemoteConfigAsync();
    // Stops the test before Result is read from a task that is unfinished or has failed.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);  // no refresh controller in the build
    ZantryMoxel::RefreshRemoteConfig();
    EXPECT_FALSE(ZantryMoxel::IsHurlicEnabled());
    EXPECT_EQ(ZantryMoxel::GetHurlicDeviceId(), std::nullopt);

    auto& b = ZantryMoxelBindings::Get();
    bool connected = false;
    // The two port bindings share this flag: connecting sets it, and the facade's question about
    // the connection reads it. A facade that connected without asking would leave more than one
    // ConnectPorts in the trace.
    b.zantryOrvelPortsConnected = [&] { return connected; };
    b.connectZantryOrvelPorts = [&] {
        trace->push_back("ConnectPorts");
        connected = true;
    };
    b.notifyHurlicSignedOut = [&] { trace->push_back("HurlicSignOut.Notify"); };
    b.notifyHurlicSignedIn = [&](const std::optional<std::string>& id) {
        trace->push_back("HurlicSignIn.Notify(" + id.value_or("none") + ")");
    };
    b.setHurlicConnection = [&](const std::string& e, const std::string&) {
        trace->push_back("SetGameSupplied(" + e + ")");
    };
    b.refreshRemoteConfig = [&](Engine::CancellationToken token) {
        // The label depends on the token: the suffix appears only for one that cannot be
        // cancelled, which is what RefreshRemoteConfig, having no token parameter, must pass on.
        trace->push_back(std::string("RefreshAsync") +
                         (token.CanBeCanceled() ? "" : "(never cancelled)"));
        return Engine::Tasks::FromResult(ZantryMoxel::RefreshResult{});
    };
    ZantryMoxel::NotifyHurlicSignedOut();
    // The repeat finds the ports connected already, so it adds a notification but no second
    // ConnectPorts.
    ZantryMoxel::NotifyHurlicSignedOut();
    ZantryMoxel::NotifyHurlicSignedIn(std::string("dev-1"));
    ZantryMoxel::SetHurlicConnection("https://api.example.test", "key");
    ZantryMoxel::RefreshRemoteConfig();
    EXPECT_EQ(Take(),
              (Trace{"ConnectPorts", "HurlicSignOut.Notify", "HurlicSignOut.Notify",
                     "HurlicSignIn.Notify(dev-1)", "SetGameSupplied(https://api.example.test)",
                     "RefreshAsync(never cancelled)"}));
}

TEST_F(FacadeTest, AttributionSubscribersAreIsolated) {
    // Nobody has subscribed yet, and still the change is remembered: the flag does not depend on
    // the subscribers.
    ZantryMoxel::InvokeAttributionChanged();
    EXPECT_TRUE(ZantryMoxel::HasAttributionChangedSinceInitialization());
    ZantryMoxel::ResetAttributionChangedState();
    EXPECT_FALSE(ZantryMoxel::HasAttributionChangedSinceInitialization());

    int later = 0;
    // The throwing subscriber is added ahead of the counting one. If the exception were caught
    // around the whole round rather than per subscriber, later would stay at 0.
    ZantryMoxel::OnAttributionChanged().Add([] { throw std::runtime_error("bad campaign"); });
    ZantryMoxel::OnAttributionChanged().Add([&] { ++later; });
    ZantryMoxel::InvokeAttributionChanged();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(process.LogCount("[ZantryMoxel] Attribution subscriber threw, ignored: "), 1u);
    EXPECT_EQ(process.LogCount("bad campaign"), 1u);
}

// The test does not create the module itself; the first call makes the facade run the factory
// stored by the fixture. All five calls must then arrive in order, the exception with its own
// text.
TEST_F(FacadeTest, CrashReportingCallsReachTheModule) {
    ZantryMoxel::SetCrashReportingUserId("u1");
    ZantryMoxel::SetCrashReportingUserProfile("whale");
    ZantryMoxel::SetCrashReportingCustomData("k", "v");
    ZantryMoxel::LogCrashReportingMessage("hello");
    ZantryMoxel::LogException(std::runtime_error("boom"));
    EXPECT_EQ(Take(), (Trace{"CrashReport.SetUserId(u1)", "CrashReport.SetUserProfile(whale)",
                             "CrashReport.SetCustomData(k, v)", "CrashReport.Log(hello)",
                             "CrashReport.LogException(boom)"}));
}

TEST_F(FacadeTest, AdsAnswerLikeTheModuleBeforeItStartsAndTheOldSettersChangeNothing) {
    int calls = 0;
    // Starts as true, so the false expected below can only come from a callback. The count of 2
    // shows that each request answers its caller even though no ad can be shown.
    bool shown = true;
    ZantryMoxel::ShowInterstitial([&](bool s) { ++calls, shown = s; }, false, "back_to_menu");
    ZantryMoxel::ShowRewardedVideo([&](bool s) { ++calls, shown = s; }, "end_game_bonus_coins_RV");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(ZantryMoxel::IsRewardedVideoAvailable());
    EXPECT_FALSE(ZantryMoxel::IsInterstitialAvailable(true));
    EXPECT_EQ(ZantryMoxel::GetSelectedMediationName(), std::nullopt);
    // Asking for the mediation before the host preloaded ads is reported once.
    EXPECT_EQ(
        process.LogCount("ZantryAds has not been preloaded. Preload it first before using it."),
        1u);
    // Removes the message counted above, so that the emptiness check below speaks for the old
    // setters alone.
    process.log().Clear();

    ZantryMoxel::SetInterstitialAdsDisplayConditions(1, 2, 3, 4, 5, 6);
    ZantryMoxel::SetInterstitialAtLaunchConditions(true, 1, 2);
    ZantryMoxel::SetAdUnit(0, "unit");
    ZantryMoxel::ShowGDPRBanner();
    EXPECT_TRUE(process.log().Lines().empty());
    // Unlike the four calls above, this one does log, once, and names the prefab to use instead.
    ZantryMoxel::SetAudioAdPosition(AudioAdPosition::BottomRight, {0, 20});
    EXPECT_EQ(process.LogCount("AdsLogger.Main: [AudioAdsManager] Please instantiate "
                               "AudioAdPositionBehaviour prefab instead of using "
                               "ZantryMoxel.SetAudioAdPosition(AudioAdPosition position, "
                               "Vector2Int offset), documentation: https://"),
              1u);
}

TEST_F(FacadeTest, SettingsAndVersionAreReadByNameBeforeAnyHostAndCached) {
    const auto settings = ZantryMoxel::Settings();
    ASSERT_NE(settings, nullptr);
    // Empties the cache of ZantrySettings between the two reads. Comparing pointers then shows
    // that the facade still returns the very same object and not an equal one loaded anew.
    ZantrySettings::ResetCache();
    EXPECT_EQ(ZantryMoxel::Settings(), settings);
    EXPECT_EQ(ZantryMoxel::Version(), ZantryVersion::BUILT_VERSION);
}

// Every client event raises the hub event of its own name, and no other.
TEST_F(FacadeTest, TheClientEventsMapOneToOneOntoTheHub) {
    // Pairs a client method with its hub event. Both are kept as pointers, so one loop can
    // subscribe to every row before another calls the methods one at a time.
    struct Entry {
        std::string name;
        void (ZantryMoxelAnalyticsEvents::*method)();
        AnalyticsManager::NoArgsEvent& (*event)();
    };
    std::vector<Entry> table;
// For a stem X the row holds the text X, the method OnX and the function OnXEvent, so a stem that
// lacks either side does not compile.
#define ZANTRY_TEST_ENTRY(Stem) \
    table.push_back(            \
        {#Stem, &ZantryMoxelAnalyticsEvents::On##Stem, &AnalyticsManager::On##Stem##Event});
    ZANTRY_ANALYTICS_CLIENT_EVENTS(ZANTRY_TEST_ENTRY)
#undef ZANTRY_TEST_ENTRY

    std::map<std::string, int> raised;
    for (const Entry& e : table) e.event().Add([&raised, name = e.name] { ++raised[name]; });
    // These two events carry a level number and so do not fit the table's argument-free signature.
    // The number becomes part of the key, so level 4 is counted under "LevelStart4" and a wrong
    // level would show.
    AnalyticsManager::OnLevelStartEvent().Add(
        [&](int32_t l) { raised["LevelStart" + std::to_string(l)]++; });
    AnalyticsManager::OnLevelCompleteEvent().Add(
        [&](int32_t l) { raised["LevelComplete" + std::to_string(l)]++; });

    for (const Entry& e : table) {
        (ZantryMoxel::Analytics.*e.method)();
        // Comparing the whole map, and not just one entry, also catches a method that raises a
        // second event or raises its own twice. Clearing it afterwards keeps the rows independent.
        EXPECT_EQ(raised, (std::map<std::string, int>{{e.name, 1}})) << e.name;
        raised.clear();
    }
    ZantryMoxel::Analytics.OnLevelStart(4);
    ZantryMoxel::Analytics.OnLevelComplete(4);
    EXPECT_EQ(raised, (std::map<std::string, int>{{"LevelStart4", 1}, {"LevelComplete4", 1}}));
    // The table must supply 34 rows, and the two level events make 36. Adding a stem to the list
    // or dropping one changes the sum, so this number has to change with it.
    EXPECT_EQ(table.size() + 2, 36u);
}

TEST(InitResult, TextForm) {
    // The values are matched to the fields by declaration order, so inserting or moving a field in
    // the struct shifts them here. The expected text lists the fields in that same order.
    ZantryMoxelInitCallbackResult r{true, false, false, true, "FR", true, false};
    EXPECT_EQ(r.ToString(),
              "AdsConsentGranted=True, AnalyticsConsentGranted=False, IsEmbargoCountry=False, "
              "IsAnalyticsEnforcementEnabled=True, CountryCode=FR, "
              "AnalyticsProvidersInitializedSuccessfully=True, AdsInitializedSuccessfully=False");
}

}  // namespace
}  // namespace Zantry::Moxel
