// The backend sign-in state: the connection, the previous device id, sign-in and sign-out,
// and the refreshes they owe or schedule.

#include <gtest/gtest.h>

#include <thread>

#include "engine/storage/RegisterType.h"
#include "sdk/startup/remoteconfig/backend/HurlicTestFixture.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using PD = ZantryOrvelPersistentData;
using Testing::kServerKey;
using Testing::kStickyId;
using State = HurlicLegacyIdState;

// Drives the account calls against a store held in memory and compares what they leave behind: the
// hold after a sign-out, the stored previous device id, and the names of the refreshes that ran.
// FreshInstall must come first in a test, since it swaps in the empty store that the rest works
// on. StartClient then takes the client through a whole start, for tests that need calls made
// after the start-up request has ended.
class HurlicAccountTest : public ::testing::Test, public Testing::HurlicLaunchFixture {
protected:
    // A new install: nothing stored, nothing started.
    void FreshInstall() {
        // The empty store goes in before the new process begins, so nothing from an earlier case
        // is there to be read.
        env.store = std::make_shared<InMemoryPersistentStore>();
        env.NewProcess();
        ZantryOrvelHost::SetRequestContext(std::make_shared<Testing::FixedRequestContext>());
        // Take hands back the recorded refreshes and empties the record, so a bare call like this
        // one discards what came before.
        refresh.Take();
    }
    // The ASSERT leaves this helper and not the calling test, which runs on after a failed start
    // with the failure recorded. Refreshes that belong to the start are discarded, so a case sees
    // just those its own calls cause.
    void StartClient() {
        Launch();
        ASSERT_TRUE(WaitForStart());
        refresh.Take();
    }
    // Asks for the id that a request would carry, with kStickyId as the device's own id, and
    // returns the state that goes with it. That is why a supplied id equal to kStickyId comes out
    // as DroppedOwnId although it is stored.
    static State LegacyStateOfNextRequest() {
        return PreviousDeviceIdSource::StateFor(
            PreviousDeviceIdSource::ForRequest(std::string(kStickyId)));
    }
};

// Each case runs on its own fresh install, so the rows are independent and may be reordered. A row
// fails under its own name, and the expectations do not stop the loop, so one run shows every row
// that is off.
TEST_F(HurlicAccountTest, CallsChangeTheHoldTheStoredIdAndTheRefreshes) {
    // One row of the table. holdBefore and started set the scene, calls is the action, and the
    // remaining fields are the full expected state: an empty stored means no id is held, and an
    // empty refreshes means none may run.
    struct Case {
        std::string name;
        bool holdBefore;
        bool started;
        std::function<void()> calls;
        bool holdAfter;
        std::optional<std::string> stored;
        std::vector<std::string> refreshes;  // after one frame
        State legacy;
    };
    // Declared ahead of the table because some rows capture it by reference and run later in the
    // loop. Its 16 bytes lie within the 10 to 128 that count as usable.
    const std::string usable = "prev-device-0001";
    const std::vector<Case> cases = {
        {"sign-in without an id ends the hold and refreshes",
         true,
         true,
         [] { HurlicSignIn::Notify(std::nullopt); },
         false,
         std::nullopt,
         {"sign-in"},
         State::None},
        {"sign-in before the start-up request just ends the hold",
         true,
         false,
         [] { HurlicSignIn::Notify(std::nullopt); },
         false,
         std::nullopt,
         {},
         State::None},
        {"a blank id changes nothing",
         true,
         true,
         [] { HurlicSignIn::Notify("   "); },
         true,
         std::nullopt,
         {},
         State::None},
        {"an id while the hold is off is stored, no refresh",
         false,
         true,
         [&] { HurlicSignIn::Notify(" " + usable + " "); },
         false,
         usable,
         {},
         State::Sent},
        {"an id while the hold is on is stored and refreshes",
         true,
         true,
         [&] { HurlicSignIn::Notify(usable); },
         false,
         usable,
         {"sign-in"},
         State::Sent},
        {"all zeros with hyphens is refused",
         false,
         false,
         [] { PreviousDeviceIdSource::SetGameSupplied("00000000-0000-0000-0000-000000000000"); },
         false,
         std::nullopt,
         {},
         State::RefusedZeroed},
        {"a zeroed id keeps the one held",
         false,
         false,
         [&] {
             // A good id goes in first so that there is something to lose. The ten zeros are long
             // enough to pass the length check, so it is the zero check that keeps them from
             // replacing it.
             PreviousDeviceIdSource::SetGameSupplied(usable);
             HurlicSignIn::Notify("0000000000");
         },
         false,
         usable,
         {},
         State::Sent},
        {"hyphens only are not zeroed (stored, unusable)",
         false,
         false,
         [] { PreviousDeviceIdSource::SetGameSupplied("----------"); },
         false,
         "----------",
         {},
         State::Sent},
        {"nine bytes with nothing stored are sent unusable",
         false,
         false,
         [] { PreviousDeviceIdSource::SetGameSupplied("123456789"); },
         false,
         "123456789",
         {},
         State::SentUnusable},
        {"nine bytes with a usable id stored are refused",
         false,
         false,
         [&] {
             // Nine bytes is one short of the minimum. The row above shows that such an id is
             // taken when nothing is stored; here it must not displace a usable one.
             PreviousDeviceIdSource::SetGameSupplied(usable);
             PreviousDeviceIdSource::SetGameSupplied("123456789");
         },
         false,
         usable,
         {},
         State::Sent},
        {"our own sticky id is stored, never sent",
         false,
         false,
         [] { PreviousDeviceIdSource::SetGameSupplied(kStickyId); },
         false,
         kStickyId,
         {},
         State::DroppedOwnId},
        {"the setter ends the hold without a refresh",
         true,
         true,
         [&] { PreviousDeviceIdSource::SetGameSupplied(usable); },
         false,
         usable,
         {},
         State::Sent},
        {"the setter with no value leaves the hold",
         true,
         true,
         [] { PreviousDeviceIdSource::SetGameSupplied("  "); },
         true,
         std::nullopt,
         {},
         State::None},
        {"two sign-outs in a frame give one refresh",
         false,
         true,
         [] {
             // Each sign-out promotes at once, hence two "promote" entries, while the account
             // refresh is scheduled for later and the second call does not add another.
             HurlicSignOut::Notify();
             HurlicSignOut::Notify();
         },
         true,
         std::nullopt,
         {"promote", "promote", "account"},
         State::None},
        {"a sign-in in the sign-out's frame replaces its refresh",
         false,
         true,
         [] {
             // The row starts with the hold off, so it is this sign-out that turns it on. The
             // sign-in then finds a hold to end, which is what makes it refresh, and the scheduled
             // "account" entry drops out.
             HurlicSignOut::Notify();
             HurlicSignIn::Notify(std::nullopt);
         },
         false,
         std::nullopt,
         {"promote", "sign-in"},
         State::None},
        {"a sign-out forgets the stored id",
         false,
         true,
         [&] {
             // The id is stored first so that its absence afterwards shows the sign-out erased it.
             PreviousDeviceIdSource::SetGameSupplied(usable);
             HurlicSignOut::Notify();
         },
         true,
         std::nullopt,
         {"promote", "account"},
         State::None},
        {"a sign-out before the start-up request applies the defaults",
         false,
         false,
         [] { HurlicSignOut::Notify(); },
         true,
         std::nullopt,
         {"no-promote"},
         State::None},
    };
    for (const Case& c : cases) {
        FreshInstall();
        // A refused zeroed id shows in the legacy state even though nothing is stored, so emptying
        // the store is not enough: the source's own state must be cleared between rows too.
        PreviousDeviceIdSource::Internal::Reset();
        if (c.started) StartClient();
        // The hold is set after the start, so the start itself runs without it and the row's calls
        // are the first to meet it.
        if (c.holdBefore) PD::MarkAwaitingCredentialAfterSignOut();
        c.calls();
        // An account refresh follows its sign-out on a later frame, so frames have to pass before
        // the list is complete. The check that nothing is still scheduled guards against a refresh
        // that would come after the comparison.
        env.world.Step(1);
        env.world.Step(1);
        EXPECT_EQ(PD::AwaitingCredentialAfterSignOut(), c.holdAfter) << c.name;
        EXPECT_EQ(PD::PreviousDeviceId(), c.stored) << c.name;
        EXPECT_EQ(refresh.Take(), c.refreshes) << c.name;
        EXPECT_FALSE(AccountRefresh::IsRefreshScheduled()) << c.name;
        EXPECT_EQ(LegacyStateOfNextRequest(), c.legacy) << c.name;
    }
}

TEST_F(HurlicAccountTest, ChangesBeforeTheStartEndOweOneRefreshThatRunsWhenItEnds) {
    // The start-up request is built and in flight when the player signs out: the answer is
    // discarded and an account refresh runs once the start ends.
    FreshInstall();
    // The saved document switches Hurlic on. No connection is supplied for this first launch, so
    // the start fetches from the direct service.
    PD::SetSavedConfig(Testing::SwitchOnDocument());
    // The 300 ms delay keeps the start open long enough for the sign-out below to land while the
    // request is in flight.
    direct.On("/api/settings",
              ::Engine::Testing::LoopbackServer::Reply{.delay = std::chrono::milliseconds(300)});
    Launch();
    HurlicSignOut::Notify();
    EXPECT_TRUE(AccountRefresh::IsRefreshOwed());
    // The promotion does not wait for the start to end; the account refresh does, and is recorded
    // as owed until then.
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"promote"});
    ASSERT_TRUE(WaitForStart());
    EXPECT_FALSE(AccountRefresh::IsRefreshOwed());
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"account"});

    // Next launch: the hold sends the start-up fetch direct, and a sign-in during the start
    // owes its refresh until the start ends.
    PD::SetSavedConfig(Testing::SwitchOnDocument());
    // The sign-out above erased the saved configuration, which is why it had to be saved again. A
    // complete connection is supplied so that the hold is the reason for going direct, and not a
    // missing connection.
    Launch(nullptr,
           [] { HurlicConnectionSource::SetGameSupplied("https://backend.test", kServerKey); });
    EXPECT_EQ(ZantryOrvelManager::LastTransportDecision(),
              HurlicTransportDecision::AwaitingCredentialAfterSignOut);
    HurlicSignIn::Notify(std::nullopt);
    EXPECT_TRUE(HurlicSignIn::IsRefreshOwed());
    // The hold ends as soon as the sign-in is reported; just the refresh waits.
    EXPECT_FALSE(PD::AwaitingCredentialAfterSignOut());
    ASSERT_TRUE(WaitForStart());
    EXPECT_FALSE(HurlicSignIn::IsRefreshOwed());
    EXPECT_EQ(refresh.Take(), std::vector<std::string>{"sign-in"});
}

TEST_F(HurlicAccountTest, ForgettingRunsItsEntriesInOrderAndADeletionLeavesTheHold) {
    std::vector<std::string> names;
    for (const auto& entry : AccountState::Entries()) names.push_back(entry.Name);
    // Comparing the whole list pins both its contents and its order, so adding, removing or moving
    // an entry must be matched here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "awaiting credential after sign-out", "player profile cache",
                         "account baseline", "seed id", "previous device id", "session account id",
                         "gaming id", "cached config, ETag and URL"}));

    // Both kinds of change must erase the same data. They differ in the hold alone: SignOut leaves
    // it on, DeleteData leaves it as it was, which is off after a fresh install.
    for (const AccountChange change : {AccountChange::SignOut, AccountChange::DeleteData}) {
        FreshInstall();
        // Every value is filled in first, since on a fresh install the checks for absence would
        // pass even if Forget did nothing.
        PD::SetSeedId("seed-1");
        PD::SetPreviousDeviceId("prev-device-0001");
        PD::SetSavedConfig("{}");
        PD::SetSavedEtag("\"e\"");
        ZantryOrvelParamStore::SetSessionAccountId("acct-1");
        // Taken before Forget, as a request in flight would do, so that the comparison afterwards
        // can tell that the player was forgotten in between.
        const int epoch = AccountEpoch::Current();
        AccountState::Forget(change);
        EXPECT_TRUE(AccountEpoch::ForgottenSince(epoch));
        EXPECT_EQ(PD::AwaitingCredentialAfterSignOut(), change == AccountChange::SignOut);
        EXPECT_FALSE(PD::SeedId());
        EXPECT_FALSE(PD::PreviousDeviceId());
        EXPECT_FALSE(PD::SavedConfig());
        EXPECT_FALSE(PD::SavedEtag());
        EXPECT_FALSE(ZantryOrvelParamStore::SessionAccountId());
    }
    // A deletion while the hold is on keeps it on.
    PD::MarkAwaitingCredentialAfterSignOut();
    // The loop's last pass was a deletion with the hold off, so the hold is set by hand to show
    // that a deletion does not clear it either.
    ZantryOrvelParamStore::ForgetPlayer();
    EXPECT_TRUE(PD::AwaitingCredentialAfterSignOut());
}

// IsZeroed and LooksUnusable are separate questions: nine characters of zeros and a hyphen answer
// yes to both, while a zeroed id of 36 characters is zeroed yet not unusable. Hyphens without a
// single zero are not zeroed.
TEST_F(HurlicAccountTest, IdChecksCountBytesAndRefuseOnlyZeroes) {
    struct Case {
        std::string value;
        bool zeroed;
        bool unusable;
    };
    std::string threeByteChars;
    // Counted as characters this would be 50 and within the limit of 128; counted as bytes it is
    // 150 and over it.
    for (int i = 0; i < 50; ++i) threeByteChars += "\xE2\x82\xAC";  // 150 bytes, 50 characters
    // Lengths 9, 10, 128 and 129 pin both ends of the range as inclusive. The ids with a space, a
    // tab or the control character U+0085 (bytes C2 85) have an acceptable length, so it is their
    // content that makes them unusable.
    const std::vector<Case> cases = {
        {"0000-0000", true, true},
        {"00000000-0000-0000-0000-000000000000", true, false},
        {"----", false, true},
        {std::string(9, 'a'), false, true},
        {std::string(10, 'a'), false, false},
        {std::string(128, 'a'), false, false},
        {std::string(129, 'a'), false, true},
        {threeByteChars, false, true},
        {"prev device id", false, true},
        {"prev\tdevice-id", false, true},
        {"prev-device-id-\xC2\x85", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviousDeviceIdSource::IsZeroed(c.value), c.zeroed) << c.value;
        EXPECT_EQ(PreviousDeviceIdSource::LooksUnusable(c.value), c.unusable) << c.value;
    }
}

TEST_F(HurlicAccountTest, TheConnectionIsTheGamesElseTheAssetsProductionDeployment) {
    FreshInstall();
    HurlicConnectionOrigin origin;
    // Resolve reports through origin where the connection came from; None means neither the game
    // nor the asset gave one.
    HurlicConnectionSource::Resolve(origin);
    EXPECT_EQ(origin, HurlicConnectionOrigin::None);

    PD::SetSavedConfig(Testing::SwitchOnDocument());
    env.NewProcess();
    // Asserted because with the switch off the decision below would not be about the missing
    // connection.
    ASSERT_TRUE(ZantryOrvelManager::IsHurlicEnabled());
    HurlicTransportDecision decision;
    // TryCreate gives back nothing when Hurlic cannot be used and writes the reason to decision.
    EXPECT_FALSE(HurlicHttpConfigFetcher::TryCreate(ZantryOrvelManager::RefreshHttpClient(),
                                                    ZantryOrvelParamSnapshot{}, decision));
    EXPECT_EQ(decision, HurlicTransportDecision::NotConfigured);

    // The asset's sandbox deployment is never used.
    env.WriteResource("HurlicTransportSettings",
                      R"({"_sandbox": {"endpoint": "https://sandbox.test", "serverKey": "s"},)"
                      R"( "_production": {"endpoint": " https://prod.test ", "serverKey": "p"}})");
    env.NewProcess();
    HurlicConnection connection = HurlicConnectionSource::Resolve(origin);
    EXPECT_EQ(origin, HurlicConnectionOrigin::Asset);
    // The asset has spaces around this address, so the match also shows that they are trimmed.
    EXPECT_EQ(connection.Endpoint, "https://prod.test");

    // An empty key makes the connection incomplete. It is discarded as a whole, address included,
    // so Resolve falls back to the asset; the complete connection supplied next clears the
    // discarded mark and takes precedence over the asset.
    HurlicConnectionSource::SetGameSupplied("https://game.test", "");
    EXPECT_TRUE(HurlicConnectionSource::HasDiscardedGameSuppliedConnection());
    EXPECT_EQ(HurlicConnectionSource::Resolve(origin).Endpoint, "https://prod.test");
    HurlicConnectionSource::SetGameSupplied("https://game.test", kServerKey);
    EXPECT_FALSE(HurlicConnectionSource::HasDiscardedGameSuppliedConnection());
    EXPECT_EQ(HurlicConnectionSource::Resolve(origin).Endpoint, "https://game.test");
    EXPECT_EQ(origin, HurlicConnectionOrigin::GameSupplied);

    // Held back with a valid connection: no seed id is created for it.
    PD::MarkAwaitingCredentialAfterSignOut();
    EXPECT_FALSE(HurlicHttpConfigFetcher::TryCreate(ZantryOrvelManager::RefreshHttpClient(),
                                                    ZantryOrvelParamSnapshot{}, decision));
    EXPECT_EQ(decision, HurlicTransportDecision::AwaitingCredentialAfterSignOut);
    EXPECT_FALSE(PD::SeedId());
    // With an invalid connection, its reason wins over the hold.
    HurlicConnectionSource::SetGameSupplied("http://game.test", kServerKey);
    // The hold from above is still on here, so InsecureEndpoint shows which of the two reasons is
    // reported when both apply.
    EXPECT_FALSE(HurlicHttpConfigFetcher::TryCreate(ZantryOrvelManager::RefreshHttpClient(),
                                                    ZantryOrvelParamSnapshot{}, decision));
    EXPECT_EQ(decision, HurlicTransportDecision::InsecureEndpoint);

    // The check covers one environment at a time: the insecure production address is reported,
    // while the sandbox deployment, left unset, yields no problem.
    HurlicTransportSettings settings;
    settings._production = HurlicTransportSettings::Deployment{"http://x.test", "k"};
    EXPECT_TRUE(settings.TryFindProblem(HurlicEnvironment::Production, decision));
    EXPECT_EQ(decision, HurlicTransportDecision::InsecureEndpoint);
    EXPECT_FALSE(settings.TryFindProblem(HurlicEnvironment::Sandbox, decision));

    // The key reached no log line, the incomplete-connection warning included.
    EXPECT_EQ(env.sdk.engineLog->Count(kServerKey), 0u);
    // One warning for the one incomplete connection supplied above. It shows that the zero count
    // for the key was not reached by logging nothing.
    EXPECT_EQ(env.sdk.engineLog->Count("server key missing"), 1u);
}

TEST_F(HurlicAccountTest, CallsOffTheMainThreadTakeEffectWithAWarning) {
    FreshInstall();
    StartClient();
    PD::MarkAwaitingCredentialAfterSignOut();
    // The thread is joined before any frame is stepped, so all four calls are made before the main
    // thread moves on, and their order is fixed.
    std::thread([] {
        PreviousDeviceIdSource::SetGameSupplied(std::string("prev-device-0001"));
        // The setter ends a hold, so it is set again here: the sign-in that follows refreshes
        // because it finds one to end.
        PD::MarkAwaitingCredentialAfterSignOut();
        HurlicSignIn::Notify(std::nullopt);
        HurlicSignOut::Notify();
    }).join();
    env.world.Step(1);
    env.world.Step(1);
    EXPECT_EQ(PD::PreviousDeviceId(), std::nullopt);  // the sign-out forgot it again
    EXPECT_TRUE(PD::AwaitingCredentialAfterSignOut());
    EXPECT_EQ(env.sdk.engineLog->Count("called off the Engine main thread"), 3u);
    // With the sign-in first, both refreshes run. In the opposite order within a frame, the
    // sign-in takes the place of the sign-out's "account" refresh.
    EXPECT_EQ(refresh.Take(), (std::vector<std::string>{"sign-in", "promote", "account"}));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
