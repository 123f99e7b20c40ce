/*
 * Drives the refresh controller from request to applied configuration against a loopback HTTP
 * server, with a hand-moved clock and a recording telemetry sink. A typical test launches the
 * client on one document, swaps the server's answer, refreshes, and then compares what was saved
 * with what is live, since a refresh stores its answer but leaves game records alone until the
 * result is applied. The controller's state is static, so the fixture resets it before each test
 * and drops the clock and subscribers afterwards. Tasks finish only while the environment is
 * pumped, which is why tests wait through the fixture's helpers.
 */
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/RegisterType.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

// A game record the refresh changes.
struct RcRefreshConfig {
    // No document in these tests sends 10, so reading 10 back would mean a record built from
    // defaults rather than from the server.
    int coins = 10;
};
ENGINE_RECORD(RcRefreshConfig, coins)

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using PD = ZantryOrvelPersistentData;
using Controller = ZantryOrvelRefreshController;
using namespace std::chrono_literals;

// Top-level document key of the SDK's own settings record; tests use it to send a cooldown or the
// kill switch along with the game record.
constexpr const char* kSettingsKey =
    "Zantry.Moxel.Internal.RemoteConfig.RemoteConfigConfiguration";
// One second in the controller's clock unit: 10,000,000 ticks of 100 ns.
constexpr int64_t kSecond = 10'000'000;

// Builds the server's JSON. `extra` is spliced in after the record array, so it must bring its own
// leading comma. Document(2) gives {"Zantry_Config": {"cid": "cfg1"}, "RcRefreshConfig":
// [{"coins": 2}]}. Tests also compare saved text with this output, so its exact spacing matters.
std::string Document(int coins, const std::string& cid = "cfg1", const std::string& extra = "") {
    return R"({"Zantry_Config": {"cid": ")" + cid + R"("}, "RcRefreshConfig": [{"coins": )" +
           std::to_string(coins) + "}]" + extra + "}";
}

// Reads the applied value, not the fetched one. -1 stands for no record at all, which keeps that
// case apart from a record holding the default of 10.
int LiveCoins() {
    auto record = ZantryOrvelManager::GetItem<RcRefreshConfig>();
    return record ? record->coins : -1;
}

// The QEL events the controller reports.
struct Telemetry final : IZantryOrvelTelemetry {
    std::mutex mutex;
    std::vector<std::pair<Analytics::QelEventName, Analytics::AnalyticsDictionary>> events;

    void TrackCall(RsConfigStatusOrigin, const std::string&) override {}
    void TrackApplyConfig(RsConfigStatusOrigin, bool) override {}
    void TrackStatus(RsConfigStatusOrigin, const ZantryOrvelInitAnalyticsInfo&,
                     const std::string&, const EventContextProperties&) override {}
    void TrackAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo&) override {}
    void TrackAbTestExit(const ZantryOrvelAbTestAnalyticsInfo&) override {}
    void TrackEvent(Analytics::QelEventName name,
                    const Analytics::AnalyticsDictionary& data) override {
        std::lock_guard lock(mutex);
        events.emplace_back(name, data);
    }
    void TrackCustomEvent(const std::string&, const EventContextProperties&) override {}

    // Returns copies in the order they were reported, so a test can inspect them without holding
    // the lock while more events arrive.
    std::vector<Analytics::AnalyticsDictionary> Of(Analytics::QelEventName name) {
        std::lock_guard lock(mutex);
        std::vector<Analytics::AnalyticsDictionary> out;
        for (const auto& [n, d] : events)
            if (n == name) out.push_back(d);
        return out;
    }
};

// Keeps the dictionary's own order, because the tests check the order of the keys as well as their
// presence.
std::vector<std::string> Keys(const Analytics::AnalyticsDictionary& data) {
    std::vector<std::string> keys;
    for (const auto& entry : data) keys.push_back(entry.key);
    return keys;
}

class RefreshTest : public ::testing::Test {
public:
    RefreshTest() {
        ::Engine::RegisterType<RcRefreshConfig>();
        // The route is registered once and looks up the current handler per request, so a test can
        // change the answer without touching the server.
        server.On("/api/settings", [this](const LoopbackServer::Seen& seen) {
            std::function<Reply(const LoopbackServer::Seen&)> h;
            {
                std::lock_guard lock(mutex);
                // Copied under the lock but called outside it, so a slow handler does not block
                // Answer() from installing the next one.
                h = handler;
            }
            return h(seen);
        });
        // Without this, the cooldown or an unfinished refresh of the previous test would decide
        // the outcome of this one.
        Controller::ResetState();
        Controller::Internal::ClearSubscribers();
        // The lambda captures the fixture, so the destructor has to take it out again; an empty
        // function puts the controller back on the system clock.
        Controller::Internal::SetClock([this] { return now.load(); });
        telemetry = std::make_shared<Telemetry>();
        ZantryOrvelHost::SetTelemetry(telemetry);
    }
    ~RefreshTest() override {
        server.ReleaseAll();
        Controller::Internal::SetClock(nullptr);
        // Subscribers hold references to locals of the test body, which are gone by now; leaving
        // them registered would let a later refresh call into dead stack memory.
        Controller::Internal::ClearSubscribers();
        ZantryOrvelHost::Clear();
    }

    // Takes effect from the next request on; one already being served keeps the handler it copied.
    void Answer(std::function<Reply(const LoopbackServer::Seen&)> next) {
        std::lock_guard lock(mutex);
        handler = std::move(next);
    }
    // The default ETag is the one Launch stores too, so a later request can be matched against it
    // with If-None-Match.
    void AnswerDocument(const std::string& doc, const std::string& etag = "\"e1\"") {
        Answer([doc, etag](const LoopbackServer::Seen&) {
            return Reply::Text(doc).Header("ETag", etag);
        });
    }

    // Starts the client on `doc` and waits until it is initialised.
    void Launch(const std::string& doc) {
        // The answer must be in place before the gate runs, since startup fetches it. It also
        // stays installed afterwards, so a test that wants a change has to replace it.
        AnswerDocument(doc);
        RemoteConfigSettings settings;
        settings.serviceAddresses.byServer = {server.Url("/"), "", ""};
        ZantryOrvelManager::SetSettings(settings);
        ZantryOrvelGatePorts ports;
        ports.captureParameters = [this] {
            // The flag is read at each capture, so a test can launch normally and make a later
            // refresh throw.
            if (throwOnCapture) throw std::runtime_error("capture broke");
            return ZantryOrvelParameters{{"games_count", "3"}};
        };
        ports.persistedRefreshCount = [] { return Controller::PersistedRefreshCount(); };
        ZantryOrvelManager::SetPorts(ports);
        ZantryOrvelManager::ResetAndPrewarm();
        std::atomic<bool> done{false};
        RemoteConfigGate::Run(settings, [&done] { done = true; });
        // A failed ASSERT leaves only this helper, not the calling test, so the test body carries
        // on after a failed launch.
        ASSERT_TRUE(env.PumpUntil([&] { return done.load(); }));
        ASSERT_TRUE(ZantryOrvelManager::IsInitialized());
    }

    // Pumps until the task ends. A faulted or cancelled task yields null instead of throwing, so
    // callers check the pointer before using the result.
    RemoteConfigRefreshResultPtr Await(const RefreshTask& task) {
        EXPECT_TRUE(env.PumpUntil([&] { return task.IsCompleted(); }));
        // The commit's own posts (the last-fallback flag) have run by now.
        env.world.Step(1);
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }
    RemoteConfigRefreshResultPtr Refresh(bool ignoreCooldown = false) {
        // No cancellation token is involved here; tests about cancelling call the controller
        // directly.
        return Await(Controller::RefreshAsync(::Engine::CancellationToken::None(), ignoreCooldown));
    }
    // Moves the clock past any cooldown.
    void Later(int64_t seconds = 1000) { now += seconds * kSecond; }

    size_t LogCount(const std::string& part) const { return env.sdk.engineLog->Count(part); }

    Testing::RemoteConfigTestEnvironment env;
    std::mutex mutex;
    // Until a test installs an answer the server replies 500, so a forgotten setup shows up as a
    // failed refresh.
    std::function<Reply(const LoopbackServer::Seen&)> handler = [](const LoopbackServer::Seen&) {
        return Reply::Text("", 500);
    };
    // Atomic because the controller reads the clock through the installed lambda while tests move
    // it. It never advances by itself, which makes exact comparisons with the last refresh time
    // possible.
    std::atomic<int64_t> now{700'000'000 * kSecond};
    std::atomic<bool> throwOnCapture{false};
    std::shared_ptr<Telemetry> telemetry;
    // Last, so it stops (and its handler, which reads the members above, ends) before they go.
    LoopbackServer server;
};

TEST_F(RefreshTest, BeforeInitIsAnErrorWithoutEvent) {
    int heard = 0;
    Controller::AddRemoteConfigRefreshed([&heard](const RemoteConfigRefreshResultPtr&) { ++heard; });
    auto task = Controller::RefreshAsync(::Engine::CancellationToken::None());
    // Checked without pumping: this refusal has to be ready as soon as the call returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Status(), RefreshStatus::Error);
    EXPECT_EQ(task.Result()->ErrorMessage(), "ZantryOrvel not initialized");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(LogCount("[ZO Refresh] RefreshAsync called before ZantryOrvel was initialized"), 1u);
}

TEST_F(RefreshTest, CooldownRunsFromTheEndOfTheLastFetchWithJitter) {
    Launch(Document(1));
    AnswerDocument(Document(2));
    ASSERT_EQ(Refresh()->Status(), RefreshStatus::Success);  // first: never throttled
    const int64_t end = Controller::Internal::LastRefreshTicks();
    // The clock stood still during the fetch, so the recorded end equals the current time exactly.
    ASSERT_EQ(end, now.load());
    // A 60 s interval with up to 10 s of jitter either way ends between 50 and 70 s. So 49 s is
    // limited and 70 s is free whatever the jitter, and repeating the check guards against a lucky
    // draw.
    for (int i = 0; i < 50; ++i) {
        now = end + 49 * kSecond;
        EXPECT_TRUE(Controller::Internal::IsRateLimited());
        now = end + 70 * kSecond;
        EXPECT_FALSE(Controller::Internal::IsRateLimited());
    }
    now = end + 49 * kSecond;
    int heard = 0;
    Controller::AddRemoteConfigRefreshed([&heard](const RemoteConfigRefreshResultPtr&) { ++heard; });
    const size_t requests = server.RequestCount();
    EXPECT_EQ(Refresh()->Status(), RefreshStatus::Throttled);
    // A throttled request still reaches the subscribers, unlike one made before initialisation.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(server.RequestCount(), requests);
    EXPECT_EQ(LogCount("[ZO Refresh] Dropped — minimum interval not elapsed."), 1u);
    // A sign-in's refresh ignores the cooldown.
    EXPECT_EQ(Await(Controller::RefreshAfterSignInAsync())->Status(), RefreshStatus::Success);
}

TEST_F(RefreshTest, CooldownBelowOneSwitchesTheLimitOffAndTheKillSwitchDropsEverything) {
    const std::string noCooldown = std::string(R"(, ")") + kSettingsKey +
                                   R"(": [{"midSessionRefreshCooldownSeconds": 0}])";
    Launch(Document(1, "cfg1", noCooldown));
    AnswerDocument(Document(1, "cfg1", noCooldown));
    ASSERT_EQ(Refresh()->Status(), RefreshStatus::Success);
    EXPECT_FALSE(Controller::Internal::IsRateLimited());
    // The clock has not moved since the previous refresh, so only the switched-off limit lets this
    // one through.
    EXPECT_EQ(Refresh()->Status(), RefreshStatus::Success);

    const std::string killed =
        std::string(R"(, ")") + kSettingsKey + R"(": [{"midSessionRefreshMode": "NoOp"}])";
    AnswerDocument(Document(1, "cfg1", killed));
    Later();
    // Fetching the switch is not enough: it acts once the settings record is live, hence the full
    // apply before the next requests.
    ASSERT_EQ(Refresh()->ApplyAll(), ApplyOutcome::Applied);
    const size_t requests = server.RequestCount();
    // Moves past the cooldown so that a drop can be put down to the kill switch and not to
    // throttling.
    Later();
    EXPECT_EQ(Refresh()->Status(), RefreshStatus::NoOp);
    EXPECT_EQ(Refresh(true)->Status(), RefreshStatus::NoOp);
    EXPECT_EQ(Await(Controller::RefreshAfterSignInAsync())->Status(), RefreshStatus::NoOp);
    EXPECT_EQ(server.RequestCount(), requests);
    // One line for each of the three ways in: a plain call, one ignoring the cooldown, and the
    // sign-in refresh.
    EXPECT_EQ(LogCount("[ZO Refresh] Dropped — NoOp kill-switch is active."), 3u);
}

TEST_F(RefreshTest, CallersDuringAFlightShareOneResultAndOneCancelChangesNothing) {
    Launch(Document(1));
    Answer([](const LoopbackServer::Seen&) {
        Reply r = Reply::Text(Document(2));
        // The delay keeps the fetch open long enough for the other callers to join and for the
        // first token to be cancelled.
        r.delay = 300ms;
        return r;
    });
    const size_t requests = server.RequestCount();
    const int persisted = Controller::PersistedRefreshCount();
    ::Engine::CancellationTokenSource first, second;
    auto a = Controller::RefreshAsync(first.Token());
    auto b = Controller::RefreshAsync(second.Token());
    auto c = Controller::RefreshAsync(::Engine::CancellationToken::None());
    first.TryCancel();
    auto ra = Await(a);
    auto rb = Await(b);
    ASSERT_TRUE(ra);
    // Compares pointers: the callers get the same result object, including the one whose token was
    // cancelled.
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(ra, Await(c));
    EXPECT_EQ(ra->Status(), RefreshStatus::Success);
    EXPECT_EQ(server.RequestCount(), requests + 1);
    EXPECT_TRUE(ra->HasChanged<RcRefreshConfig>());
    // Both documents carry cid "cfg1", so the A/B record does not count as changed.
    EXPECT_TRUE(ra->HasChanged<ZantryConfig>() == false);
    EXPECT_EQ(LiveCoins(), 1);  // nothing applied until asked
    // The cache already holds the new document while the live value is still 1.
    EXPECT_EQ(PD::SavedConfig(), Document(2));
    EXPECT_EQ(Controller::PersistedRefreshCount(), persisted + 1);
}

TEST_F(RefreshTest, A304WithCacheIsCode200AndDiffsAgainstTheLiveMap) {
    Launch(Document(1));
    Answer([](const LoopbackServer::Seen& seen) {
        // Replies 304 only if the request carries the ETag saved at launch; otherwise the 500
        // would turn the refresh into an error, so Success below also proves the header was sent.
        return seen.Header("If-None-Match").value_or("") == "\"e1\"" ? Reply::Text("", 304)
                                                                      : Reply::Text("", 500);
    });
    auto result = Refresh();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status(), RefreshStatus::Success);
    EXPECT_FALSE(result->HasAnythingChanged());
    const auto events = telemetry->Of(Analytics::QelEventName::rs_config_refresh);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ToJson().find(R"("http_response_code":200)") != std::string::npos, true);
    const std::vector<std::string> expected = {"fetch_result",        "http_response_code",
                                               "duration_ms",         "class_changed_count",
                                               "zo_ab_segmentation_changed",
                                               "time_since_init_ms",  "sequence_number"};
    const auto keys = Keys(events[0]);
    ASSERT_GE(keys.size(), expected.size());
    // Only the leading keys are compared, so further keys may follow, but these seven must keep
    // their order.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + expected.size()), expected);
}

TEST_F(RefreshTest, ApplyAllOnceThenAlreadyAppliedAndSupersededByALaterStage) {
    Launch(Document(1));
    AnswerDocument(Document(2));
    auto older = Refresh();
    Later();
    AnswerDocument(Document(3));
    auto newer = Refresh();
    ASSERT_TRUE(older && newer);
    // The later refresh has replaced this staged answer, even though it has not been applied
    // itself.
    EXPECT_EQ(older->ApplyAll(), ApplyOutcome::Superseded);
    EXPECT_EQ(LiveCoins(), 1);
    std::vector<RecordTypeList> applied;
    Controller::AddOnConfigApplied([&applied](const RecordTypeList& t) { applied.push_back(t); });
    EXPECT_EQ(newer->ApplyAll(), ApplyOutcome::Applied);
    EXPECT_EQ(LiveCoins(), 3);
    EXPECT_EQ(newer->ApplyAll(), ApplyOutcome::AlreadyApplied);
    // Counts one because the repeated apply changes nothing and raises no applied event.
    EXPECT_EQ(applied.size(), 1u);

    std::vector<std::string> outcomes;
    for (const auto& d : telemetry->Of(Analytics::QelEventName::rs_config_apply))
        outcomes.push_back(d.ToJson());
    // Telemetry is wider than the event: superseded and repeated applies are reported too, but
    // only the applied one carries the time since the refresh.
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0], R"({"apply_outcome":"superseded","sequence_number":1})");
    EXPECT_NE(outcomes[1].find(R"({"apply_outcome":"applied","sequence_number":2,"time_since_refresh_ms":)"),
              std::string::npos);
    EXPECT_EQ(outcomes[2], R"({"apply_outcome":"already_applied","sequence_number":2})");
}

TEST_F(RefreshTest, ASelectiveApplyTakesTheAbRecordAlongAndRepeats) {
    Launch(Document(1, "cfg1"));
    AnswerDocument(Document(2, "cfg2"));
    auto result = Refresh();
    ASSERT_TRUE(result);
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // comma between the template types.
    ASSERT_TRUE((result->HasAnyChanged<RcRefreshConfig, ZantryConfig>()));
    std::vector<RecordTypeList> applied;
    Controller::AddOnConfigApplied([&applied](const RecordTypeList& t) { applied.push_back(t); });
    const RecordTypeList only = {::Engine::TypeRegistry::Find<RcRefreshConfig>()};
    // An empty selection raises no applied event and reports no telemetry, which is why both
    // counts below are 2 and not 3.
    EXPECT_EQ(result->Apply({}), ApplyOutcome::AlreadyApplied);
    EXPECT_EQ(result->Apply(only), ApplyOutcome::PartiallyApplied);
    EXPECT_EQ(result->Apply(only), ApplyOutcome::PartiallyApplied);
    EXPECT_EQ(LiveCoins(), 2);
    EXPECT_EQ(ZantryOrvelManager::GetConfigurationId(), "cfg2");
    ASSERT_EQ(applied.size(), 2u);
    // One type was asked for and two were applied: the A/B record joins the selection, so the
    // configuration id moves to "cfg2" together with the coins.
    EXPECT_EQ(applied[0].size(), 2u);
    const auto events = telemetry->Of(Analytics::QelEventName::rs_config_apply);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Keys(events[0]), (std::vector<std::string>{"apply_outcome", "sequence_number",
                                                         "time_since_refresh_ms",
                                                         "applied_type_count"}));
    EXPECT_NE(events[0].ToJson().find(R"("applied_type_count":2)"), std::string::npos);
}

TEST_F(RefreshTest, IdentityPromotionAppliesTheAbRecordBeforeSubscribersHear) {
    Launch(Document(1, "cfg1"));
    AnswerDocument(Document(2, "cfg2"));
    Controller::PromoteIdentityOnNextRefresh(true);
    std::string seen;
    Controller::AddRemoteConfigRefreshed([&seen](const RemoteConfigRefreshResultPtr&) {
        // Captured inside the callback, because reading after the refresh could not tell whether
        // promotion ran before or after the subscribers.
        seen = ZantryOrvelManager::GetConfigurationId().value_or("") + "/" +
               std::to_string(LiveCoins());
    });
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(seen, "cfg2/1");  // the A/B record only
}

TEST_F(RefreshTest, AThrowingSubscriberIsLoggedAndTheNextStillRuns) {
    Launch(Document(1));
    AnswerDocument(Document(2));
    int later = 0;
    Controller::AddRemoteConfigRefreshed(
        [](const RemoteConfigRefreshResultPtr&) { throw std::runtime_error("boom"); });
    Controller::AddRemoteConfigRefreshed([&later](const RemoteConfigRefreshResultPtr&) { ++later; });
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(LogCount("[ZO Refresh] Subscriber RemoteConfigRefreshed#0 threw, ignored: boom"), 1u);
}

TEST_F(RefreshTest, EveryFailureLeavesTheCacheAndTheLiveConfigurationAsTheyWere) {
    // Each case arranges one way for a refresh to come to nothing; the shared loop then checks
    // that cache, live map and raw text are unchanged.
    struct Case {
        const char* name;
        std::function<void(RefreshTest&)> arrange;
        RefreshStatus status;
    };
    const std::vector<Case> cases = {
        {"http 500", [](RefreshTest& t) { t.Answer([](const LoopbackServer::Seen&) { return Reply::Text("no", 500); }); },
         RefreshStatus::Error},
        {"cut halfway",
         [](RefreshTest& t) {
             t.Answer([](const LoopbackServer::Seen&) {
                 // The JSON is about 70 characters, followed by 4000 spaces, so half of the body
                 // already contains a complete document. The expected error therefore has to come
                 // from the short transfer, not from the parser.
                 Reply r = Reply::Text(Document(7) + std::string(4000, ' '));
                 r.cutHalfway = true;
                 return r;
             });
         },
         RefreshStatus::Error},
        {"unparsable", [](RefreshTest& t) { t.AnswerDocument("{not json"); }, RefreshStatus::Error},
        {"exception", [](RefreshTest& t) { t.throwOnCapture = true; }, RefreshStatus::Error},
        {"forget in flight",
         [](RefreshTest& t) {
             t.Answer([](const LoopbackServer::Seen&) {
                 Reply r = Reply::Text(Document(9));
                 // Holds the answer back so that the account epoch advances while the fetch is
                 // still running.
                 r.delay = 200ms;
                 return r;
             });
         },
         RefreshStatus::Success},
    };
    Launch(Document(1));
    const int persisted = Controller::PersistedRefreshCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        throwOnCapture = false;
        // The clock must pass the cooldown between cases, or the next one would end as Throttled
        // without reaching its failure.
        Later();
        c.arrange(*this);
        const auto savedBefore = PD::SavedConfig();
        const auto liveBefore = ZantryOrvelManager::ConfigurationManager()->GetJsonConfigurations();
        const auto rawBefore = ZantryOrvelManager::GetRawConfiguration();
        auto task = Controller::RefreshAsync(::Engine::CancellationToken::None());
        // Has to follow the call: the refresh must start under the old epoch for its answer to
        // count as outdated.
        if (std::string(c.name) == "forget in flight") AccountEpoch::Advance();
        auto result = Await(task);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Status(), c.status);
        if (c.status == RefreshStatus::Success) {
            // The fetch itself worked, so the status is Success, but an answer belonging to the
            // old epoch can be neither stored nor applied.
            EXPECT_EQ(result->ApplyAll(), ApplyOutcome::Superseded);
            EXPECT_EQ(result->Apply({::Engine::TypeRegistry::Find<RcRefreshConfig>()}),
                      ApplyOutcome::Superseded);
        }
        EXPECT_EQ(PD::SavedConfig(), savedBefore);
        EXPECT_EQ(ZantryOrvelManager::ConfigurationManager()->GetJsonConfigurations(), liveBefore);
        EXPECT_EQ(ZantryOrvelManager::GetRawConfiguration(), rawBefore);
        EXPECT_EQ(LiveCoins(), 1);
    }
    EXPECT_EQ(Controller::PersistedRefreshCount(), persisted);
    EXPECT_EQ(LogCount("[ZO Refresh] Unexpected exception: capture broke"), 1u);
    EXPECT_EQ(LogCount("[ZO Refresh] Parse failed — config not applied."), 1u);
}

TEST_F(RefreshTest, ASignOutDuringAFlightChainsARefreshPastTheCooldown) {
    Launch(Document(1));
    std::atomic<int> served{0};
    const int persisted = Controller::PersistedRefreshCount();
    Answer([&served](const LoopbackServer::Seen&) {
        const int n = ++served;
        Reply r = Reply::Text(Document(n == 1 ? 50 : 60));
        // Only the first request is slow, so the epoch changes during it and the second document
        // arrives promptly.
        if (n == 1) r.delay = 300ms;
        return r;
    });
    auto first = Controller::RefreshAsync(::Engine::CancellationToken::None());
    AccountEpoch::Advance();
    auto chained = Controller::RefreshAsync(::Engine::CancellationToken::None());
    // A caller from the new epoch must not share the old flight, whose answer belongs to the
    // previous account; it gets a task of its own.
    EXPECT_FALSE(chained == first);
    auto result = Await(chained);
    ASSERT_TRUE(result);
    // The clock never moved and the call did not ask to ignore the cooldown, so the chained
    // refresh is let through because of the account change.
    EXPECT_EQ(result->Status(), RefreshStatus::Success);  // the cooldown did not drop it
    EXPECT_EQ(served.load(), 2);
    EXPECT_EQ(PD::SavedConfig(), Document(60));
    EXPECT_EQ(Controller::PersistedRefreshCount(), persisted + 1);  // the old answer was never stored
    EXPECT_EQ(result->ApplyAll(), ApplyOutcome::Applied);
    EXPECT_EQ(LiveCoins(), 60);
}

TEST_F(RefreshTest, ADataDeletionAsksTheServiceAgainAndReadsTheDefaultsMeanwhile) {
    Launch(Document(1));
    ASSERT_EQ(LiveCoins(), 1);
    Controller::InstallBindings();  // the account refreshes reach the controller, as in the app
    // Clears the static seam on scope exit, also when an ASSERT returns early, so later tests do
    // not inherit the bindings.
    struct Uninstall {
        ~Uninstall() { ZantryOrvelRefreshSeam::Get() = {}; }
    } uninstall;
    // Both counters are read before the deletion because the refresh is started internally and
    // hands the test no task to await; their growth marks the request and the commit.
    const size_t asked = server.RequestCount();
    const int persisted = Controller::PersistedRefreshCount();
    Answer([](const LoopbackServer::Seen&) {
        Reply r = Reply::Text(Document(2, "cfg2"));
        // Leaves a window between the request and the answer in which the test can see that no old
        // value is served.
        r.delay = 300ms;
        return r;
    });

    ZantryOrvelParamStore::ForgetPlayer();
    EXPECT_EQ(LiveCoins(), -1) << "the deleted player's configuration no longer applies";
    ASSERT_TRUE(env.PumpUntil([&] { return server.RequestCount() > asked; }));
    EXPECT_EQ(LiveCoins(), -1) << "until the refresh answers";
    ASSERT_TRUE(env.PumpUntil([&] { return Controller::PersistedRefreshCount() > persisted; }));
    env.world.Step(1);
    // The answer is the next start's configuration; its identity record applies at once.
    EXPECT_EQ(PD::SavedConfig(), Document(2, "cfg2"));
    auto ab = ZantryOrvelManager::ConfigurationManager()->CurrentZantryConfig();
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->ConfigurationId(), "cfg2");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
