/*
 * Runs the whole start-up gate against a loopback HTTP server and checks what start-up, the store,
 * the log and the reporting ports see. A test scripts the server's reply with Answer, calls Launch
 * to play a new process, then pumps the main thread until the continuation has run. The store
 * outlives Launch, so text saved before it acts as last session's cache, and a second Launch plays
 * the next start. The server thread and the test share the reply handler and the report lists,
 * each under its own mutex.
 */
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/RegisterType.h"
#include "engine/sys/Compression.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigApplier.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

// The game's record read through the facade.
struct RcGateConfig {
    // No test document carries 10, so a defaulted record cannot pass for one that was delivered.
    int coins = 10;
    // Document never writes this field, so reading "none" from a live record shows that a field
    // absent from the answer keeps its default.
    std::string banner = "none";
};
ENGINE_RECORD(RcGateConfig, coins, banner)

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using PD = ZantryOrvelPersistentData;
using namespace std::chrono_literals;

// The document key of the SDK's own record. Document writes the cached UI time-out under it, and
// the last part of the malformed-answer test reads 700 back through the matching type.
constexpr const char* kRecordKey = "Zantry.Moxel.Internal.RemoteConfig.RemoteConfigConfiguration";

// Builds a whole answer in which one number marks both records: Document(50) gives the cid "cfg50"
// and coins 50. The text is the same for the same arguments, so tests can compare the stored
// configuration with it character for character.
std::string Document(int coins, int cachedTimeoutMs = 3000) {
    return std::string(R"({"Zantry_Config": {"cid": "cfg)") + std::to_string(coins) +
           R"(", "abi": "ab1", "coi": "co1"}, "RcGateConfig": [{"coins": )" +
           std::to_string(coins) + R"(}], ")" + kRecordKey +
           R"(": [{"initTimeoutInMillisecondsWithCache": )" + std::to_string(cachedTimeoutMs) +
           "}]}";
}

// Returns -1 when no record is live, which keeps that case apart from a record holding the default
// 10.
int LiveCoins() {
    auto record = ZantryOrvelManager::GetItem<RcGateConfig>();
    return record ? record->coins : -1;
}

// What the gate reported to the rest of the SDK.
struct Reports {
    // The ports that append take this lock, and so do the tests that read the lists, so a report
    // may come from another thread.
    std::mutex mutex;
    std::vector<std::string> applyConfig;  // "origin/hasTimeout"
    std::vector<std::string> statusMessages;
    std::vector<std::string> customEvents;
    std::vector<std::string> abAssignments;

    // The lambdas keep a plain pointer to this object, so it has to stay alive for as long as its
    // ports can be called.
    ZantryOrvelGatePorts Ports() {
        ZantryOrvelGatePorts ports;
        ports.trackApplyConfig = [this](RsConfigStatusOrigin origin, bool timeout) {
            std::lock_guard lock(mutex);
            applyConfig.push_back(::Engine::EnumToString(origin) + "/" +
                                  (timeout ? "true" : "false"));
        };
        // Only the message is kept. Success is reported with an empty message, so a good start
        // leaves one empty string in the list and not an empty list.
        ports.trackStatus = [this](RsConfigStatusOrigin, const ZantryOrvelInitAnalyticsInfo&,
                                   const std::string& message, const EventContextProperties&) {
            std::lock_guard lock(mutex);
            statusMessages.push_back(message);
        };
        // Stores the event as name, slash, age in days, or "none" when the context has no age. The
        // age must be held as an int32_t, since std::get throws on another alternative.
        ports.trackCustomEvent = [this](const std::string& name, const EventContextProperties& c) {
            std::lock_guard lock(mutex);
            const ContextValue* age = c.Find("prebuilt_config_age_days");
            customEvents.push_back(name + "/" +
                                   (age ? std::to_string(std::get<int32_t>(*age)) : "none"));
        };
        ports.trackAbTestModifications = [this](const ZantryConfig& config) {
            std::lock_guard lock(mutex);
            abAssignments.push_back(config.cid.value_or(""));
        };
        // This pair must come back as games_count=3 at the head of the request's query, which the
        // first test checks.
        ports.captureParameters = [] { return ZantryOrvelParameters{{"games_count", "3"}}; };
        return ports;
    }
};

// Holds one test's environment, server and observations. Tests change the world only through the
// store, Answer and Launch.
class GateTest : public ::testing::Test {
protected:
    GateTest() {
        ::Engine::RegisterType<RcGateConfig>();
        // The route is set up once and looks the handler up at each request, so Answer can change
        // the reply between launches. The lock is held while the handler runs, so a handler must
        // not call Answer, and a slow service is modelled with Reply::delay instead of sleeping in
        // the handler.
        server.On("/api/settings", [this](const LoopbackServer::Seen& seen) {
            std::lock_guard lock(mutex);
            return handler(seen);
        });
    }
    // Lets delayed replies go at once, so a test that ends early does not wait out a delay such as
    // 30 seconds.
    ~GateTest() override { server.ReleaseAll(); }

    void Answer(std::function<Reply(const LoopbackServer::Seen&)> next) {
        std::lock_guard lock(mutex);
        handler = std::move(next);
    }

    // Fills only the first of the three server slots with the loopback address. The time-out given
    // here counts only when no cached configuration exists.
    RemoteConfigSettings Settings(int timeoutWithoutCacheMs = 3000) const {
        RemoteConfigSettings settings;
        settings.zantryOrvelInitTimeoutInMillisecondsWithoutCache = timeoutWithoutCacheMs;
        settings.serviceAddresses.byServer = {server.Url("/"), "", ""};
        return settings;
    }

    // A new launch: what the load-time hook and the host do, up to the gate.
    void Launch(const std::optional<RemoteConfigSettings>& settings) {
        // Comes first, so that everything below is set on the new process and not on the one being
        // left.
        env.NewProcess();
        reports = std::make_unique<Reports>();
        // Settings must be in place before ResetAndPrewarm, because the configuration manager
        // created there takes its service addresses from them.
        ZantryOrvelManager::SetSettings(settings);
        ZantryOrvelManager::SetPorts(reports->Ports());
        ZantryOrvelManager::ResetAndPrewarm();
        InstallZantryOrvelItemReader();
        continued = 0;
        // -2 means the continuation has not run, while -1 means it ran with no live record. Both
        // values are reset before Run, which may call the continuation before it returns.
        coinsSeenByContinuation = -2;
        RemoteConfigGate::Run(settings, [this] {
            ++continued;
            coinsSeenByContinuation = LiveCoins();
        });
    }
    // The continuation needs main-thread work to be pumped. False means the pump gave up first, so
    // callers assert the result before reading what the continuation saw.
    bool WaitForContinuation() {
        return env.PumpUntil([this] { return continued.load() > 0; });
    }
    // Empty when there is no applier or no recorded outcome yet, which lets a test wait for the
    // fetch to end by waiting for a message that is not empty.
    std::string LastInitMessage() const {
        auto applier = ZantryOrvelManager::Applier();
        return applier && applier->LastInitInfo() ? applier->LastInitInfo()->message : "";
    }
    size_t LogCount(const std::string& part) const { return env.sdk.engineLog->Count(part); }

    Testing::RemoteConfigTestEnvironment env;
    std::mutex mutex;
    // Until a test calls Answer, the service fails with 500, so no configuration can go live by
    // accident.
    std::function<Reply(const LoopbackServer::Seen&)> handler = [](const LoopbackServer::Seen&) {
        return Reply::Text("", 500);
    };
    std::unique_ptr<Reports> reports;
    std::atomic<int> continued{0};
    std::atomic<int> coinsSeenByContinuation{-2};
    // Last, so it stops (and its handler, which reads the members above, ends) before they go.
    LoopbackServer server;
};

TEST_F(GateTest, AFirstStartAppliesTheAnswerBeforeStartUpGoesOnAndCachesIt) {
    Answer([](const LoopbackServer::Seen&) {
        return Reply::Text(Document(50)).Header("ETag", "\"e1\"");
    });
    Launch(Settings());
    EXPECT_EQ(LiveCoins(), -1);  // nothing cached, nothing built in
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(coinsSeenByContinuation.load(), 50);
    EXPECT_TRUE(ZantryOrvelManager::IsInitialized());
    // With nothing cached the value comes from the settings, here the 3000 that Settings() uses by
    // default.
    EXPECT_EQ(ZantryOrvelManager::CurrentTimeoutInMilliseconds(), 3000);
    EXPECT_EQ(PD::SavedConfig(), Document(50));
    EXPECT_EQ(PD::SavedEtag(), "\"e1\"");
    EXPECT_EQ(LastInitMessage(), "Init succeeded - Save and load config.");
    EXPECT_EQ(ZantryOrvelManager::GetConfigurationId(), "cfg50");

    const auto seen = server.Requests();
    // Looked up by path and not by position, so other requests the server recorded do not matter.
    const auto request = std::find_if(seen.begin(), seen.end(),
                                      [](const auto& s) { return s.path == "/api/settings"; });
    ASSERT_NE(request, seen.end());
    // Pins the exact query and its order: the captured parameters first, then bundle id, version
    // and platform.
    EXPECT_EQ(request->target,
              "/api/settings?games_count=3&bundle_id=com.zantry.bowling&app_version=1.4.0&platform="
              "android");
    // The full address is stored, host included, not just the path and query.
    EXPECT_EQ(PD::SavedURL(), server.Url(request->target));

    std::lock_guard lock(reports->mutex);
    // "Engine" is the origin of a fresh answer, and "false" says the UI time-out did not fire.
    EXPECT_EQ(reports->applyConfig, std::vector<std::string>{"Engine/false"});
    EXPECT_EQ(reports->statusMessages, std::vector<std::string>{""});
    EXPECT_EQ(reports->abAssignments, std::vector<std::string>{"cfg50"});
    EXPECT_EQ(continued.load(), 1);
}

TEST_F(GateTest, ASecondStartIsAnsweredFromTheCacheOn304) {
    Answer([](const LoopbackServer::Seen&) {
        return Reply::Text(Document(50)).Header("ETag", "\"e1\"");
    });
    Launch(Settings());
    ASSERT_TRUE(WaitForContinuation());

    // Written on the server's thread; the socket that orders it is invisible to the sanitizer.
    std::mutex tagMutex;
    // Starts empty, so the later comparison also fails if the request carried no tag at all.
    std::string sentTag;
    Answer([&sentTag, &tagMutex](const LoopbackServer::Seen& seen) {
        std::lock_guard<std::mutex> lock(tagMutex);
        sentTag = seen.Header("If-None-Match").value_or("");
        return Reply::Text("", 304);
    });
    Launch(Settings());
    EXPECT_EQ(LiveCoins(), 50);  // the cache is live from load time
    ASSERT_TRUE(WaitForContinuation());
    {
        std::lock_guard<std::mutex> lock(tagMutex);
        EXPECT_EQ(sentTag, "\"e1\"");
    }
    EXPECT_EQ(coinsSeenByContinuation.load(), 50);
    // The 304 reply carries no ETag of its own, so the stored one has to survive for the next
    // request.
    EXPECT_EQ(PD::SavedEtag(), "\"e1\"");
    auto applier = ZantryOrvelManager::Applier();
    ASSERT_TRUE(applier->LastInitInfo());
    EXPECT_TRUE(applier->LastInitInfo()->infos.ConfigFrom304);
    // A 304 is recorded as code 200, and ConfigFrom304 is what tells it from a full answer.
    EXPECT_EQ(applier->LastInitInfo()->infos.HttpResponseCode, 200);
}

TEST_F(GateTest, CompressedAnswersAreApplied) {
    for (auto [encoding, format] : {std::pair{"gzip", ::Engine::CompressionFormat::Gzip},
                                    std::pair{"br", ::Engine::CompressionFormat::Brotli}}) {
        SCOPED_TRACE(encoding);
        // Each round starts without a cache, so the 70 of the second encoding cannot be left over
        // from the first.
        env.store->Remove(PD::ConfigKey);
        const std::string text = Document(70);
        auto bytes = ::Engine::Compression::Compress(
            format, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        // Copied by iterator range, which keeps zero bytes inside the compressed data.
        const std::string body(bytes.begin(), bytes.end());
        const std::string name = encoding;
        Answer([body, name](const LoopbackServer::Seen&) { return Reply::Encoded(name, body); });
        Launch(Settings());
        ASSERT_TRUE(WaitForContinuation());
        EXPECT_EQ(coinsSeenByContinuation.load(), 70);
        // The store gets the decompressed text, so the next start can read it without knowing the
        // encoding.
        EXPECT_EQ(PD::SavedConfig(), text);
    }
}

TEST_F(GateTest, ASlowServiceLetsStartUpGoOnAndItsAnswerWaitsForTheNextStart) {
    PD::SetSavedConfig(Document(20, 150));  // the cached record sets the UI time-out
    std::atomic<bool> release{false};
    Reply slow = Reply::Text(Document(90));
    // Far longer than the 150 ms time-out, so the time-out surely wins. ReleaseAll later delivers
    // the reply without the wait.
    slow.delay = 30s;
    Answer([slow](const LoopbackServer::Seen&) { return slow; });
    Launch(Settings());
    EXPECT_EQ(ZantryOrvelManager::CurrentTimeoutInMilliseconds(), 150);
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(coinsSeenByContinuation.load(), 20);
    EXPECT_EQ(LogCount("ZantryOrvel TimeOut - Cancelling ZO init after 150ms timeout"), 1u);
    {
        std::lock_guard lock(reports->mutex);
        // Start-up went on with the cached configuration, and "true" marks that the time-out was
        // the cause.
        EXPECT_EQ(reports->applyConfig, std::vector<std::string>{"Cache/true"});
    }

    // The late answer arrives: stored for the next start, never made live.
    server.ReleaseAll();
    ASSERT_TRUE(env.PumpUntil([] { return PD::SavedConfig() == Document(90); }));
    // The text can reach the store before the outcome is recorded, so the message is waited for
    // separately. The result is left unchecked because the comparison below shows the actual
    // message on failure.
    env.PumpUntil([this] {
        return LastInitMessage() == "Init succeeded - Save config for the next session.";
    });
    EXPECT_EQ(LastInitMessage(), "Init succeeded - Save config for the next session.");
    EXPECT_EQ(LiveCoins(), 20);
    EXPECT_EQ(continued.load(), 1);
    {
        std::lock_guard lock(reports->mutex);
        // The late answer adds no second apply report, since nothing new went live.
        EXPECT_EQ(reports->applyConfig.size(), 1u);
        // The A/B assignment of the stored answer is reported even though the live record still
        // holds 20.
        EXPECT_EQ(reports->abAssignments, std::vector<std::string>{"cfg90"});
    }

    // The service now fails, so the 90 seen below can only come from what the previous start
    // stored.
    Answer([](const LoopbackServer::Seen&) { return Reply::Text("", 503); });
    Launch(Settings());
    EXPECT_EQ(LiveCoins(), 90);
    // Let this start's fetch (retries included) end before the fixture goes away.
    ASSERT_TRUE(env.PumpUntil([this] { return !LastInitMessage().empty(); }));
    EXPECT_EQ(LiveCoins(), 90);
}

TEST_F(GateTest, ARefusedConnectionDoesNotHoldStartUpForTheTimeout) {
    // The cached time-out is 10 seconds, so a continuation released by the refused connection can
    // be told from one released by the timer.
    PD::SetSavedConfig(Document(20, 10000));
    RemoteConfigSettings settings = Settings();
    settings.serviceAddresses.byServer[0] = "http://127.0.0.1:1";
    Launch(settings);
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(coinsSeenByContinuation.load(), 20);
    auto applier = ZantryOrvelManager::Applier();
    ASSERT_TRUE(applier->LastInitInfo());
    EXPECT_FALSE(applier->LastInitInfo()->infos.HasTimeout);
    // No HTTP answer was received; 408 is the code recorded for a connection that failed.
    EXPECT_EQ(applier->LastInitInfo()->infos.HttpResponseCode, 408);
    EXPECT_EQ(LastInitMessage(), "Init failed with error: No/Poor internet connection.");
    // A failed fetch leaves the cache as it was, ready for the next start.
    EXPECT_EQ(PD::SavedConfig(), Document(20, 10000));
    std::lock_guard lock(reports->mutex);
    EXPECT_EQ(reports->applyConfig, std::vector<std::string>{"Cache/false"});
    EXPECT_EQ(reports->statusMessages,
              std::vector<std::string>{"Init failed with error: No/Poor internet connection."});
}

TEST_F(GateTest, WithoutAnAddressTheFetchFailsAtOnceAndTheCacheServes) {
    PD::SetSavedConfig(Document(20, 10000));
    RemoteConfigSettings settings;  // no address set by the deployment
    Launch(settings);
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(coinsSeenByContinuation.load(), 20);
    // A missing address is recorded with the same code as a refused connection, though no request
    // can be sent.
    EXPECT_EQ(ZantryOrvelManager::Applier()->LastInitInfo()->infos.HttpResponseCode, 408);
    EXPECT_EQ(LogCount("No configuration service address: the setting "
                       "zantryOrvelServiceAddress is empty"),
              1u);
}

TEST_F(GateTest, MalformedAnswersAreRejectedAndReplaceNothing) {
    struct Case {
        const char* name;
        std::string body;
        const char* logged;
    };
    // The third body is valid JSON with a readable RcGateConfig of 5 coins. It is still refused as
    // a whole, because an unreadable A/B record rejects the entire answer.
    const std::vector<Case> cases = {
        {"not json", "<html>oops</html>", "ParseInBackground \xE2\x80\x94 deserialization failed."},
        {"a root that is no object", "[1, 2]",
         "ParseInBackground \xE2\x80\x94 deserialization failed."},
        {"an unreadable A/B record", R"({"Zantry_Config": [1], "RcGateConfig": [{"coins": 5}]})",
         "Rejecting configuration payload: key \"Zantry_Config\" could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PD::SetSavedConfig(Document(20));
        PD::SetSavedEtag("\"old\"");
        const std::string body = c.body;
        Answer([body](const LoopbackServer::Seen&) {
            // The tag of a refused answer must not be stored. Otherwise the next request would
            // name a document the client does not hold, and a 304 would confirm the wrong text.
            return Reply::Text(body).Header("ETag", "\"bad\"");
        });
        // Cleared in each round, so the counts of exactly one below belong to this case alone.
        env.sdk.engineLog->Clear();
        Launch(Settings());
        ASSERT_TRUE(WaitForContinuation());
        EXPECT_EQ(coinsSeenByContinuation.load(), 20);
        EXPECT_EQ(LiveCoins(), 20);
        EXPECT_EQ(LogCount(c.logged), 1u);
        EXPECT_EQ(LogCount("Configuration payload rejected (the configuration payload could not be "
                           "parsed) \xE2\x80\x94 continuing so the init callback still fires."),
                  1u);
        // Text and tag are checked together because they describe one document and must stay a
        // pair.
        EXPECT_EQ(PD::SavedConfig(), Document(20));
        EXPECT_EQ(PD::SavedEtag(), "\"old\"");
        std::lock_guard lock(reports->mutex);
        EXPECT_EQ(
            reports->statusMessages,
            std::vector<std::string>{"Init failed: the configuration payload could not be parsed"});
    }

    // A class given no array: that entry is skipped, the rest of the answer is used.
    Answer([](const LoopbackServer::Seen&) {
        return Reply::Text(std::string(R"({"RcGateConfig": {"coins": 5}, ")") + kRecordKey +
                           R"(": [{"initTimeoutInMillisecondsWithCache": 700}]})");
    });
    Launch(Settings());
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(LogCount("Skipping configuration key \"RcGateConfig\": value is Object, expected an "
                       "array"),
              1u);
    // The accepted answer replaced the cached 20, and its skipped entry leaves no record at all,
    // not a defaulted one.
    EXPECT_EQ(LiveCoins(), -1);
    EXPECT_EQ(ZantryOrvelManager::GetItem<RemoteConfig::RemoteConfigConfiguration>()
                  ->initTimeoutInMillisecondsWithCache,
              700);
}

TEST_F(GateTest, TheUiTimeoutIsChosenFromTheCacheOrTheSettings) {
    struct Case {
        const char* name;
        std::optional<int> cachedRecordTimeout;  // none: no cache
        // -1 stands for no override and deletes the preference; 0 or more is written to it.
        int localTimeout;
        std::optional<int> settingsTimeout;  // none: no settings asset
        int expected;
        bool warned;
    };
    // With a cache the settings' 9000 is ignored: the record's 2500 counts, the override 40 beats
    // it, and -5 becomes 0. Without a cache 0 and 10000 are accepted as the ends of the range,
    // while 10001 and -1 are replaced by 3000 with a warning and not clamped to the nearer end.
    const std::vector<Case> cases = {
        {"cache: the record", 2500, -1, 9000, 2500, false},
        {"cache: the debugger override", 2500, 40, 9000, 40, false},
        {"cache: a negative record", -5, -1, 9000, 0, false},
        {"no cache: the settings", std::nullopt, -1, 10000, 10000, false},
        {"no cache: zero", std::nullopt, -1, 0, 0, false},
        {"no cache: above the cap", std::nullopt, -1, 10001, 3000, true},
        {"no cache: negative", std::nullopt, -1, -1, 3000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.store->Remove(PD::ConfigKey);
        // Only the time-out matters here; the 1 is just a coin value to complete the document.
        if (c.cachedRecordTimeout) PD::SetSavedConfig(Document(1, *c.cachedRecordTimeout));
        if (c.localTimeout >= 0)
            ::Engine::PlayerPrefs::SetInt("localTimeout", c.localTimeout);
        else
            ::Engine::PlayerPrefs::DeleteKey("localTimeout");
        env.sdk.engineLog->Clear();
        RemoteConfigSettings settings;  // no address: the fetch ends at once
        settings.zantryOrvelInitTimeoutInMillisecondsWithoutCache = c.settingsTimeout.value_or(0);
        env.NewProcess();
        ZantryOrvelManager::SetSettings(settings);
        // The time-out is chosen before Initialize returns, so it can be checked without pumping.
        ZantryOrvelManager::Initialize([] {});
        EXPECT_EQ(ZantryOrvelManager::CurrentTimeoutInMilliseconds(), c.expected);
        EXPECT_EQ(LogCount("is outside 0-10000ms, using 3000ms"), c.warned ? 1u : 0u);
        // Lets this round's start-up finish before the next round begins a new process.
        env.PumpUntil([] { return ZantryOrvelManager::IsInitialized(); });
    }
    ::Engine::PlayerPrefs::DeleteKey("localTimeout");
    // No settings asset at all: 3000.
    env.store->Remove(PD::ConfigKey);
    // SetSettings is not called after this, so Initialize finds neither a cache nor settings.
    env.NewProcess();
    env.sdk.engineLog->Clear();
    ZantryOrvelManager::Initialize([] {});
    EXPECT_EQ(ZantryOrvelManager::CurrentTimeoutInMilliseconds(), 3000);
    EXPECT_EQ(
        LogCount("Has cache: False, Seeded from prebuilt: False, Init with current timeout -> "
                 "3000ms"),
        1u);
    env.PumpUntil([] { return ZantryOrvelManager::IsInitialized(); });
}

TEST_F(GateTest, TheContinuationRunsOnceAndLaterInitializeCallsFollowIt) {
    Reply slow = Reply::Text(Document(30));
    // Long enough for the next Initialize call to arrive while the fetch is still running.
    slow.delay = 300ms;
    Answer([slow](const LoopbackServer::Seen&) { return slow; });
    Launch(Settings());
    int second = 0;
    ZantryOrvelManager::Initialize([&] { ++second; });  // while fetching: ignored
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(second, 0);
    ZantryOrvelManager::Initialize([&] { ++second; });  // after release: at once
    EXPECT_EQ(second, 1);
    // The condition is never met, so this pumps for the full 200 ms and gives a wrong second call
    // of the continuation time to show up.
    env.PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(continued.load(), 1);
}

TEST_F(GateTest, ABuildTimeStartWithoutAFreshAnswerIsReported) {
    env.WriteResource("ZantryOrvel/config", Document(40));
    env.WriteResource("ZantryOrvel/config_meta",
                      R"({"FetchedAtUtc": "2020-01-01T00:00:00.0000000Z", "Server": "tech"})");
    Answer([](const LoopbackServer::Seen&) { return Reply::Text("", 500); });
    // The built-in document itself carries 3000, so 5000 proves that a seeded configuration does
    // not count as a cache when the time-out is chosen.
    Launch(Settings(5000));
    EXPECT_TRUE(ZantryOrvelManager::PrebuiltConfigUsedThisSession());
    EXPECT_EQ(ZantryOrvelManager::CurrentTimeoutInMilliseconds(), 5000);  // seeded: the settings'
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(coinsSeenByContinuation.load(), 40);
    std::lock_guard lock(reports->mutex);
    ASSERT_EQ(reports->customEvents.size(), 1u);
    // A match at position 0 means the event starts with this name; the age after it changes from
    // day to day.
    EXPECT_EQ(reports->customEvents[0].rfind("use_cache_from_prebuilt_config/", 0), 0u);
    // The name with its slash is 31 characters, so the rest is the age alone. If the age were
    // missing, "none" would make std::stoi throw.
    EXPECT_GT(std::stoi(reports->customEvents[0].substr(31)), 365);
}

TEST_F(GateTest, TheFacadeReadsTheLiveRecordAndWarnsOnceAboutAnEarlyRead) {
    PD::SetSavedConfig(Document(20));
    Reply slow = Reply::Text(Document(60));
    slow.delay = 200ms;
    Answer([slow](const LoopbackServer::Seen&) { return slow; });
    Launch(Settings());
    // Before init: last session's record, and one report of the early read.
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<RcGateConfig>().coins, 20);
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<RcGateConfig>().coins, 20);
    EXPECT_EQ(LogCount("[ZantryOrvelStudioReader] ZantryMoxel.GetItemOrDefault<RcGateConfig> was "
                       "called before ZantryOrvel finished initializing"),
              1u);
    ZantryMoxel::GetItemOrDefault<RemoteConfig::RemoteConfigConfiguration>();  // SDK's own: silent
    // Still 1, so the read of the SDK's own record added no report of its own.
    EXPECT_EQ(LogCount("was called before ZantryOrvel finished initializing"), 1u);
    ASSERT_TRUE(WaitForContinuation());
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<RcGateConfig>().coins, 60);
    // The answer gives only coins, so the facade returns the field's default here.
    EXPECT_EQ(ZantryMoxel::GetItemOrDefault<RcGateConfig>().banner, "none");
}

// With a fresh answer live, every configuration read of the facade answers from it; an
// early read before that is reported under the name of the operation the game called, and
// the deliberate early reader stays silent.
TEST_F(GateTest, TheFacadesConfigurationReadsAnswerFromTheLiveAnswer) {
    // The cached 20 serves the early reads, and the answer's 7 and 8 tell the reads made after it.
    PD::SetSavedConfig(Document(20));
    Reply slow = Reply::Text(
        R"({"Zantry_Config": {"cid": "cfg7", "abi": "ab1,ab2", "coi": "co1,co2",)"
        R"( "con": "bigger_pins,night"}, "RcGateConfig": [{"coins": 7}, {"coins": 8}]})");
    slow.delay = 200ms;
    Answer([slow](const LoopbackServer::Seen&) { return slow; });
    Launch(Settings());
    EXPECT_FALSE(ZantryMoxel::IsZantryOrvelReady());
    // The deliberate early reader gets the same cached record as the ordinary call below, but
    // without a report.
    EXPECT_EQ(ZantryMoxel::EarlyZantryOrvel.GetItem<RcGateConfig>()->coins, 20);
    EXPECT_EQ(LogCount("was called before ZantryOrvel finished initializing"), 0u);
    EXPECT_EQ(ZantryMoxel::GetItem<RcGateConfig>()->coins, 20);
    EXPECT_EQ(LogCount("[ZantryOrvelStudioReader] ZantryMoxel.GetItem<RcGateConfig> was called "
                       "before ZantryOrvel finished initializing"),
              1u);

    ASSERT_TRUE(WaitForContinuation());
    EXPECT_TRUE(ZantryMoxel::IsZantryOrvelReady());
    // The single name is the first of the comma-separated list "bigger_pins,night".
    EXPECT_EQ(ZantryMoxel::GetPlayerCohortName(), "bigger_pins");
    EXPECT_EQ(ZantryMoxel::GetPlayerCohorts(), (std::vector<std::string>{"co1", "co2"}));
    EXPECT_EQ(ZantryMoxel::GetPlayerCohortNames(),
              (std::vector<std::string>{"bigger_pins", "night"}));
    const auto items = ZantryMoxel::GetItems<RcGateConfig>();
    ASSERT_EQ(items.size(), 2u);
    // Order follows the answer's array, so index 1 is the record with 8 coins.
    EXPECT_EQ(items[1]->coins, 8);
    EXPECT_EQ(ZantryMoxel::GetItemsOrDefaults<RcGateConfig>().size(), 2u);
    // Copies: changing one changes nothing live.
    items[0]->coins = 99;
    EXPECT_EQ(ZantryMoxel::GetItems<RcGateConfig>()[0]->coins, 7);
    // A type the answer does not hold: its default, one new record.
    const auto defaults =
        ZantryMoxel::GetItemsOrDefaults<RemoteConfig::RemoteConfigConfiguration>();
    EXPECT_EQ(defaults.size(), 1u);
}

TEST_F(GateTest, RemoteConfigurationSwitchedOffContinuesAtOnce) {
    RemoteConfigSettings settings = Settings();
    settings.useRemoteConfig = false;
    Launch(settings);
    // Checked without pumping, so the continuation has to run inside Run itself.
    EXPECT_EQ(continued.load(), 1);
    // The gate goes past the manager here, so start-up continues although the manager never
    // becomes initialized.
    EXPECT_FALSE(ZantryOrvelManager::IsInitialized());
    Launch(std::nullopt);
    // Launch sets the counter back to 0, so this 1 is a new call, made for a start with no
    // settings at all.
    EXPECT_EQ(continued.load(), 1);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
