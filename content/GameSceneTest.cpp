#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputHooks.h"
#include "engine/input/ScriptedInput.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHooks.h"
#include "game/match/ball/Ball.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/objects/FinishLineTrigger.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/TutorialManager.h"
#include "game/shell/GameBuildSettings.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/DailyRewards.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/menu/TabBar.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/testing/HeldStartUpServices.h"

namespace {

using Engine::GameObject;

class GameSceneTest : public ShellTesting::ShellTest {
protected:
    GameSceneTest() {
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        Engine::Localization::LocalizationSettings::Reset();
        Engine::LoadStages::Clear();
        RegisterGameShellHooks();
        Content::RegisterGameScene();
        Zantry::Moxel::ZantryMoxelBehaviour::Internal::SetServices(
            std::make_shared<Zantry::Moxel::Testing::HeldStartUpServices>());
    }
    ~GameSceneTest() override {
        Engine::LoadStages::Clear();
        Engine::Localization::LocalizationSettings::Reset();
    }
    // What start-up does: the load-time stages, then the first scene at once.
    void Start(int completedGames) {
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
        world.Step(3);
    }
    // A tap on a button as the event system delivers it.
    void Press(const char* path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        auto* button = go->GetComponent<Engine::UI::Button>();
        ASSERT_TRUE(button && button->IsInteractable()) << path;
        // Nothing drawn over it takes the tap first.
        const Engine::Vector2 centre =
            go->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        const GameObject* hit = Engine::UI::EventSystem::RaycastTopmost(centre);
        bool onIt = false;
        for (const Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            onIt = onIt || t->gameObject() == go;
        std::string under;
        for (const Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            under = t->gameObject()->name + "/" + under;
        ASSERT_TRUE(onIt) << path << " is under " << under;
        button->onClick.Invoke();
    }
    std::string Text(const char* path) {
        GameObject* go = GameObject::Find(path);
        auto* label = go ? go->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text : "<no label at " + std::string(path) + ">";
    }
    bool Active(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    int LogsStarting(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : log->lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The lines of interest, in the order they were written.
    std::vector<std::string> StartUpLines() const {
        auto interesting = [](const std::string& line) {
            for (const char* prefix :
                 {"ShowGameStartLoadingScreen", "GameManager: ", "MainMenuUI: ", "RoundManager: ",
                  "CharacterCreation: ", "PlayerConfig: filled"})
                if (line.rfind(prefix, 0) == 0) return true;
            const std::string filled = "RemoteConfig: filled";
            return line.size() >= filled.size() &&
                   line.compare(line.size() - filled.size(), filled.size(), filled) == 0;
        };
        std::vector<std::string> out;
        for (const auto& line : log->lines)
            if (interesting(line)) out.push_back(line);
        return out;
    }
};

TEST_F(GameSceneTest, FirstLaunchShowsTheMenuAtInitAndCharacterCreationHalfASecondLater) {
    Start(0);
    EXPECT_TRUE(Active("GameCanvas/StartLoadingPanel"));
    FinishSdkInit();
    EXPECT_FALSE(Active("GameCanvas/StartLoadingPanel"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/TutorialButton"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Home/PlayButton"));
    world.Advance(0.6f);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/CharacterCreationUI"));

    const std::vector<std::string> want = {
        "ShowGameStartLoadingScreen: True",
        "MonetizationRemoteConfig: filled",
        "RemoteConfig: filled",
        "LeagueRemoteConfig: filled",
        "PlayerConfig: filled",
        "GameManager: init finished",
        "MainMenuUI: Show True",
        "ShowGameStartLoadingScreen: False",
        // The tab bar opens on the home tab once the SDK is up.
        "MainMenuUI: Show True",
        "CharacterCreation: Show True",
    };
    EXPECT_EQ(StartUpLines(), want);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(GameSceneTest, WithOneFinishedGameTheLeagueMatchStartsAtOnce) {
    Start(1);
    FinishSdkInit();
    const std::vector<std::string> want = {
        "ShowGameStartLoadingScreen: True",
        "MonetizationRemoteConfig: filled",
        "RemoteConfig: filled",
        "LeagueRemoteConfig: filled",
        "PlayerConfig: filled",
        "GameManager: init finished",
        "MainMenuUI: Show True",
        "RoundManager: TransitionToGame(False, -1)",
        "ShowGameStartLoadingScreen: False",
        "MainMenuUI: Show True",
    };
    EXPECT_EQ(StartUpLines(), want);
    EXPECT_FALSE(Active("SkinCamera"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// The cameras drawing onto the screen that would draw something of the scene now shown.
std::vector<std::string> ScreenCamerasDrawingTheScene() {
    const auto renderers = Engine::FindObjectsByType<Engine::Renderer>();
    std::vector<std::string> out;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (camera->targetTexture || !camera->gameObject()->activeInHierarchy()) continue;
        for (const Engine::Renderer* r : renderers)
            if (r->isActiveAndEnabled() && camera->cullingMask.Contains(r->gameObject()->layer)) {
                out.push_back(camera->gameObject()->name);
                break;
            }
    }
    return out;
}

// The menu character's camera draws only the menu character; every screen, the menus and
// the matches, is drawn by the main camera alone.
TEST_F(GameSceneTest, OnlyTheMainCameraDrawsCharacterCreationAndTheTutorial) {
    const std::vector<std::string> mainOnly = {"Main Camera"};
    Start(0);
    FinishSdkInit();
    world.Advance(1);
    EXPECT_EQ(ScreenCamerasDrawingTheScene(), mainOnly) << "character creation";
    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    hub->LoadTutorial();
    world.Advance(2);
    auto* tutorial = dynamic_cast<TutorialManager*>(hub->tutorialManager.Get());
    ASSERT_TRUE(tutorial && tutorial->laneObject);
    EXPECT_EQ(ScreenCamerasDrawingTheScene(), mainOnly) << "the tutorial";
}

TEST_F(GameSceneTest, OnlyTheMainCameraDrawsTheHomeScreen) {
    Start(3);
    FinishSdkInit();
    world.Advance(1);
    ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
    EXPECT_EQ(ScreenCamerasDrawingTheScene(), std::vector<std::string>{"Main Camera"});
}

// The home screen shows the menu bowler whole from the first frame of the menu, also when a
// menu tutorial holds the tab bar to another tab and the home tab's camera move is refused.
TEST_F(GameSceneTest, TheHomeScreenFramesTheMenuBowlerWhileATutorialHoldsTheTabBar) {
    Start(3);
    auto* tabs = Engine::FindFirstObjectByType<TabBar>();
    ASSERT_NE(tabs, nullptr);
    tabs->SetDesiredTab(3);
    FinishSdkInit();
    world.Advance(1);
    ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
    GameObject* bowler = GameObject::Find("MenuBowler");
    ASSERT_NE(bowler, nullptr);
    Engine::Camera* view = Engine::Camera::main();
    ASSERT_NE(view, nullptr);
    const Engine::Vector3 at = bowler->transform()->position();
    // Feet half a unit under the origin, the head's top two and a half over the feet.
    for (const Engine::Vector3 point :
         {at - Engine::Vector3{0, 0.5f, 0}, at + Engine::Vector3{0, 2, 0}}) {
        const Engine::Vector3 v = view->WorldToViewportPoint(point);
        EXPECT_GT(v.z, 0);
        EXPECT_TRUE(v.x > 0.1f && v.x < 0.9f && v.y > 0.05f && v.y < 0.95f) << v.x << " " << v.y;
    }
}

TEST_F(GameSceneTest, TheHubIsTheFirstObjectOfTheScene) {
    Start(0);
    GameObject* first = nullptr;
    for (const auto& go : Engine::World::objects())
        if (!go->isKeptAcrossLoads()) {
            first = go.get();
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<GameManager>(), nullptr);
}

// Counts the balls entering the trigger it is added to.
class EntryProbe : public Engine::Component {
public:
    int entries = 0;
    void OnTriggerEnter(Engine::Collider* other) override {
        if (other && other->CompareTag("Ball")) ++entries;
    }
};

// A league match with scripted swipes, on the real lanes: the finish line ends a straight
// throw, the gutter's catch zone a gutter ball, and the turn timer a turn left alone.
TEST_F(GameSceneTest, TheLaneEndTheCatchZoneAndTheTurnTimerEndTheLocalThrows) {
    Engine::RegisterPhysicsHooks();
    Start(1);
    FinishSdkInit();
    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    RoundManager* round = hub->roundManager.Get();
    ASSERT_NE(round, nullptr);
    auto localBall = [round]() { return dynamic_cast<Ball*>(round->playerBall.Get()); };
    auto inHand = [&] {
        Ball* b = localBall();
        return b && b->isInteractable && !b->IsThrown();
    };
    ASSERT_TRUE(world.StepUntil(inHand, 60 * 40));
    Ball* ball = localBall();
    ::Lane* lane = nullptr;
    for (const auto& driver : round->lanes)
        if (auto* l = dynamic_cast<::Lane*>(driver.Get()); l && l->isPlayerLane) lane = l;
    ASSERT_NE(lane, nullptr);
    ASSERT_TRUE(lane->currentMap);
    // Each frame brings its own map: its objects are looked up for each throw.
    auto finishLine = [&] {
        return lane->currentMap ? lane->currentMap->GetComponentInChildren<FinishLineTrigger>(true)
                                : nullptr;
    };
    int resets = 0;
    int wasted = 0;
    ball->onReset.Add([&] { ++resets; });
    ball->onThrowWasted.Add([&] { ++wasted; });
    const float w = static_cast<float>(Engine::Screen::width());
    auto swipe = [w] { Engine::Input::ScriptedInput::Swipe({w / 2, 150}, {w / 2, 600}, 0.25f); };

    // A straight throw: the alley-end shot at the line, the reset after the lane end.
    world.Advance(0.5f);
    Engine::Ref<FinishLineTrigger> line = finishLine();
    ASSERT_TRUE(line);
    const int resetsBefore = resets;
    swipe();
    ASSERT_TRUE(world.StepUntil([&] { return ball->IsThrown(); }, 60));
    ASSERT_TRUE(world.StepUntil([&] { return line->isTriggered; }, 60 * 5));
    const float crossed = Engine::Time::time();
    world.Step();
    EXPECT_EQ(LogsStarting("CameraMovement: MoveToTarget: AlleyEnd "), 1);
    ASSERT_TRUE(
        world.StepUntil([&] { return ball->reachedLaneEnd || resets > resetsBefore; }, 60 * 5));
    EXPECT_TRUE(ball->reachedLaneEnd) << "the lane end came first";
    EXPECT_NEAR(Engine::Time::time() - crossed, 1.8f, 0.05f);
    ASSERT_TRUE(world.StepUntil([&] { return resets > resetsBefore; }, 60 * 5));
    world.Advance(1);
    EXPECT_EQ(resets, resetsBefore + 1);

    // Into the gutter: the catch zone resets the ball; it never reaches the line.
    ASSERT_TRUE(world.StepUntil(inHand, 60 * 10));
    world.Advance(0.5f);
    ASSERT_TRUE(inHand());
    line = finishLine();
    ASSERT_TRUE(line && lane->currentMap->transform()->Find("CatchGutterRight"));
    auto* gutter = lane->currentMap->transform()
                       ->Find("CatchGutterRight")
                       ->gameObject()
                       ->AddComponent<EntryProbe>();
    const int beforeGutter = resets;
    const Engine::Vector3 aside = ball->transform()->position() + Engine::Vector3(2.8f, 0, 0);
    ball->temporarySpawnpoint = aside;
    ball->transform()->SetPosition(aside);
    swipe();
    ASSERT_TRUE(world.StepUntil([&] { return ball->IsThrown(); }, 60));
    ASSERT_TRUE(world.StepUntil([&] { return resets > beforeGutter; }, 60 * 5));
    EXPECT_EQ(gutter->entries, 1);
    EXPECT_FALSE(ball->reachedLaneEnd);
    EXPECT_FALSE(line->isTriggered);
    EXPECT_EQ(LogsStarting("CameraMovement: MoveToTarget: AlleyEnd "), 1);

    // A turn left alone: 15 s later the throw is wasted and the ball reset.
    ASSERT_TRUE(world.StepUntil(inHand, 60 * 10));
    auto* timer = round->GetComponent<GameTimer>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isRunning && timer->isEnabled);
    world.Advance(timer->currentTime - 0.2f);
    EXPECT_EQ(wasted, 0);
    EXPECT_TRUE(timer->IsShown());
    world.Advance(0.4f);
    EXPECT_EQ(wasted, 1);
    EXPECT_TRUE(timer->timesoutNotif->activeSelf());
    const int before = resets;
    world.Advance(1.2f);
    EXPECT_EQ(resets, before + 1);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// Which keys the table must hold is collected from their uses (LocalizationKeysTest.cpp);
// here the table loads and formats its arguments.
// The end screen's next button with a bag due (the match saved the third final): the bag
// opens in the 3D opening, the reel stops on the prize, and leaving the prize goes back to
// the menu through a reload. The progress is taken when the bag opens.
TEST_F(GameSceneTest, AnEarnedBagOpensAndItsButtonLeadsBackToTheMenu) {
    Start(5);
    FinishSdkInit();
    auto* leagues = Engine::FindFirstObjectByType<LeagueManager>();
    ASSERT_TRUE(leagues && leagues->SelectedLeague() && leagues->SelectedLeague()->lootBox);
    const auto bag = leagues->SelectedLeague()->lootBox;
    PlayerInfos* infos = PlayerInfos::Instance();
    infos->SetLootboxProgressCount(bag->name, 3);

    auto* end = Engine::FindFirstObjectByType<EndGameUI>();
    ASSERT_NE(end, nullptr);
    end->AddLootBoxEvent(bag);
    end->NextSequenceEvent();
    EXPECT_EQ(infos->GetLootboxProgressCount(bag->name), 0);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton"));
    EXPECT_TRUE(Active("LootBagOpeningScene/LootBagModel"));
    EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(), [](const std::string& l) {
        return l.rfind("CameraMovement: MoveToTarget: LootboxOpening", 0) == 0;
    }));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu"));

    Press("GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton");
    world.Advance(0.5f);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LootBox/Reel"));
    world.Advance(6);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LootBoxWon"));
    // With the bonus offered, "no thanks" stands in for next.
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LootBoxWon/NextButton"));
    ASSERT_TRUE(Active("GameCanvas/SafeArea/LootBoxWon/SkipButton"));
    const std::string prizeRarity = Engine::EnumToString(
        Engine::FindFirstObjectByType<LootBoxManager>()->currentPrize()->rarity);
    EXPECT_TRUE(Active(("GameCanvas/SafeArea/LootBoxWon/" + prizeRarity).c_str())) << prizeRarity;

    Press("GameCanvas/SafeArea/LootBoxWon/SkipButton");
    world.Advance(2);
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "GameManager: init finished"), 2);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/PlayButton"));
    EXPECT_EQ(PlayerInfos::Instance()->GetLootboxProgressCount(bag->name), 0);
}

// The same bag with the 2D opening (remote setting `lootbag3d` off): its open button, the
// interstitial's turn (none is ready here), the reel and the prize.
TEST_F(GameSceneTest, WithoutThe3DBagTheOpenButtonOpensTheEarnedBag) {
    configuration["MonetizationRemoteConfig"] = R"({"lootbag3d": false})";
    Start(5);
    FinishSdkInit();
    const auto bag = Engine::FindFirstObjectByType<LeagueManager>()->SelectedLeague()->lootBox;
    auto* end = Engine::FindFirstObjectByType<EndGameUI>();
    end->AddLootBoxEvent(bag);
    end->NextSequenceEvent();
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LootBagOpen3D"));
    Press("GameCanvas/SafeArea/LootBagOpen/OpenButton");
    world.Advance(0.5f);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LootBagOpen"));
    ASSERT_TRUE(Active("GameCanvas/SafeArea/LootBox/SkipReelButton"));
    Press("GameCanvas/SafeArea/LootBox/SkipReelButton");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LootBoxWon"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LootBoxWon/SkipButton"));
}

// The home tab shows the league and the bag progress; the tabs switch their screens; the
// daily rewards open from home and close with the tab bar's back button.
TEST_F(GameSceneTest, TheMenuShowsHomeAndSwitchesTabs) {
    Engine::PlayerPrefs::SetInt("SavedTrophies", 10);
    // Seen before: the upgrade tutorial would hold the tab bar to the inventory.
    Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
    Start(5);
    auto* leagues = Engine::FindFirstObjectByType<LeagueManager>();
    PlayerInfos::Instance()->SetLootboxProgressCount(leagues->SelectedLeague()->lootBox->name, 2);
    FinishSdkInit();
    world.Advance(1);
    EXPECT_EQ(Text("GameCanvas/SafeArea/Menu/Home/League/LeagueIndex/Text"), "League 1");
    const std::string progress = Text("GameCanvas/SafeArea/Menu/Home/LootBag/LootBagProgress/Text");
    EXPECT_NE(progress.find("2/3"), std::string::npos) << progress;
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/LootBag/Marker2"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Home/LootBag/Marker3"));
    EXPECT_EQ(Text("GameCanvas/SafeArea/Menu/TopBar/Trophies/Value/Text"), "10");

    const char* screens[5] = {"Tournament", "Shop", "Home", "SkillTree", "Inventory"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        Press(("GameCanvas/SafeArea/Menu/TabBar/Tab" + std::to_string(tab)).c_str());
        world.Step();
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(Active((std::string("GameCanvas/SafeArea/Menu/") + screens[other]).c_str()),
                      other == tab)
                << screens[other];
        EXPECT_TRUE(Active(
            ("GameCanvas/SafeArea/Menu/TabBar/Tab" + std::to_string(tab) + "/Tab Active").c_str()));
    }
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab2");
    Press("GameCanvas/SafeArea/Menu/Home/DailyRewardsButton");
    EXPECT_TRUE(Active("GameCanvas/SafeArea/DailyRewards"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/BackButton"));
    Press("GameCanvas/SafeArea/Menu/BackButton");
    EXPECT_FALSE(Active("GameCanvas/SafeArea/DailyRewards"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/BackButton"));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// DAILY rings its Claim highlight only while today's reward is there to claim: after the
// claim, and after any reload of the menu's scene the same day.
TEST_F(GameSceneTest, DailyShowsNoClaimOnADayAlreadyClaimedAfterAReload) {
    constexpr const char* kRing = "GameCanvas/SafeArea/Menu/Home/DailyRewardsButton/Highlight";
    constexpr const char* kLabel = "GameCanvas/SafeArea/Menu/Home/DailyRewardsButton/Holder";
    Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
    Start(5);
    FinishSdkInit();
    world.Advance(1);
    EXPECT_TRUE(Active(kRing)) << "a new day's reward";
    EXPECT_TRUE(Active(kLabel));
    auto* daily = Engine::FindFirstObjectByType<DailyRewards>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->ClaimReward());
    world.Advance(1);
    EXPECT_FALSE(Active(kRing)) << "claimed";

    for (int reload = 0; reload < 2; ++reload) {
        SCOPED_TRACE(reload);
        if (reload == 0)
            GameManager::Instance()->LoadNextLevel();
        else
            GameManager::Instance()->LoadMenuSequence();
        world.Advance(2);
        ASSERT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
        EXPECT_TRUE(Engine::FindFirstObjectByType<DailyRewards>()->HasClaimedDailyReward());
        EXPECT_FALSE(Active(kRing));
        EXPECT_FALSE(Active(kLabel));
    }
}

TEST(GameContentTest, TheEnglishTableLoadsAndFormatsItsArguments) {
    Engine::Testing::TestWorld world;
    Engine::Localization::LocalizationSettings::Reset();
    auto table = Engine::Localization::LocalizationSettings::GetStringTable("Game", "en");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLocalizedString("Lootbox.Bag", "Gold"), "Gold Bag");
    Engine::Localization::LocalizationSettings::Reset();
}

TEST(GameContentTest, TheBuildSettingsHaveTheShapesTheServicesExpect) {
    GameBuildSettings::Reload();
    const GameBuildSettings& s = GameBuildSettings::Get();
    // An 8-character live prefix, 65 lowercase hexadecimal digits, a dot, 22 base64url.
    auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
    };
    auto base64url = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    };
    const std::string& key = s.ostrimApiKey;
    ASSERT_EQ(key.size(), 96u);
    EXPECT_TRUE(std::all_of(key.begin() + 8, key.begin() + 73, hex));
    EXPECT_EQ(key[73], '.');
    EXPECT_TRUE(std::all_of(key.begin() + 74, key.end(), base64url));
    ASSERT_EQ(s.ostrimVendorId.size(), 24u);
    EXPECT_TRUE(std::all_of(s.ostrimVendorId.begin(), s.ostrimVendorId.end(), hex));
    EXPECT_EQ(s.discordInviteUrl.rfind("https://", 0), 0u);
}

// The match that starts at init: the wipe already covers the screen in the frame the start
// panel goes, and leaves it the usual way once the match's screens are up.
TEST_F(GameSceneTest, TheWipeCoversTheMenuFromTheFirstFrameOfAMatchStartedAtInit) {
    Start(1);
    FinishSdkInit();
    auto covers = [] {
        GameObject* wipe = GameObject::Find("GameCanvas/SafeArea/LoadingWipe");
        if (!wipe || !wipe->activeInHierarchy()) return false;
        Engine::UI::Canvas::UpdateLayout();
        const Engine::Rect r = wipe->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        return r.x <= 0 && r.y <= 0 && r.xMax() >= static_cast<float>(Engine::Screen::width()) &&
               r.yMax() >= static_cast<float>(Engine::Screen::height()) * 0.9f;
    };
    EXPECT_FALSE(Active("GameCanvas/StartLoadingPanel"));
    EXPECT_TRUE(covers()) << "at once";
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        EXPECT_TRUE(covers()) << "frame " << frame;
    }
    world.Advance(3);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LoadingWipe")) << "gone once the lobby is up";
}

}  // namespace
