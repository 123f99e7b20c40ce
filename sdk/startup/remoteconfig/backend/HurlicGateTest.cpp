// The start-up against a TLS backend on 127.0.0.1 that the client verifies, with the direct
// service as fallback.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "engine/storage/RegisterType.h"
#include "sdk/startup/remoteconfig/backend/HurlicTestFixture.h"
#include "sdk/startup/remoteconfig/params/PlayerProfileCache.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"

// The record that the tests read back to see which configuration is live. Each document carries
// its own number of coins, so the value tells the cached, direct and backend answers apart.
struct HurlicTestConfig {
    int coins = 0;
};
ENGINE_RECORD(HurlicTestConfig, coins)

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using PD = ZantryOrvelPersistentData;
using Testing::kServerKey;

// Returns -1 when there is no record. The field's own default is 0, so a missing record cannot be
// mistaken for one without coins.
int LiveCoins() {
    auto record = ZantryOrvelManager::GetItem<HurlicTestConfig>();
    return record ? record->coins : -1;
}

// Builds a successful backend answer with the given coins and a sync section. syncResult is pasted
// in as raw JSON, so "2" becomes the number 2, and it must be valid JSON or the parse throws.
std::string Served(int coins, const std::string& syncResult = "1") {
    nlohmann::json answer = {{"status", "REMOTE_CONFIG_GET_STATUS_OK"},
                             {"remote_config_json", Testing::SwitchOnDocument(coins)},
                             {"user_id", "acct-7"},
                             {"zo_url", "https://zo.test/x"}};
    answer["zo_params_sync_data"] = nlohmann::json::parse(
        R"({"latest_seed_id": "seed-77", "latest_zo_params": {"games_count": 41}, "sync_result": )" +
        syncResult + "}");
    return answer.dump();
}

// Runs whole starts against two loopback servers, the TLS backend and the direct service, and
// checks which one was asked and which configuration ended up live. A test queues its answers with
// BackendAnswers before it launches; the handler then hands them out one by one. The inherited
// mutex guards the queue as well as the recorded status reports.
class HurlicGateTest : public ::testing::Test, public Testing::HurlicLaunchFixture {
protected:
    HurlicGateTest() {
        ::Engine::RegisterType<HurlicTestConfig>();
        // The lock is taken here because next() reads and changes the queue without taking it.
        // With no answers queued the backend replies 500.
        backend.On(HurlicConfigEndpoint::RequestPath, [this](const LoopbackServer::Seen& seen) {
            std::lock_guard lock(mutex);
            return backendAnswers.empty() ? Reply::Text("", 500) : next(seen);
        });
        ::Engine::Http::ClientOptions options;
        // The backend's certificate is self-signed, so a client has to be given it as a trusted
        // root to connect at all.
        options.extraTrustedRootPem = certificate.certificatePem;
        trusting = std::make_shared<::Engine::Http::Client>(options);
    }
    ~HurlicGateTest() override {
        // Runs in the destructor's body, so while the members that the handler uses still exist.
        backend.ReleaseAll();
        // No test left the server key in a captured log line.
        EXPECT_EQ(env.sdk.engineLog->Count(kServerKey), 0u);
    }
    // The caller must hold the mutex and have checked that the queue is not empty. The last answer
    // is kept and repeated: with a 503 and a served answer queued, the first request gets the 503
    // and every later one the served answer.
    Reply next(const LoopbackServer::Seen&) {
        Reply reply = backendAnswers.front();
        if (backendAnswers.size() > 1) backendAnswers.erase(backendAnswers.begin());
        return reply;
    }
    void BackendAnswers(std::vector<Reply> replies) {
        std::lock_guard lock(mutex);
        backendAnswers = std::move(replies);
    }
    // A launch whose load-time hook hands over the backend's connection.
    void LaunchWithBackend(const std::shared_ptr<::Engine::Http::Client>& client) {
        Launch(client,
               [this] { HurlicConnectionSource::SetGameSupplied(backend.Url(""), kServerKey); });
    }
    size_t BackendPosts() const { return backend.RequestCount(); }
    // Configuration requests of the direct service (its warm-up aside).
    size_t DirectFetches() const {
        size_t n = 0;
        for (const auto& seen : direct.Requests()) n += seen.path == "/api/settings" ? 1 : 0;
        return n;
    }

    // Must stay above the backend, which is built from it: members are initialised in the order
    // they are declared.
    LoopbackServer::TlsCertificate certificate = LoopbackServer::TlsCertificate::SelfSigned();
    LoopbackServer backend{certificate};
    std::shared_ptr<::Engine::Http::Client> trusting;
    std::vector<Reply> backendAnswers;
};

TEST_F(HurlicGateTest, AServedConfigurationIsAppliedAtStartUpWithItsSync) {
    // The cached document both switches Hurlic on for this start and holds 1 coin, so the 5 read
    // later must come from the backend.
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    PD::SetSavedEtag("\"direct-tag\"");
    BackendAnswers({Reply::Text(Served(5, "2"))});
    LaunchWithBackend(trusting);
    EXPECT_EQ(ZantryOrvelManager::LastTransportDecision(), HurlicTransportDecision::Selected);
    // The sync counts as in flight from the launch until the start ends.
    EXPECT_TRUE(ZantryOrvelManager::IsInitHurlicSyncInFlight());
    ASSERT_TRUE(WaitForStart());
    EXPECT_FALSE(ZantryOrvelManager::IsInitHurlicSyncInFlight());
    EXPECT_EQ(LiveCoins(), 5);
    EXPECT_EQ(PD::SavedConfig(), Testing::SwitchOnDocument(5));
    // The served answer's empty tag replaced the direct service's.
    EXPECT_EQ(PD::SavedEtag(), "");

    // The sync reached the player's profile.
    EXPECT_EQ(ZantryOrvelParamStore::SessionAccountId(), "acct-7");
    EXPECT_EQ(PD::SeedId(), "seed-77");
    EXPECT_EQ(PlayerProfileCache::Internal::Document().Identity, "acct-7");
    EXPECT_EQ(StatusText("hurlic_decision"), "selected");
    EXPECT_EQ(StatusText("hurlic_result"), "served");
    // The answer carried sync result 2, reported as "restored"; the default of 1 is reported as
    // "synced" in the retry test.
    EXPECT_EQ(StatusText("hurlic_sync"), "restored");
    EXPECT_EQ(StatusText("hurlic_legacy_id"), "none");

    const auto seen = backend.Requests();
    // Asserted, since the lines below index the first request.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].Header("Authorization"),
              HurlicConfigEndpoint::BuildAuthorizationHeader(kServerKey));
    const auto body = nlohmann::json::parse(seen[0].body);
    EXPECT_EQ(body["device_id"], Testing::kStickyId);
    // The test stored no seed id, so the one in the request was created for it. The answer's
    // "seed-77" has taken its place in the store by now.
    EXPECT_FALSE(body["seed_id"].get<std::string>().empty());
    EXPECT_EQ(body["zo_params"]["platform"], "android");
    EXPECT_EQ(body["zo_params"]["session_id"], "session-1");
    EXPECT_EQ(DirectFetches(), 0u);
}

TEST_F(HurlicGateTest, A503IsRetriedAndTheRetryIsServed) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    // One answer per attempt: the 503 for the first, 6 coins for the second.
    BackendAnswers({Reply::Text("busy", 503), Reply::Text(Served(6))});
    LaunchWithBackend(trusting);
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(LiveCoins(), 6);
    EXPECT_EQ(BackendPosts(), 2u);
    EXPECT_EQ(StatusText("hurlic_result"), "served");
    EXPECT_EQ(StatusText("hurlic_sync"), "synced");
    // The status list is shared with the code that records reports, so it is read under the lock.
    std::lock_guard lock(mutex);
    ASSERT_FALSE(statusData.empty());
    // Counts both requests, the 503 and the one that was served.
    EXPECT_EQ(std::get<int32_t>(*statusData.back().Find("hurlic_attempts")), 2);
    EXPECT_FALSE(statusData.back().Contains("hurlic_duration_ms"));
}

TEST_F(HurlicGateTest, AForgetBetweenBuildAndSendSendsNothingAndStartsOnDefaults) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    // The first attempt fails slowly; the player signs out meanwhile; the retry is skipped.
    Reply slow = Reply::Text("busy", 503);
    // The delay leaves time to sign out after the first request has arrived and before its 503
    // gets back.
    slow.delay = std::chrono::milliseconds(200);
    BackendAnswers({slow, Reply::Text(Served(7))});
    LaunchWithBackend(trusting);
    // Waiting for the request to arrive places the sign-out between the two attempts. Signing out
    // earlier could stop the first one instead.
    ASSERT_TRUE(env.PumpUntil([this] { return BackendPosts() == 1; }));
    HurlicSignOut::Notify();
    ASSERT_TRUE(WaitForStart());
    // The second queued answer, with 7 coins, is there to be served if the retry did go out.
    EXPECT_EQ(BackendPosts(), 1u);
    EXPECT_EQ(StatusText("hurlic_result"), "skipped_after_forget");
    {
        std::lock_guard lock(mutex);
        ASSERT_FALSE(statusMessages.empty());
        EXPECT_EQ(statusMessages.back(),
                  "Init's response discarded: the player's account changed while it was in "
                  "flight.");
    }
    EXPECT_EQ(LiveCoins(), -1);  // defaults: no build-time document here
    EXPECT_FALSE(PD::SavedConfig());
}

TEST_F(HurlicGateTest, AnUntrustedCertificateGetsNoResponseAndTheDirectServiceServes) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    DirectAnswers(Reply::Text(Testing::SwitchOnDocument(8)));
    BackendAnswers({Reply::Text(Served(9))});
    ::Engine::Http::ClientOptions options;
    // This is a newly made certificate and not the backend's, so the client has an extra root but
    // still cannot verify the server.
    options.extraTrustedRootPem = LoopbackServer::TlsCertificate::SelfSigned().certificatePem;
    LaunchWithBackend(std::make_shared<::Engine::Http::Client>(options));
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(LiveCoins(), 8);
    // The TLS handshake fails before any HTTP request is sent, so the backend counts none. The 8
    // coins come from the direct service, not the cached 1 or the backend's 9.
    EXPECT_EQ(BackendPosts(), 0u);
    EXPECT_TRUE(ZantryOrvelManager::LastTransportFellBackToDirect());
    EXPECT_EQ(StatusText("hurlic_result"), "no_response");
    std::lock_guard lock(mutex);
    EXPECT_EQ(std::get<bool>(*statusData.back().Find("hurlic_fallback_used")), true);
}

TEST_F(HurlicGateTest, ASignOutHoldSurvivesARestartUntilTheNextSignIn) {
    // The switch comes from the build-time document here. A sign-out erases the saved
    // configuration, and without this one Hurlic would not be enabled on the next start, so the
    // hold would not be what decides.
    env.WriteResource("ZantryOrvel/config", Testing::SwitchOnDocument(3));
    BackendAnswers({Reply::Text(Served(5))});
    LaunchWithBackend(trusting);
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(BackendPosts(), 1u);
    HurlicSignOut::Notify();
    env.world.Step(2);
    // Both are recorded once the frames have passed: "promote" from the sign-out itself, "account"
    // from the refresh it scheduled.
    EXPECT_EQ(refresh.Take(), (std::vector<std::string>{"promote", "account"}));

    // The next start goes direct because of the hold.
    LaunchWithBackend(trusting);
    EXPECT_EQ(ZantryOrvelManager::LastTransportDecision(),
              HurlicTransportDecision::AwaitingCredentialAfterSignOut);
    ASSERT_TRUE(WaitForStart());
    // Still the single request of the first launch, while the direct service has now had its
    // first.
    EXPECT_EQ(BackendPosts(), 1u);
    EXPECT_EQ(DirectFetches(), 1u);
    EXPECT_EQ(StatusText("hurlic_decision"), "awaiting_credential_after_sign_out");
    EXPECT_EQ(env.sdk.engineLog->Count("Hurlic is held back on this device"), 1u);

    HurlicSignIn::Notify(std::nullopt);
    EXPECT_FALSE(PD::AwaitingCredentialAfterSignOut());
    // The start has already ended, so the sign-in refreshes at once and no frame needs to be
    // stepped.
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"sign-in"});
    LaunchWithBackend(trusting);
    EXPECT_EQ(ZantryOrvelManager::LastTransportDecision(), HurlicTransportDecision::Selected);
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(BackendPosts(), 2u);
}

TEST_F(HurlicGateTest, AThrowingContinuationStillRunsTheRefreshOwedSinceBeforeTheStart) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    Reply slow = Reply::Text(Served(5));
    // Keeps the start open while the sign-out below is made.
    slow.delay = std::chrono::milliseconds(200);
    BackendAnswers({slow});
    // The launch is spelled out here because the test needs a continuation of its own that throws.
    // The connection has to be supplied before Run, which builds the request.
    env.NewProcess();
    ZantryOrvelHost::SetRequestContext(std::make_shared<Testing::FixedRequestContext>());
    ZantryOrvelManager::Internal::UseHttpClient(trusting);
    RemoteConfigSettings settings;
    settings.serviceAddresses.byServer = {direct.Url("/"), "", ""};
    ZantryOrvelManager::SetSettings(settings);
    ZantryOrvelManager::SetPorts(ZantryOrvelIntegration::GatePorts());
    ZantryOrvelManager::ResetAndPrewarm();
    HurlicConnectionSource::SetGameSupplied(backend.Url(""), kServerKey);
    // Captured by reference and set from the continuation, so it must outlive it; the wait below
    // makes sure that the continuation has run first.
    std::atomic<bool> threw{false};
    RemoteConfigGate::Run(settings, [&threw] {
        // Set before the throw, as nothing after it would run.
        threw = true;
        throw std::runtime_error("host continuation failed");
    });
    HurlicSignOut::Notify();  // request built, start not ended: a refresh is owed
    // Discards the "promote" that the sign-out recorded at once, so that just the owed refresh can
    // show up later.
    refresh.Take();
    ASSERT_TRUE(env.PumpUntil([&threw] { return threw.load(); }, std::chrono::seconds(20)));
    env.world.Step(1);
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"account"});
    EXPECT_FALSE(AccountRefresh::IsRefreshOwed());
}

// Stands in for a host whose player has asked for deletion. It gives the same answer on every
// start, so what stops a second deletion must be the record that the first was honoured.
class AskedToBeForgotten final : public IZantryOrvelPlayerAccount {
public:
    void SetGamingId(const std::string&) override {}
    void ClearGamingId() override {}
    bool UserRequestedToBeForgotten() override { return true; }
};

TEST_F(HurlicGateTest, ADataDeletionMidSessionStartsOnTheDefaultsAndRefreshes) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    Launch();
    ASSERT_TRUE(WaitForStart());
    // The saved document has 1 coin, so 2 shows that a fetched configuration is live before the
    // deletion.
    ASSERT_EQ(LiveCoins(), 2);
    refresh.Take();

    // Reported from another thread, as a privacy answer may be: it takes effect on the main
    // thread.
    std::thread([] { ZantryOrvelParamStore::ForgetPlayer(); }).join();
    // The first frame carries the deletion over to the main thread, where it erases and promotes;
    // the refresh it schedules runs on the second frame.
    env.world.Step(1);
    EXPECT_EQ(LiveCoins(), -1) << "the deleted player's configuration no longer applies";
    EXPECT_FALSE(PD::SavedConfig());
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"promote"});
    env.world.Step(1);
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"account"});
    EXPECT_EQ(LiveCoins(), -1) << "until the refresh answers";
}

TEST_F(HurlicGateTest, ADeletionHonouredAtStartFetchesOnTheDefaultsOnce) {
    PD::SetSavedConfig(Testing::SwitchOnDocument(1));
    Reply slow = Reply::Text(Testing::SwitchOnDocument(2));
    // The 300 ms leave a window in which to read the values before the answer arrives.
    slow.delay = std::chrono::milliseconds(300);
    DirectAnswers(slow);
    const auto asked = [] {
        ZantryOrvelHost::SetPlayerAccount(std::make_shared<AskedToBeForgotten>());
    };
    ZantryOrvelParamStore::Internal::Reset();
    Launch(nullptr, asked);
    // The request is out; until it answers the reads give the defaults, not the cache.
    EXPECT_EQ(LiveCoins(), -1);
    EXPECT_FALSE(PD::SavedConfig());
    EXPECT_TRUE(PD::ErasureHonoured());
    // A deletion honoured at the start is recorded as "no-promote", unlike the "promote" of one
    // made mid-session. No "account" refresh follows, because the start's own request is built
    // after the deletion.
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"no-promote"});
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(LiveCoins(), 2) << "the answer to a request built after the deletion applies";
    EXPECT_EQ(PD::SavedConfig(), Testing::SwitchOnDocument(2));

    // The next start has honoured it already: the cache stays.
    ZantryOrvelParamStore::Internal::Reset();
    Launch(nullptr, asked);
    // Read before waiting for the slow answer, so the 2 coins come from the cache that the first
    // start saved. A repeated deletion would give -1 here.
    EXPECT_EQ(LiveCoins(), 2);
    EXPECT_TRUE(refresh.Take().empty());
    ASSERT_TRUE(WaitForStart());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
