// The periphery on the game's own scene: the offline popup freezes the game over the menu
// and lets it go with one press once back online; seven completed games bring the 100-pin
// invitation at every menu load; the console opens at the sixth press of its corner in a
// development build and not at all in a release build.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/GameSceneTestSupport.h"
#include "content/periphery/PeripheryContent.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/periphery/DebugController.h"
#include "game/shell/periphery/DevelopmentBuild.h"
#include "game/shell/periphery/InternetConnection.h"

namespace {

constexpr const char* kOffline = "GameCanvas/SafeArea/LostConnectionPopup";
constexpr const char* kRetry = "GameCanvas/SafeArea/LostConnectionPopup/Panel/RetryButton";
constexpr const char* kHundredPopup = "GameCanvas/SafeArea/OneHundredPinPopup";
constexpr const char* kSurvivalPopup = "GameCanvas/SafeArea/PinSurvivalPopup";
constexpr const char* kTrigger = "GameCanvas/SafeArea/Menu/Home/DebugTrigger";
constexpr const char* kConsole = "GameCanvas/SafeArea/DebugConsole";

class PeripherySceneTest : public SceneTesting::GameSceneFixture {
protected:
    ~PeripherySceneTest() override {
        Engine::Application::SetInternetReachabilityOverride(std::nullopt);
        DevelopmentBuild::Pin(std::nullopt);
    }
    // A returning player past both menu tutorials.
    void StartMenu(int completedGames) {
        Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        LoadGameScene();
        world.Step(3);
        FinishSdkInit();
        world.Advance(1.5f);
    }
};

TEST_F(PeripherySceneTest, OfflineFreezesTheGameBehindThePopupUntilARetryOnline) {
    configuration["MonetizationRemoteConfig"] = R"({"internetConnectionRequired": true})";
    Engine::Application::SetInternetReachabilityOverride(
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StartMenu(3);
    InternetConnection* connection = InternetConnection::Instance();
    ASSERT_NE(connection, nullptr);
    int lost = 0, restored = 0;
    connection->onConnectionLost.Add(Engine::Delegate<void()>::Keyed(this, [&lost] { ++lost; }));
    connection->onConnectionRestored.Add(
        Engine::Delegate<void()>::Keyed(this, [&restored] { ++restored; }));
    EXPECT_FALSE(Active(kOffline));

    Engine::Application::SetInternetReachabilityOverride(Engine::NetworkReachability::NotReachable);
    world.Advance(3.1f);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(Active(kOffline));
    EXPECT_EQ(lost, 1);

    // Still offline: a press (which must reach the button over every screen) changes nothing.
    Press(kRetry);
    world.Advance(5);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(Active(kOffline));
    EXPECT_EQ(lost, 1);

    Engine::Application::SetInternetReachabilityOverride(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Press(kRetry);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(Active(kOffline));
    world.Advance(7);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(lost, 1);
}

TEST_F(PeripherySceneTest, SevenCompletedGamesBringTheHundredPinInvitationAtEveryMenuLoad) {
    StartMenu(7);
    EXPECT_TRUE(Logged("Show interstitial notification: OneHunderdPin"));
    EXPECT_TRUE(Active(kHundredPopup));
    EXPECT_FALSE(Active(kSurvivalPopup));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/NotificationInterstitial"));
    // The invitation's own close leaves the menu.
    Press(std::string(kHundredPopup) + "/CloseButton");
    EXPECT_FALSE(Active(kHundredPopup));

    log->lines.clear();
    GameManager::Instance()->RestartLevel();
    world.Step(3);
    world.Advance(1.5f);
    EXPECT_TRUE(Logged("Show interstitial notification: OneHunderdPin"));
    EXPECT_TRUE(Active(kHundredPopup));
    // A free game is on offer and a finger reaches it.
    Press(std::string(kHundredPopup) + "/PlayForFreeButton");
    world.Advance(1);
    EXPECT_TRUE(Logged("100pins: TransitionToGame"));
}

TEST_F(PeripherySceneTest, TheSixthPressOfTheCornerOpensTheConsoleInADevelopmentBuild) {
    DevelopmentBuild::Pin(true);
    StartMenu(3);
    for (int i = 0; i < 5; ++i) Press(kTrigger);
    EXPECT_FALSE(Active(kConsole));
    Press(kTrigger);
    ASSERT_TRUE(Active(kConsole));
    EXPECT_EQ(Text(std::string(kConsole) + "/Row_coins/LabelWrap/Label"), "Coins: 100");
    Press(std::string(kConsole) + "/Row_coins/Add");
    EXPECT_EQ(PlayerInfos::Instance()->Coins(), 2600);
    EXPECT_EQ(Text(std::string(kConsole) + "/Row_coins/LabelWrap/Label"), "Coins: 2600");

    // The league's bag: the console goes, the bag sequence comes, and its next button
    // restarts the level.
    Press(std::string(kConsole) + "/OpenLootBoxButton");
    EXPECT_FALSE(Active(kConsole));
    world.Advance(0.5f);
    const std::string root = "GameCanvas/SafeArea/";
    if (Active((root + "LootBagOpen3D").c_str()))
        Press(root + "LootBagOpen3D/FullscreenOpenButton");
    else
        Press(root + "LootBagOpen/OpenButton");
    // The prize screen leads on by its next button, or by its "no thanks" while a bonus bag
    // is on offer: both carry the console's next action.
    const std::string next = root + "LootBoxWon/NextButton";
    const std::string noThanks = root + "LootBoxWon/SkipButton";
    ASSERT_TRUE(
        world.StepUntil([&] { return Active(next.c_str()) || Active(noThanks.c_str()); }, 60 * 30))
        << "the bag's prize screen shows no way on";
    const std::string onward = Active(next.c_str()) ? next : noThanks;
    // An object of the scene as it stands: a reload takes it away.
    Engine::Ref<Engine::GameObject> marker = Engine::GameObject::Create("BeforeTheNextPress");
    log->lines.clear();
    Press(onward);
    world.Step(3);
    world.Advance(1.5f);
    EXPECT_FALSE(marker) << onward << " did not load the level again";
    EXPECT_TRUE(Logged("MainMenuUI: Show True"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LootBoxWon"));
}

TEST_F(PeripherySceneTest, AReleaseBuildPlacesNoConsoleAndItsCornerOpensNothing) {
    DevelopmentBuild::Pin(false);
    StartMenu(3);
    EXPECT_EQ(Engine::GameObject::Find(kTrigger), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(kConsole), nullptr);
    EXPECT_EQ(Engine::FindFirstObjectByType<DebugController>(true), nullptr);
}

}  // namespace
