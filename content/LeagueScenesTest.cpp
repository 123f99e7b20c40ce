// The league screens, the menu backdrop and the throw bar as the Game scene builds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/match/ball/ThrowInputUI.h"
#include "game/match/modes/LeagueSelectItemUI.h"
#include "game/match/modes/LeagueTabUI.h"
#include "game/match/modes/LeagueUI.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/ThrowBar.h"
#include "game/match/round/scenery/EndlessBackground.h"
#include "game/match/round/scenery/PlanarReflection.h"
#include "game/shell/GameManager.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/menu/TabBar.h"

namespace {

using Engine::GameObject;

// Drives the loaded Game scene through taps and simulated time, then checks what the league cards,
// the league ladder, the backdrop, the throw bar and the reflection camera show. Each test begins
// with Open, which seeds the saved progress, loads the scene and waits until the home screen can
// be tapped. Taps go through Press, and the tests then move time on with world.Step or
// world.Advance, so a check straight after a tap sees the state the click itself left. Results are
// read from the components of objects found by path and from the captured log.
constexpr const char* kCards = "GameCanvas/SafeArea/LeagueSelect/Cards/Content";

class LeagueScenesTest : public SceneTesting::GameSceneFixture {
protected:
    // Three games played and 140 trophies: the second league (60) reached, the third (150)
    // not.
    void Open() {
        // The saved values go in before the scene loads, so whatever the scene reads while
        // starting up already sees them.
        Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
        Engine::PlayerPrefs::SetInt("SavedTrophies", 140);
        LoadGameScene();
        world.Step(3);
        // The fixture installs start-up services that are held, so SDK init stays pending until
        // this call finishes it.
        FinishSdkInit();
        // The home screen's play button has grown in.
        world.Advance(3);
    }
};

TEST_F(LeagueScenesTest, ThePlayButtonOpensTheCardsOnTheSelectedLeagueAndItsCardStartsTheMatch) {
    Open();
    // The ASSERTs inside Press return from Press alone. If the button is covered or not
    // interactable, the click is never invoked, the failure is recorded and the test goes on with
    // the next line.
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    world.Step(2);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/BackButton"));
    GameObject* content = GameObject::Find(kCards);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->transform()->childCount(), 13);

    // The second league's card, centred on the screen, with its texts.
    const std::string card = std::string(kCards) + "/League2";
    auto* rect = GameObject::Find(card)->GetComponent<Engine::UI::RectTransform>();
    // 540 is half of the fixture's 1080 pixel width. The tolerance of 2 pixels leaves room for a
    // scroll position that is not exact.
    EXPECT_NEAR(rect->ScreenRect().center().x, 540, 2);
    auto* parts = GameObject::Find(card)->GetComponent<LeagueSelectItemUI>();
    EXPECT_EQ(parts->nameText->text, "Rookie");
    EXPECT_EQ(parts->coinBonusText->text, "+10%");
    EXPECT_EQ(parts->nextRequiredTrophiesText->text, "150");
    EXPECT_TRUE(parts->currentLeagueMarker->activeSelf());
    EXPECT_EQ(parts->packSlots[0].name->text, "Bumpers");
    EXPECT_FALSE(parts->packSlots[1].root->activeSelf()) << "one pack, one slot";
    // 140 trophies fall short of the 150 the third league asks for, so its card offers no play
    // button.
    EXPECT_FALSE(GameObject::Find(std::string(kCards) + "/League3")
                     ->GetComponent<LeagueSelectItemUI>()
                     ->playButton->gameObject()
                     ->activeSelf());
    EXPECT_EQ(GameObject::Find(std::string(kCards) + "/League13")
                  ->GetComponent<LeagueSelectItemUI>()
                  ->lockedRequiredTrophiesText->text,
              "2700");

    // The back button leads home; the play button opens the cards again.
    Press("GameCanvas/SafeArea/Menu/BackButton");
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
    // Home has just come back, and its play button gets the same three seconds as in Open before
    // Press looks for it under its own centre.
    world.Advance(3);
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    world.Step(2);

    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub && hub->roundManager && hub->roundManager->menuMap);
    // activeInHierarchy also counts the parents, so the backdrop passes only if nothing above it
    // is switched off.
    EXPECT_TRUE(hub->roundManager->menuMap->activeInHierarchy()) << "the backdrop in the menu";
    Press(card + "/PlayButton");
    EXPECT_TRUE(Logged("RoundManager: TransitionToGame(False, -1)"));
    // No time has passed since the press, so the skin camera has to go off within the click
    // itself. The cards are checked only after the next second, because they stay up for half a
    // second.
    EXPECT_FALSE(hub->SkinCamera->activeSelf());
    world.Advance(1);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/LeagueSelect"));
    EXPECT_FALSE(hub->roundManager->menuMap->activeInHierarchy()) << "hidden for the match";
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// The card stays up for half a second after its play button is pressed: two taps in one
// frame and a third 0.3 s later start one match, with one row of lanes. By then the wipe
// coming in lies over the card; the button is pressed directly, as a tap reaching it would.
TEST_F(LeagueScenesTest, QuickTapsOnACardsPlayButtonStartOneMatch) {
    Open();
    Press("GameCanvas/SafeArea/Menu/Home/PlayButton");
    world.Step(2);
    const std::string play = std::string(kCards) + "/League2/PlayButton";
    Press(play);
    // Nothing steps the world between the two presses, so both land in one frame. Press also
    // requires the button to be interactable and uncovered the second time, so the second click
    // really is delivered.
    Press(play);
    world.Advance(0.3f);
    Engine::GameObject* button = GameObject::Find(play);
    ASSERT_TRUE(button && button->activeInHierarchy());
    // Invoking onClick skips the checks Press makes for interactability and for what lies on top.
    // The single start therefore has to come from what the click runs, not from the button being
    // out of reach.
    button->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    // Counts the log lines that begin with TransitionToGame or carry it after a prefix, as in
    // "RoundManager: TransitionToGame(False, -1)". Each matching line adds one.
    auto starts = [this] {
        int n = 0;
        for (const auto& line : log->lines)
            n += line.rfind("TransitionToGame", 0) == 0 ||
                 line.find(": TransitionToGame") != std::string::npos;
        return n;
    };
    EXPECT_EQ(starts(), 1);
    // The count is taken again after 16 seconds, so a start that was queued by an extra tap and
    // ran late would show up too.
    world.Advance(16);
    EXPECT_EQ(starts(), 1);
    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub && hub->roundManager);
    EXPECT_EQ(hub->roundManager->lanes.size(), 9u);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(LeagueScenesTest, TheLadderIsTheFirstTabWhileTournamentsAreOff) {
    Open();
    // The settings are copied, changed and put back as a new object before Tab0 is pressed; the
    // object that was current until then stays unmodified.
    auto config = std::make_shared<RemoteConfig>(*RemoteConfig::config);
    config->tournamentMode = false;
    RemoteConfig::config = config;
    Press("GameCanvas/SafeArea/Menu/TabBar/Tab0");
    world.Advance(0.5f);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/LeagueLadder"));
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Tournament"));
    auto* ladder = Engine::FindFirstObjectByType<LeagueUI>();
    // This has to be an ASSERT, since the lines below index into the list. Index 1 is the tab
    // named LeagueTab2: the list counts from zero, the names from one.
    ASSERT_EQ(ladder->leagueTabs.size(), 13u);
    const LeagueTabUI& rookie = *ladder->leagueTabs[1];
    EXPECT_EQ(rookie.gameObject()->name, "LeagueTab2");
    EXPECT_EQ(rookie.nameText->text, "Rookie");
    EXPECT_EQ(rookie.leagueNumberText->text, "League 2");
    // The same bonus that the league's card shows as "+10%" appears here as a multiplier.
    EXPECT_EQ(rookie.coinsMultiplierText->text, "x1.1");
    EXPECT_TRUE(rookie.currentLeagueMarker->activeSelf());
    EXPECT_NE(rookie.oddsTexts[0]->text.find('%'), std::string::npos);
    EXPECT_FLOAT_EQ(ladder->leagueTabs[0]->progressSlider->value(), 1) << "a passed league";
    EXPECT_EQ(rookie.mapRow->childCount(), 1);
    EXPECT_TRUE(Logged("LeagueTab: LeagueTab2"));
    // The bar is compared to within 0.0001, so it gets two more seconds to settle first. With the
    // numbers below, 80 / 90 x 0.9 gives 0.8, and the added 0.1 makes 0.9.
    world.Advance(2);
    // (140 - 60) / (150 - 60) x 0.9 + 0.1
    EXPECT_NEAR(rookie.progressSlider->value(), 80.0f / 90 * 0.9f + 0.1f, 1e-4f);
    EXPECT_EQ(rookie.progressText->text, "140");
    // The selected tab is in view.
    const auto* view = ladder->scrollRect->GetComponent<Engine::UI::RectTransform>();
    const auto* tab = rookie.GetComponent<Engine::UI::RectTransform>();
    // Only the tab's centre has to lie inside the scroll view; its edges may be cut off.
    EXPECT_TRUE(view->ScreenRect().Contains(tab->ScreenRect().center()));
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(LeagueScenesTest, TheSceneCarriesTheBackdropTheThrowBarAndTheReflectionCamera) {
    Open();
    GameManager* hub = GameManager::Instance();
    ASSERT_TRUE(hub->roundManager->menuMap);
    auto* backdrop = hub->roundManager->menuMap->GetComponent<EndlessBackground>();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_FALSE(backdrop->backgroundTiles.empty());
    // The position is kept before time moves, because the check after the half second compares the
    // same tile with itself: flowing means its z goes down.
    const float z = backdrop->backgroundTiles[1]->position().z;
    world.Advance(0.5f);
    EXPECT_LT(backdrop->backgroundTiles[1]->position().z, z) << "the road flows";
    // Fails only when both lists are empty; cars on one side of the road are enough.
    EXPECT_FALSE(backdrop->leftLaneCars().empty() && backdrop->rightLaneCars().empty());

    auto* bar = Engine::FindFirstObjectByType<ThrowBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsDisplaying());
    EXPECT_FALSE(bar->bar->activeSelf());
    EXPECT_NE(bar->gameObject()->GetComponent<ThrowInputUI>(), nullptr);
    EXPECT_EQ(bar->transform()->parent()->gameObject()->name, "HUD");

    ASSERT_TRUE(hub->ReflectionCamera);
    EXPECT_FALSE(hub->ReflectionCamera->activeSelf()) << "off until a floor mirrors";
    // The floor under a mirror is left out of its picture.
    const int unreflected = Engine::LayerMask::NameToLayer(PlanarReflection::kUnreflectedLayerName);
    // A negative number means the layer name is not known, and the mask check below would then say
    // nothing about the floor.
    ASSERT_GE(unreflected, 0);
    EXPECT_FALSE(
        hub->ReflectionCamera->GetComponent<Engine::Camera>()->cullingMask.Contains(unreflected));
}

}  // namespace
