/*
 * Tests how the client is wired to the SDK and where its request parameters come from. One fixture
 * resets the host, integration, parameter store and blackboard around each test and drives
 * start-up, deletion and debugger overrides in a simulated environment. The other sets up a stub
 * privacy service and an analytics scope to check provider order, parameter formats and the two
 * adapters that store ad revenue and attribution. Much of the state is process-wide, so the
 * fixtures clean up on both sides and several checks compare counts with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelIntegration.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/ZantryMoxelVariables.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamSources.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using Common::Blackboard;

// Keeps the order of the parameters and any repeated names, which the order and duplicate checks
// below rely on.
std::vector<std::string> Names(const ZantryOrvelParameters& parameters) {
    std::vector<std::string> names;
    for (const auto& entry : parameters) names.push_back(entry.first);
    return names;
}

// The marker for a missing name keeps "left out" distinct from "sent as empty text". With a
// repeated name the first entry is returned.
std::string Value(const ZantryOrvelParameters& parameters, const std::string& name) {
    for (const auto& [n, v] : parameters)
        if (n == name) return v;
    return "<absent>";
}

// --- Host ports and the integration's start ----------------------------------------------

class IntegrationTest : public ::testing::Test {
protected:
    IntegrationTest() { Forget(); }
    ~IntegrationTest() override { Forget(); }
    // Runs before and after each test, so neither an earlier test outside this fixture nor this
    // one leaves ports, subscriptions or stored values behind.
    static void Forget() {
        ZantryOrvelHost::Clear();
        ZantryOrvelIntegration::Internal::Reset();
        ZantryOrvelParamStore::Internal::Reset();
        ZantryMoxel::Internal::Reset();
        Blackboard::ResetForTests();
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it exists during both calls of Forget.
    Testing::RemoteConfigTestEnvironment env;
};

TEST_F(IntegrationTest, MissingPortsNamesTheEmptyPortsInOrderUntilConnected) {
    EXPECT_EQ(ZantryOrvelHost::MissingPorts(),
              "CrashReporter, Telemetry, PlayerAccount, RequestContext, LocalFacts");
    EXPECT_FALSE(ZantryOrvelIntegration::PortsConnected());

    // Only the ones still empty, in the same order.
    ZantryOrvelHost::SetTelemetry(std::make_shared<ZantryMoxelTelemetry>());
    // Set out of declaration order relative to the empty ports around it, to show that the list
    // follows the declaration and not the calls.
    ZantryOrvelHost::SetRequestContext(std::make_shared<ZantryMoxelRequestContext>());
    EXPECT_EQ(ZantryOrvelHost::MissingPorts(), "CrashReporter, PlayerAccount, LocalFacts");

    ZantryOrvelIntegration::ConnectPorts();
    EXPECT_EQ(ZantryOrvelHost::MissingPorts(), "");
    EXPECT_TRUE(ZantryOrvelIntegration::PortsConnected());
    EXPECT_TRUE(ZantryOrvelIntegration::GatePorts().missingPorts().empty());

    // Connecting again replaces the adapters rather than leaving a gap.
    const auto before = ZantryOrvelHost::Telemetry();
    ZantryOrvelIntegration::ConnectPorts();
    // The variable before still owns the old adapter, so its address cannot be reused and the
    // comparison really shows a new object.
    EXPECT_NE(ZantryOrvelHost::Telemetry(), before);
    EXPECT_EQ(ZantryOrvelHost::MissingPorts(), "");
}

// The events are shared by the whole process and may already have handlers, so the test measures
// growth instead of absolute counts.
TEST_F(IntegrationTest, InitializeTwiceLeavesOneDeletionSubscriptionAndOnePairOfAdapters) {
    auto& deletion = ZantryMoxelBehaviour::OnDeleteDataRequested();
    auto& rewarded = Analytics::RewardedEvents::Instance()->OnLoaded;
    auto& interstitial = Analytics::InterstitialEvents::Instance()->OnLoaded;
    auto& attribution = Analytics::AnalyticsManager::OnAttributionReceivedEvent();
    const size_t deletionBefore = deletion.Count();
    const size_t rewardedBefore = rewarded.Count();
    const size_t interstitialBefore = interstitial.Count();
    const size_t attributionBefore = attribution.Count();

    ZantryOrvelIntegration::ConnectPorts();
    ZantryOrvelManager::SetSettings(RemoteConfigSettings{});  // no address: ends at once
    // The gate reaches the SDK only through these callbacks, so they are handed over before
    // Initialize.
    ZantryOrvelManager::SetPorts(ZantryOrvelIntegration::GatePorts());
    int finished = 0;
    ZantryOrvelIntegration::Initialize([&] { ++finished; });
    ZantryOrvelIntegration::Initialize([&] { ++finished; });
    ASSERT_TRUE(env.PumpUntil([] { return ZantryOrvelManager::IsInitialized(); }));
    EXPECT_TRUE(ZantryOrvelIntegration::Internal::AdaptersStarted());

    // Two Initialize calls must add one handler in total. Without the unsubscribe step this would
    // be two more than before.
    EXPECT_EQ(deletion.Count(), deletionBefore + 1);
    // One handler each for rewarded ads, interstitials and attribution: a second pair of adapters
    // would double them.
    EXPECT_EQ(rewarded.Count(), rewardedBefore + 1);
    EXPECT_EQ(interstitial.Count(), interstitialBefore + 1);
    EXPECT_EQ(attribution.Count(), attributionBefore + 1);

    // A deletion request forgets the player once, not once per Initialize.
    const int epoch = AccountEpoch::Current();
    deletion.Invoke();
    // The epoch counts how often the player was forgotten, so a doubled subscription would show
    // here as epoch + 2.
    EXPECT_EQ(AccountEpoch::Current(), epoch + 1);
    // With the ports connected beforehand, the warning about missing ones must not appear in the
    // log.
    EXPECT_EQ(env.sdk.engineLog->Count("Initializing with no host connected for"), 0u);
}

// --- Provider registry and the session parameters ----------------------------------------

class FixedProvider final : public IZantryOrvelFilledVariables {
public:
    // Returns the same list on each call, standing in for a provider written by a game.
    explicit FixedProvider(ZantryOrvelParameters values) : values_(std::move(values)) {}
    ZantryOrvelParameters GetParameters() override { return values_; }

private:
    ZantryOrvelParameters values_;
};

class ProvidersTest : public ::testing::Test {
protected:
    ProvidersTest() : privacy(std::make_shared<Privacy::Testing::StubPrivacyCore>()) {
        // The tests below find these again as developer_device_id "vendor-9", android_scope "2"
        // and advertising_id "ad-123". The last argument allows ad tracking.
        privacy->SetIds("vendor-9", 2, "ad-123", true);
        // The provider registries are static, so entries from an earlier test would otherwise
        // change the order and number of providers.
        ZantryMoxelVariables::Internal::Reset();
        ZmParamsBridge::Internal::Reset();
        Blackboard::ResetForTests();
        Core::ZantryMoxelServices::Add<Privacy::IPrivacyCore>(privacy);
        // Needed by the attribution test, which raises its event on another thread and expects the
        // work to arrive on the main one.
        Utils::EngineThreadExecutor::Initialize();
    }
    ~ProvidersTest() override {
        ZantryMoxelVariables::Internal::Reset();
        ZmParamsBridge::Internal::Reset();
        Blackboard::ResetForTests();
    }
    // The factory captures the values by copy because it can be called long after this function
    // has returned.
    static void Game(ZantryOrvelParameters values) {
        ZantryMoxelVariables::RegisterProviderType(
            [values] { return std::make_unique<FixedProvider>(values); });
    }

    Analytics::Testing::AnalyticsTestScope analytics;
    std::shared_ptr<Privacy::Testing::StubPrivacyCore> privacy;
};

// The resulting order is session, ad revenue, acquisition, early game, late game. The value comes
// from the last provider to give a name, but the position comes from the first.
TEST_F(ProvidersTest, TheSdksProvidersComeFirstAndALaterProviderWinsAName) {
    // A game that registers before load time still follows the SDK's three.
    Game({{"level", "game-early"}, {"ad_network", "game-net"}, {"tier", "gold"}});
    Blackboard::SetPersistent(ZantryOrvelSegmentationManager::AdNetworkKey, std::string("net"));
    Blackboard::SetPersistent(ZantryOrvelFirstAdCpmRecorder::RewardedKey, std::string("7.5"));
    // The session provider offers this "4" for the level. It is overridden by "game-early" and
    // then by "game-late".
    Analytics::AnalyticsStorageHelper::Instance().UpdateCurrentLevel("4");
    ZantryMoxelVariables::RegisterSdkProviders();
    ZantryMoxelVariables::RegisterSdkProviders();  // once per process
    Game({{"level", "game-late"}});

    const auto merged = ZantryMoxelVariables::GetZMParams();
    EXPECT_EQ(Value(merged, "level"), "game-late");
    // The game registered before the SDK's providers and still beats the stored "net", which shows
    // that registration time does not put it ahead of them.
    EXPECT_EQ(Value(merged, "ad_network"), "game-net");
    EXPECT_EQ(Value(merged, "first_rv_cpm"), "7.5");
    EXPECT_EQ(Value(merged, "tier"), "gold");
    // Each name once, in the place it was first given: the session's first, the game's last.
    const auto names = Names(merged);
    EXPECT_EQ(names.front(), "zm_version");
    // The late game repeats only "level", which already has a place, so the early game's "tier"
    // stays at the end.
    EXPECT_EQ(names.back(), "tier");
    EXPECT_EQ(std::count(names.begin(), names.end(), "level"), 1);

    // The bridge: session, ad revenue, acquisition, once.
    AutoGeneratedZantryOrvelFilledVariables::RegisterProviders();
    AutoGeneratedZantryOrvelFilledVariables::RegisterProviders();
    // A null provider must be ignored: the count checked below stays at three.
    ZmParamsBridge::RegisterSyncProvider(nullptr);
    const auto bridged = ZmParamsBridge::SyncProviders();
    ASSERT_EQ(bridged.size(), 3u);
    EXPECT_EQ(Names(bridged[0]()).front(), "zm_version");
    // Only the rewarded value was stored above, so the interstitial name is left out instead of
    // being sent empty.
    EXPECT_EQ(Names(bridged[1]()), std::vector<std::string>{"first_rv_cpm"});
    EXPECT_EQ(Names(bridged[2]()), std::vector<std::string>{"ad_network"});
}

TEST_F(ProvidersTest, AProviderThatThrowsLetsTheExceptionOut) {
    // A local class is enough, as the registry needs only a factory that returns the interface.
    class Throwing final : public IZantryOrvelFilledVariables {
    public:
        ZantryOrvelParameters GetParameters() override { throw std::runtime_error("broken"); }
    };
    ZantryMoxelVariables::RegisterSdkProviders();
    ZantryMoxelVariables::RegisterProviderType([] { return std::make_unique<Throwing>(); });
    // The merge does not swallow a provider's failure or carry on with the rest, so callers of
    // GetZMParams have to expect exceptions.
    EXPECT_THROW(ZantryMoxelVariables::GetZMParams(), std::runtime_error);
}

// The counts are all different (2 launches, 3 games, 2 of them successful) except where names
// already tell them apart, so a mixed-up source would show in the values.
TEST_F(ProvidersTest, SessionParametersComeInTheirOrderAndFormats) {
    auto& storage = Analytics::AnalyticsStorageHelper::Instance();
    storage.IncrementAppLaunchCount();
    storage.IncrementAppLaunchCount();
    storage.IncrementGameCount();
    storage.IncrementGameCount();
    storage.IncrementGameCount();
    storage.IncrementSuccessfulGameCount();
    storage.IncrementSuccessfulGameCount();
    // This value has an exact float representation, so the text "187.25" is free of rounding
    // noise.
    storage.UpdateGameHighestScore(187.25f);
    storage.UpdateCurrentLevel("Lane 3");

    const auto p = ZantryOrvelSessionParameters().GetParameters();
    // The whole list is compared, so adding, dropping or moving a session parameter requires a
    // change here.
    EXPECT_EQ(Names(p),
              (std::vector<std::string>{
                  "zm_version", "app_open_count", "sessions_count", "games_count", "user_id",
                  "device_model", "device_manufacturer", "days_since_install", "last_active_since",
                  "activity_days", "advertising_id", "developer_device_id", "android_scope",
                  "win_rate", "best_score", "level"}));
    EXPECT_EQ(Value(p, "zm_version"), ZantryMoxel::Version());
    EXPECT_EQ(Value(p, "app_open_count"), "2");
    EXPECT_EQ(Value(p, "games_count"), "3");
    EXPECT_EQ(Value(p, "user_id"), Analytics::AnalyticsUserIdHelper::GetUserId());
    EXPECT_EQ(Value(p, "advertising_id"), "ad-123");
    EXPECT_EQ(Value(p, "developer_device_id"), "vendor-9");
    EXPECT_EQ(Value(p, "android_scope"), "2");
    // Two successes in three games give 0.666..., written with two decimals as 0.67.
    EXPECT_EQ(Value(p, "win_rate"), "0.67");
    EXPECT_EQ(Value(p, "best_score"), "187.25");
    EXPECT_EQ(Value(p, "level"), "Lane 3");

    // Limited ad tracking drops the advertising id (not a zero id); an empty vendor id is left
    // out.
    privacy->SetIds("", 2, "ad-123", false);
    const auto limited = ZantryOrvelSessionParameters().GetParameters();
    EXPECT_EQ(Value(limited, "advertising_id"), "<absent>");
    EXPECT_EQ(Value(limited, "developer_device_id"), "<absent>");
    EXPECT_EQ(Value(limited, "android_scope"), "2");
    // Exactly the two ids disappear; the other parameters are still sent.
    EXPECT_EQ(Names(limited).size(), Names(p).size() - 2);

    // Without a privacy service the privacy parameters are left out, and nothing throws.
    Core::ZantryMoxelServices::Remove<Privacy::IPrivacyCore>();
    // The service is removed altogether here, unlike the empty ids above, to check that its
    // absence is handled as well.
    const auto none = ZantryOrvelSessionParameters().GetParameters();
    EXPECT_EQ(Value(none, "android_scope"), "<absent>");
    EXPECT_EQ(Names(none).back(), "level");
}

// --- The two adapters that keep parameter sources ----------------------------------------

TEST_F(ProvidersTest, TheFirstPositiveAdRevenueIsKeptAsRevenuePerMille) {
    // One ad load and what both stored values must be afterwards. The rows share one recorder and
    // build on each other, so their order matters.
    struct Load {
        bool rewarded;
        std::optional<double> revenue;
        std::string rv, fs;  // stored after the load
    };
    // Revenue per ad is multiplied by 1000 and kept with up to two decimals: 0.0042 becomes 4.2,
    // and 0.0123456 becomes 12.3456 and then 12.35. The rewarded and interstitial values are each
    // fixed by their own first positive load.
    const std::vector<Load> loads{
        {false, std::nullopt, "", ""},  // no revenue: nothing
        {false, 0.0, "", ""},           // zero: nothing
        {true, -0.5, "", ""},           // negative: nothing
        {false, 0.0042, "", "4.2"},
        {false, 0.009, "", "4.2"},  // never overwritten
        {true, 0.0123456, "12.35", "4.2"},
        {true, 0.05, "12.35", "4.2"},
    };
    // Constructing it is what subscribes to the two load events; nothing below calls it directly
    // until Dispose.
    ZantryOrvelFirstAdCpmRecorder recorder;
    for (const auto& load : loads) {
        SCOPED_TRACE(load.revenue ? std::to_string(*load.revenue) : "none");
        Analytics::AdLoadedEventAnalyticsInfo info;
        info.Revenue = load.revenue;
        if (load.rewarded)
            Analytics::RewardedEvents::Instance()->OnLoaded.Invoke(info);
        else
            Analytics::InterstitialEvents::Instance()->OnLoaded.Invoke(info);
        // Both values are checked after each load, so a rewarded ad that wrote to the interstitial
        // value would be noticed.
        EXPECT_EQ(ZantryOrvelFirstAdCpmRecorder::Stored("first_rv_cpm"), load.rv);
        EXPECT_EQ(ZantryOrvelFirstAdCpmRecorder::Stored("first_fs_cpm"), load.fs);
    }
    EXPECT_EQ(Names(ZantryOrvelAdRevenueParameters().GetParameters()),
              (std::vector<std::string>{"first_rv_cpm", "first_fs_cpm"}));

    // Once disposed it records nothing more.
    recorder.Dispose();
    // The stored value has to go first. Otherwise the rule against overwriting would keep "4.2"
    // and hide a recorder that was still listening.
    Blackboard::Remove(ZantryOrvelFirstAdCpmRecorder::InterstitialKey);
    ASSERT_EQ(ZantryOrvelFirstAdCpmRecorder::Stored("first_fs_cpm"), "");
    Analytics::AdLoadedEventAnalyticsInfo info;
    // A positive revenue that an active recorder would have stored, so the empty result below
    // shows that the handler is gone.
    info.Revenue = 0.002;
    Analytics::InterstitialEvents::Instance()->OnLoaded.Invoke(info);
    EXPECT_EQ(ZantryOrvelFirstAdCpmRecorder::Stored("first_fs_cpm"), "");
}

TEST_F(ProvidersTest, TheAttributionKeeperStoresOnTheMainThreadAndRaisesOnlyOnAChange) {
    // One attribution and whether it differs from what the row before it left stored. The rows are
    // steps of one sequence and cannot be reordered freely.
    struct Received {
        const char* what;
        std::string network, campaign, creative;
        bool raised;
    };
    // The first row equals the empty starting state and must stay silent. Later rows change one
    // field at a time, so a comparison that forgot the creative, the campaign or the network would
    // fail at its own row.
    const std::vector<Received> received{
        {"all empty, as nothing stored", "", "", "", false},
        {"first attribution", "netA", "camp1", "cre1", true},
        {"the same again", "netA", "camp1", "cre1", false},
        {"only the creative changed", "netA", "camp1", "cre2", true},
        {"only the campaign changed", "netA", "camp2", "cre2", true},
        {"the network gone", "", "camp2", "cre2", true},
    };
    ZantryOrvelSegmentationManager keeper;
    int raised = 0;
    ZantryMoxel::OnAttributionChanged() += ::Engine::Delegate<void()>([&] { ++raised; });
    for (const auto& r : received) {
        SCOPED_TRACE(r.what);
        Analytics::AttributionAnalyticsInfo info;
        info.Network = r.network;
        info.Campaign = r.campaign;
        info.Creative = r.creative;
        // Taken per row, so each check looks at that row's notifications alone.
        const int before = raised;
        // Raised off the main thread: nothing happens until the main thread runs.
        std::thread([&] {
            Analytics::AnalyticsManager::OnAttributionReceivedEvent().Invoke(info);
        }).join();
        // The thread has already been joined, so the event was delivered by now, and the unchanged
        // count shows that its work is still waiting.
        EXPECT_EQ(raised, before);
        // Advancing the simulated world runs the work queued for the main thread.
        analytics.world.Step(1);
        EXPECT_EQ(raised - before, r.raised ? 1 : 0);
        // The stored values must match this row even when a field is empty, so a network that is
        // gone also clears the old one.
        EXPECT_EQ(ZantryOrvelSegmentationManager::GetAttributionAdNetworkAttribute(), r.network);
        EXPECT_EQ(ZantryOrvelSegmentationManager::GetAttributionCampaignIdAttribute(), r.campaign);
        EXPECT_EQ(ZantryOrvelSegmentationManager::GetAttributionCreativeIdAttribute(), r.creative);
    }
    // Acquisition parameters send only what is not empty, network first.
    EXPECT_EQ(Names(ZantryOrvelAcquisitionParameters().GetParameters()),
              (std::vector<std::string>{"campaign_id", "creative_id"}));
    keeper.Dispose();
    // The handler refers to the local counter, so it must be removed before the test returns.
    ZantryMoxel::OnAttributionChanged().Clear();
}

// --- Debugger overrides --------------------------------------------------------------------

TEST_F(IntegrationTest, ClearDebuggerOverridesRemovesSelectionsAndTheServerChoice) {
    using PD = ZantryOrvelPersistentData;
    // Has to match the text logged by ClearDebuggerOverrides exactly, because the log is searched
    // for it.
    const char* warning =
        "Cleared ZantryOrvel debugger overrides saved by a build that had the "
        "debugger.";
    // The save step writes one kind of override, and cleared is both the expected result and
    // whether a warning is expected.
    struct Case {
        const char* what;
        std::function<void()> save;
        bool cleared;
    };
    // Each kind is saved alone, so each part of the check for existing overrides has to work
    // without help from the others. The last row also shows that clearing cohorts takes the A/B
    // tests with them.
    const std::vector<Case> cases = {
        {"nothing saved", [] {}, false},
        {"a segment", [] { PD::Save(std::vector<Segment>{{"seg-1"}}); }, true},
        {"a sandbox", [] { PD::Save(std::optional<Sandbox>(Sandbox{"sb-1"})); }, true},
        {"the staging server", [] { PD::SetSavedServer(ZantryOrvelServerType::staging); }, true},
        {"a work-in-progress version", [] { PD::SetSavedStatus(Status::wip); }, true},
        {"A/B tests with their cohorts",
         [] { PD::Save(std::vector<ABTest>{{"ab-1"}}, std::vector<Cohort>{{"c-1"}}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a fresh simulated process before its override is saved.
        env.NewProcess();
        c.save();
        // The log keeps warnings from earlier cases, so only the increase is compared.
        const size_t before = env.sdk.engineLog->Count(warning);
        EXPECT_EQ(ZantryOrvelIntegration::ClearDebuggerOverrides(), c.cleared);
        EXPECT_EQ(env.sdk.engineLog->Count(warning), before + (c.cleared ? 1u : 0u));
        // Nothing of the debugger's choice is left for the next start.
        env.NewProcess();
        EXPECT_EQ(PD::SavedServer(), ZantryOrvelServerType::tech);
        EXPECT_EQ(PD::SavedStatus(), Status::live);
        // Looks at the key itself, since SavedServer answers tech both for a missing key and for a
        // stored tech.
        EXPECT_FALSE(PD::Store().GetInt(PD::ServerKey).has_value());
        EXPECT_TRUE(PD::SavedSegments().empty());
        EXPECT_TRUE(PD::SavedABTests().empty());
        EXPECT_TRUE(PD::SavedCohorts().empty());
        EXPECT_FALSE(PD::SavedSandbox().has_value());
        // With nothing left to remove, a repeated call must return false, so it can run at every
        // start without warning again.
        EXPECT_FALSE(ZantryOrvelIntegration::ClearDebuggerOverrides()) << "a second call";
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
