/*
 * Checks how four static configuration records are filled once the SDK has finished starting: with
 * defaults when the configuration has no entry, and with the configured values key by key
 * otherwise. A test puts JSON text into the fixture's configuration, subscribes the fillers and
 * then finishes the SDK's init, which is the moment the records appear. The later tests cover
 * order: fillers must run before handlers that read the records, and again on a reload.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using ShellTesting::ShellTest;
using Zantry::Moxel::ZantryMoxel;

class RemoteRecordsTest : public ShellTest {
protected:
    // Only subscribes while the SDK is still starting; the records are filled when the test calls
    // FinishSdkInit. Fillers subscribed after that point run during this call.
    static void InitAll() {
        MonetizationRemoteConfig::Init();
        RemoteConfig::Init();
        LeagueRemoteConfig::Init();
        PlayerConfig::Init();
    }
};

TEST_F(RemoteRecordsTest, WithoutTheRecordsInTheConfigurationEveryFieldHasItsDefault) {
    InitAll();
    EXPECT_EQ(RemoteConfig::config, nullptr);  // empty until the filler ran
    FinishSdkInit();

    // Each record is asserted before it is dereferenced, so a filler that never ran ends the test
    // instead of crashing it.
    ASSERT_NE(RemoteConfig::config, nullptr);
    const RemoteConfig& r = *RemoteConfig::config;
    EXPECT_EQ(r.equippedBallCount, 6);
    EXPECT_EQ(r.inputController, "swipe");
    EXPECT_EQ(r.leagueSystem, 1);
    EXPECT_EQ(r.specialGameMode, 1);
    EXPECT_EQ(r.interstitialNotificationPeriod, 3);
    EXPECT_TRUE(r.pinLowCenterOfMass);
    EXPECT_TRUE(r.oneHundredPinMode);
    EXPECT_TRUE(r.trainingMode);
    EXPECT_TRUE(r.pinSurvivalMode);
    EXPECT_FALSE(r.advancedDifficulty);
    EXPECT_TRUE(r.tournamentMode);
    EXPECT_FALSE(r.expensiveTournament);
    EXPECT_EQ(r.tournamentUnlockLeagueIndex, 6);
    EXPECT_FALSE(r.skillTournamentEnabled);
    EXPECT_EQ(r.AIHighTierThresholds, (std::vector<float>{1, 1, 0.75f, 0.65f, 0.6f, 0.5f}));
    EXPECT_EQ(r.AIAdditionalScoreFactor, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1, 1}));

    ASSERT_NE(MonetizationRemoteConfig::config, nullptr);
    const MonetizationRemoteConfig& m = *MonetizationRemoteConfig::config;
    EXPECT_TRUE(m.hasSkillTreeRV);
    EXPECT_EQ(m.playAdGameCount, -1);
    EXPECT_TRUE(m.finalRoundAd);
    EXPECT_FLOAT_EQ(m.inventoryRVMultiplier, 1);
    EXPECT_FLOAT_EQ(m.inventoryGemsMultiplier, 1);
    EXPECT_TRUE(m.inventoryV2);
    EXPECT_FALSE(m.internetConnectionRequired);
    EXPECT_TRUE(m.lootbag3d);
    EXPECT_TRUE(m.expensiveSkills);
    EXPECT_EQ(m.numberOfDailyRewards, 20);

    ASSERT_NE(LeagueRemoteConfig::config, nullptr);
    // The expected array holds 2 in all thirteen places, so the comparison covers both the length
    // and each default.
    std::array<int, 13> twos;
    twos.fill(2);
    EXPECT_EQ(LeagueRemoteConfig::config->leagueExpectedPowerLevels, twos);
    EXPECT_FALSE(LeagueRemoteConfig::config->showLeagueScreenOnlyWhenPromoted);

    ASSERT_NE(PlayerConfig::config, nullptr);
    EXPECT_TRUE(PlayerConfig::config->characterCreationEnabled);
    EXPECT_FALSE(PlayerConfig::config->cameraRotationEnabled);
}

TEST_F(RemoteRecordsTest, ConfiguredKeysReplaceDefaultsAndAbsentKeysKeepThem) {
    // Has to be in place before FinishSdkInit, since the fillers read the configuration at that
    // point.
    configuration["MonetizationRemoteConfig"] =
        R"({"playAdGameCount": 4, "lootbag3d": false, "inventoryGemsMultiplier": 2.5})";
    configuration["RemoteConfig"] =
        R"({"inputController": "joystick", "tournamentMode": false, "AIHighTierThresholds": [0.5]})";
    configuration["LeagueRemoteConfig"] =
        R"({"leagueExpectedPowerLevels": [1,2,3,4,5,6,7,8,9,10,11,12,13]})";
    configuration["PlayerConfig"] = R"({"cameraRotationEnabled": true})";
    InitAll();
    FinishSdkInit();

    const MonetizationRemoteConfig& m = *MonetizationRemoteConfig::config;
    EXPECT_EQ(m.playAdGameCount, 4);
    EXPECT_FALSE(m.lootbag3d);
    EXPECT_FLOAT_EQ(m.inventoryGemsMultiplier, 2.5f);
    // This key and the next are not in the text above, so they keep their defaults although the
    // same record has configured ones.
    EXPECT_EQ(m.numberOfDailyRewards, 20);
    EXPECT_TRUE(m.finalRoundAd);

    // Only the swipe controller exists, whatever the configuration says.
    EXPECT_EQ(RemoteConfig::config->inputController, "swipe");
    EXPECT_FALSE(RemoteConfig::config->tournamentMode);
    // A configured list replaces the default as a whole: one element remains, not 0.5 followed by
    // the other five defaults.
    EXPECT_EQ(RemoteConfig::config->AIHighTierThresholds, std::vector<float>{0.5f});
    EXPECT_EQ(RemoteConfig::config->equippedBallCount, 6);

    // Index 12 is the last of the thirteen, so the array was read to its end.
    EXPECT_EQ(LeagueRemoteConfig::config->leagueExpectedPowerLevels[12], 13);
    EXPECT_TRUE(PlayerConfig::config->cameraRotationEnabled);
    EXPECT_TRUE(PlayerConfig::config->characterCreationEnabled);
}

TEST_F(RemoteRecordsTest, FillersRunBeforeLaterHandlersAndAgainAtOnceOnEveryReload) {
    InitAll();
    std::shared_ptr<MonetizationRemoteConfig> seenByLaterHandler;
    // Subscribed after the fillers. It finds a filled record only if handlers run in the order in
    // which they subscribed.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        [&](const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
            seenByLaterHandler = MonetizationRemoteConfig::config;
        });
    FinishSdkInit();
    ASSERT_NE(seenByLaterHandler, nullptr);
    EXPECT_EQ(seenByLaterHandler->numberOfDailyRewards, 20);

    // A scene reload: the static record survives, and Init fills it again during the call
    // (the SDK has already finished), from the configuration as it is now.
    auto before = MonetizationRemoteConfig::config;
    configuration["MonetizationRemoteConfig"] = R"({"numberOfDailyRewards": 7})";
    MonetizationRemoteConfig::Init();
    ASSERT_NE(MonetizationRemoteConfig::config, nullptr);
    // The refill must make another object rather than edit the old one in place.
    EXPECT_NE(MonetizationRemoteConfig::config, before);
    EXPECT_EQ(MonetizationRemoteConfig::config->numberOfDailyRewards, 7);
    // The local pointer keeps the old record alive, and its 20 is untouched while the new record
    // says 7.
    EXPECT_EQ(before->numberOfDailyRewards, 20);
}

// A component that, like several of the game's, subscribes at its creation and reads a
// record in its handler.
struct EarlyReader : Engine::Component {
    void Awake() override {
        // Binds the handler to this component, and does so at creation, earlier than the test's
        // own InitAll call.
        ZantryMoxel::SubscribeOnInitFinishedEvent(
            ZantryMoxel::InitHandler::Bind(this, &EarlyReader::OnInit));
    }
    void OnInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
        // Noted while the handler runs. A look at the record after init would succeed even if this
        // handler had come before the filler.
        sawRecord = MonetizationRemoteConfig::config != nullptr;
    }
    // Stays false when the handler never runs, so that fails the test too.
    bool sawRecord = false;
};

TEST_F(RemoteRecordsTest, TheLoadTimeHookSubscribesTheFillersBeforeAnySceneObject) {
    // The stages are static, so hooks left from elsewhere are removed before the game's own are
    // registered.
    Engine::LoadStages::Clear();
    RegisterGameShellHooks();
    // Runs the registered hooks by hand, in place of a real program start.
    Engine::LoadStages::RunBeforeFirstScene();
    // The reader is created before the hub would be.
    auto* reader = Engine::GameObject::Create("Early")->AddComponent<EarlyReader>();
    InitAll();  // the hub's own subscriptions change nothing: each filler is kept once
    FinishSdkInit();
    EXPECT_TRUE(reader->sawRecord);
    EXPECT_NE(Engine::TypeRegistry::Find("PlayerConfig"), nullptr);
    // Leaves no hooks behind for tests that run later in the same process.
    Engine::LoadStages::Clear();
}

}  // namespace
