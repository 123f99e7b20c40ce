/*
 * Exercises the parameter store, its number formatting, the A/B test tracker and the metrics
 * cleaner through their public calls. The store tests share a fixture that feeds local values from
 * a fake, applies an echo or a forget, then captures again and looks at what would be sent. State
 * lives in process-wide objects (the Blackboard, the host, the profile cache), so tests reset it
 * around themselves, and a reset in the middle of a test stands for a restart.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelAbTestsTracker.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/PlayerProfileCache.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using Common::Blackboard;

// Local player values held in two maps that a test edits directly. The fixture registers it with
// the host and also builds the captured parameters from it, so both views of the local state stay
// in step.
class FakeFacts final : public IPlayerLocalFacts {
public:
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;
    // A missing name still writes 0 to the output before returning false, so the caller's variable
    // never keeps an older value.
    bool TryGetNumber(const std::string& name, double& value) const override {
        const auto it = numbers.find(name);
        value = it == numbers.end() ? 0 : it->second;
        return it != numbers.end();
    }
    bool TryGetText(const std::string& name, std::string& value) const override {
        const auto it = texts.find(name);
        value = it == texts.end() ? "" : it->second;
        return it != texts.end();
    }
    // What the providers would send for these facts.
    ZantryOrvelParameters Parameters() const {
        ZantryOrvelParameters p;
        // successful_games_count is readable through TryGetNumber but is kept out of the sent
        // list. The rest are formatted as text, so 0.5 becomes "0.5".
        for (const auto& [name, value] : numbers)
            if (name != "successful_games_count")
                p.emplace_back(name, ZantryOrvelParamFormat::TwoDecimals(value));
        for (const auto& [name, value] : texts) p.emplace_back(name, value);
        return p;
    }
};

// Returns the first value under the name. An empty optional means the parameter was not sent at
// all, which the tests tell apart from a sent "0".
std::optional<std::string> Sent(const ZantryOrvelParameters& parameters, const std::string& name) {
    for (const auto& [n, v] : parameters)
        if (n == name) return v;
    return std::nullopt;
}

class ParamsTest : public ::testing::Test {
protected:
    // Everything global is cleared before the facts are registered, since ZantryOrvelHost::Clear
    // after SetLocalFacts would undo the registration.
    ParamsTest() : facts(std::make_shared<FakeFacts>()) {
        Blackboard::ResetForTests();
        ZantryOrvelParamStore::Internal::Reset();
        ZantryOrvelHost::Clear();
        ZantryOrvelHost::SetLocalFacts(facts);
    }
    // The host and the store outlive the fixture, so they are cleared again for whichever test
    // runs next in this process.
    ~ParamsTest() override {
        ZantryOrvelHost::Clear();
        ZantryOrvelParamStore::Internal::Reset();
        Blackboard::ResetForTests();
    }
    // Starts from the fake's parameters instead of CaptureParameters, so no real provider takes
    // part.
    ZantryOrvelParameters Capture() const {
        return ZantryOrvelParamStore::CaptureFrom(facts->Parameters()).Values();
    }

    Testing::RemoteConfigTestEnvironment env;
    std::shared_ptr<FakeFacts> facts;
};

// One echo and the two captures after it: first with the local value unchanged, then with it moved
// to localAfter.
struct EchoCase {
    const char* what;
    const char* name;
    double localBefore;
    std::optional<double> echoNumber;
    std::optional<std::string> echoText;
    double localAfter;
    std::string sentBefore;  // right after the echo, local unchanged
    std::string sentAfter;   // once the local value became localAfter
};

TEST_F(ParamsTest, TheKeptEchoDecidesWhatLaterRequestsSendByItsWriteBackKind) {
    // A counter echo of 120 over a local 20 is kept as a lead of 100, so a local 25 sends 125. An
    // echo of 10 is below the local 20 and changes nothing. The best score sends the larger of 900
    // and the local value. The win rate sends 0.6 only while the local one stays at 0.5; a move to
    // 0.55 wins even though it is lower.
    const std::vector<EchoCase> cases{
        {"counter above the local one", "games_count", 20, 120, {}, 25, "120", "125"},
        {"counter below the local one", "games_count", 20, 10, {}, 25, "20", "25"},
        {"counter echo not whole", "games_count", 20, 1e20, {}, 25, "20", "25"},
        {"best score kept as a high water", "best_score", 500, 900, {}, 1000, "900", "1000"},
        {"win rate until the local one moves", "win_rate", 0.5, 0.6, {}, 0.55, "0.6", "0.55"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store; otherwise the lead kept for games_count by the
        // first case would leak into the next two.
        ZantryOrvelParamStore::Internal::Reset();
        Blackboard::ResetForTests();
        facts->numbers = {{c.name, c.localBefore}};
        facts->texts.clear();
        ZantryOrvelParamEcho::Builder echo;
        if (c.echoNumber) echo.Number(c.name, *c.echoNumber);
        ZantryOrvelParamStore::ApplyEcho(echo.Build(), std::nullopt);
        EXPECT_EQ(Sent(Capture(), c.name), c.sentBefore);
        facts->numbers[c.name] = c.localAfter;
        EXPECT_EQ(Sent(Capture(), c.name), c.sentAfter);
    }
}

// Level is text, so "changed" means different from the local text at the time of the echo, not
// greater: 12 is sent while the local level is 3, and 4 replaces it.
TEST_F(ParamsTest, AnEchoedLevelIsSentUntilTheLocalLevelChangesAndSurvivesARestart) {
    facts->texts = {{"level", "3"}};
    ZantryOrvelParamStore::ApplyEcho(ZantryOrvelParamEcho::Builder().Text("level", "12").Build(),
                                     "seed-1");
    EXPECT_EQ(Sent(Capture(), "level"), "12");
    EXPECT_EQ(ZantryOrvelPersistentData::SeedId(), "seed-1");
    // Only the in-memory profile is dropped. The next capture has to load the echo from persistent
    // storage, which is what a new process would do.
    PlayerProfileCache::Internal::Reset();  // read back from the Blackboard
    EXPECT_EQ(Sent(Capture(), "level"), "12");
    facts->texts["level"] = "4";
    EXPECT_EQ(Sent(Capture(), "level"), "4");
}

// Local counters keep their device totals after a forget, and the store subtracts a baseline. The
// app open count restarts at 1 and the games count at 0, although the facts still say 40 and 15.
TEST_F(ParamsTest, AfterAForgetTheCountersRestartForTheNextAccount) {
    facts->numbers = {{"app_open_count", 40}, {"games_count", 15}, {"best_score", 700}};
    ZantryOrvelParamStore::ApplyEcho(
        ZantryOrvelParamEcho::Builder().Number("games_count", 90).Build(), std::nullopt);
    // Taken before the forget, so it can play the epoch of a request that was already on its way.
    const int epoch = AccountEpoch::Current();
    ZantryOrvelParamStore::ForgetPlayer();
    EXPECT_TRUE(AccountEpoch::ForgottenSince(epoch));
    const auto sent = Capture();
    EXPECT_EQ(Sent(sent, "app_open_count"), "1");
    EXPECT_EQ(Sent(sent, "games_count"), "0");
    // The old account's best score is withheld, not sent as 0. It shows up again further down,
    // once the local value has gone past 700.
    EXPECT_EQ(Sent(sent, "best_score"), std::nullopt);
    // The baseline survives a restart.
    ZantryOrvelParamStore::Internal::Reset();
    EXPECT_EQ(Sent(Capture(), "games_count"), "0");
    facts->numbers["best_score"] = 800;
    EXPECT_EQ(Sent(Capture(), "best_score"), "800");

    // An answer to a request from before the forget changes nothing.
    ConfigSyncOutcome stale;
    stale.Echo = ZantryOrvelParamEcho::Builder().Number("games_count", 500).Build();
    EXPECT_FALSE(ZantryOrvelParamStore::ApplySyncOutcome(stale, epoch));
    EXPECT_EQ(Sent(Capture(), "games_count"), "0");
}

// The stored word "pending" asks for a baseline that has not been measured yet. The capture
// measures it from the current facts, so 6 games become 0, and replaces the marker.
TEST_F(ParamsTest, APendingBaselineIsTakenAtTheNextMainThreadRead) {
    facts->numbers = {{"app_open_count", 10}, {"games_count", 6}};
    ZantryOrvelPersistentData::SetAccountBaseline("pending");
    EXPECT_EQ(Sent(Capture(), "games_count"), "0");
    EXPECT_NE(ZantryOrvelPersistentData::AccountBaseline(), "pending");
}

TEST_F(ParamsTest, WritesOffTheMainThreadAreRefusedAndWriteNothing) {
    // Both variables start with values the refused calls must overwrite. Had they started as empty
    // and false, the checks would pass even if the thread had done nothing.
    std::optional<std::string> seed = "unset";
    bool bound = true;
    std::thread([&] {
        ZantryOrvelParamStore::ApplyEcho(
            ZantryOrvelParamEcho::Builder().Number("games_count", 99).Build(), "s");
        seed = ZantryOrvelParamStore::GetOrCreateSeedId();
        bound = ZantryOrvelParamStore::BindIdentity("acc");
    }).join();
    EXPECT_EQ(seed, std::nullopt);
    EXPECT_FALSE(bound);
    EXPECT_FALSE(Blackboard::HasKey(PlayerProfileCache::Key));
    EXPECT_EQ(ZantryOrvelPersistentData::SeedId(), std::nullopt);
}

TEST_F(ParamsTest, AStoredProfileThatDoesNotReadIsDroppedAndANullValueIsRemoved) {
    // Reading is lazy: HoldsAnything triggers the load, finds text that is not JSON, answers false
    // and removes the key.
    Blackboard::SetPersistent(PlayerProfileCache::Key, std::string("{not json"));
    EXPECT_FALSE(PlayerProfileCache::HoldsAnything());
    EXPECT_FALSE(Blackboard::HasKey(PlayerProfileCache::Key));

    PlayerProfileCache::Internal::Reset();
    // The null sits in place of a whole entry for games_count. Null fields inside best_score are
    // legal, and that entry must survive.
    Blackboard::SetPersistent(
        PlayerProfileCache::Key,
        std::string(R"({"Identity":"a","Values":{"games_count":null,)"
                    R"("best_score":{"Amount":9,"Text":null,"Baseline":null}}})"));
    const auto doc = PlayerProfileCache::Internal::Document();
    ASSERT_EQ(doc.Values.size(), 1u);
    EXPECT_EQ(doc.Values[0].first, "best_score");
    // The stored text is checked too, so the null entry has to be gone from the Blackboard and not
    // just from the loaded document.
    EXPECT_EQ(Blackboard::Get<std::string>(PlayerProfileCache::Key, "").find("games_count"),
              std::string::npos);
}

TEST(ParamFormatTest, NumbersAreWrittenTheSameWhateverTheLocale) {
    EXPECT_EQ(ZantryOrvelParamFormat::TwoDecimals(4.2), "4.2");
    // The product may not be exactly 4.2 in binary floating point; rounding to two decimals hides
    // the difference.
    EXPECT_EQ(ZantryOrvelParamFormat::TwoDecimals(0.0042 * 1000), "4.2");
    EXPECT_EQ(ZantryOrvelParamFormat::TwoDecimals(2.0 / 3), "0.67");
    EXPECT_EQ(ZantryOrvelParamFormat::TwoDecimals(40), "40");
    EXPECT_EQ(ZantryOrvelParamFormat::RoundTrip(0.1), "0.1");
    // Surrounding spaces are accepted. Infinity and a decimal comma are refused, so "1,5" is
    // neither 1.5 nor 1.
    EXPECT_EQ(ZantryOrvelParamFormat::ParseFinite(" 12.5 "), 12.5);
    EXPECT_EQ(ZantryOrvelParamFormat::ParseFinite("inf"), std::nullopt);
    EXPECT_EQ(ZantryOrvelParamFormat::ParseFinite("1,5"), std::nullopt);
}

// Writes assignments and exits into one list, so a test can check their relative order. The
// remaining events are swallowed.
class RecordingTelemetry final : public IZantryOrvelTelemetry {
public:
    std::vector<std::string> sent;
    void TrackCall(RsConfigStatusOrigin, const std::string&) override {}
    void TrackApplyConfig(RsConfigStatusOrigin, bool) override {}
    void TrackStatus(RsConfigStatusOrigin, const ZantryOrvelInitAnalyticsInfo&, const std::string&,
                     const EventContextProperties&) override {}
    void TrackAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& i) override {
        sent.push_back("assign " + i.ToString());
    }
    void TrackAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& i) override {
        sent.push_back("exit " + i.ToString());
    }
    void TrackEvent(Analytics::QelEventName, const Analytics::AnalyticsDictionary&) override {}
    void TrackCustomEvent(const std::string&, const EventContextProperties&) override {}
};

// The tracker is built with the saved state: test A, cohort a1, version 3. Each case then passes
// in the new state.
TEST(AbTestsTrackerTest, TransitionsSendTheAssignmentsThenTheExits) {
    using L = std::vector<std::string>;
    struct Case {
        const char* what;
        L tests, cohorts;
        std::string version;
        std::vector<std::string> sent;
        std::string warning;  // empty: none
    };
    // In the changed-cohort case the assignment carries the new version 4 and the exit the saved
    // version 3. With an empty new version, B gets no assignment while A still exits. Two tests
    // with one cohort cannot be paired, so nothing is sent and a warning is logged.
    const std::vector<Case> cases{
        {"a test added", {"A", "B"}, {"a1", "b2"}, "4", {"assign B - b2 - 4"}, ""},
        {"a cohort changed", {"A"}, {"a2"}, "4", {"assign A - a2 - 4", "exit A - a1 - 3"}, ""},
        {"only the version changed", {"A"}, {"a1"}, "4", {}, ""},
        {"an empty version", {"B"}, {"b1"}, "", {"exit A - a1 - 3"}, ""},
        {"misconfigured",
         {"A", "B"},
         {"a1"},
         "4",
         {},
         "AB tests are misconfigured: get 1 saved AB test UUIDs, 1 saved cohort UUIDs and get 2 "
         "AB test UUIDs, 1 cohort UUIDs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment per case gives an empty log, so the warning count below belongs to
        // this case alone.
        Core::Testing::SdkCoreTestEnvironment sdk;
        auto telemetry = std::make_shared<RecordingTelemetry>();
        ZantryOrvelHost::SetTelemetry(telemetry);
        const ZantryOrvelAbTestsTracker tracker({"A"}, {"a1"}, "3");
        tracker.TrackAbTestModifications(c.tests, c.cohorts, c.version);
        EXPECT_EQ(telemetry->sent, c.sent);
        // The count is also checked when no warning is expected, so a stray one fails the case.
        EXPECT_EQ(sdk.engineLog->Count("AB tests are misconfigured"), c.warning.empty() ? 0u : 1u);
        if (!c.warning.empty()) {
            const int at = sdk.engineLog->IndexOf(c.warning);
            ASSERT_GE(at, 0) << c.warning;
            EXPECT_EQ(sdk.engineLog->Lines()[at].type, ::Engine::LogType::Warning);
        }
    }
    // The host would otherwise keep the last recording telemetry for later tests.
    ZantryOrvelHost::Clear();
}

// A forgotten player leaves no play time or rewarded-video history behind, and only those go.
TEST(MetricsCleanerTest, CleanRemovesThePlayTimeAndTheWatchedVideosAndNothingElse) {
    ::Engine::Testing::TestWorld world;
    Blackboard::ResetForTests();
    ::Engine::PlayerPrefs::SetFloat("ZANTRY_ANALYTICS_PLAYTIME", 321.5f);
    ::Engine::PlayerPrefs::SetString("ZANTRY_ANALYTICS_USER_IDENTIFIER", "user-1");
    Blackboard::SetPersistent("WatchedRewardedVideosData", std::string("[1,2]"));
    Blackboard::SetPersistent("WatchedRVSessions", 4);
    // This metric and the analytics user identifier are the controls: the cleaner must leave both
    // alone.
    Blackboard::SetPersistent("OtherMetric", 7);

    ZantryOrvelMetricsCleaner::Clean();

    EXPECT_FALSE(::Engine::PlayerPrefs::HasKey("ZANTRY_ANALYTICS_PLAYTIME"));
    EXPECT_FALSE(Blackboard::HasKey("WatchedRewardedVideosData"));
    EXPECT_FALSE(Blackboard::HasKey("WatchedRVSessions"));
    EXPECT_EQ(::Engine::PlayerPrefs::GetString("ZANTRY_ANALYTICS_USER_IDENTIFIER"), "user-1");
    EXPECT_EQ(Blackboard::Get<int32_t>("OtherMetric"), 7);
    // Cleaning what is already clean is harmless.
    ZantryOrvelMetricsCleaner::Clean();
    EXPECT_FALSE(::Engine::PlayerPrefs::HasKey("ZANTRY_ANALYTICS_PLAYTIME"));
    Blackboard::ResetForTests();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
