// The player on the game's own scene: the buttons it knows are the ones the scene shows,
// and a press leads where a person's would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/GameManager.h"

namespace Autoplay {
namespace {

using Engine::GameObject;

class AutoPlayerSceneTest : public SceneTesting::GameSceneFixture {
protected:
    // Start-up as the app does it with --autoplay, until the SDK has finished its init.
    AutoPlayer* Start(int completedGames) {
        if (completedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", completedGames);
        LoadGameScene();
        AutoPlayer* player = AutoPlayer::Install(1);
        world.Step(3);
        FinishSdkInit();
        return player;
    }
    int LogIndexStartingWith(const std::string& prefix) const {
        for (size_t i = 0; i < log->lines.size(); ++i)
            if (log->lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(AutoPlayerSceneTest, ANewPlayerConfirmsCharacterCreationAndTheTutorialStarts) {
    Start(0);
    ASSERT_TRUE(
        world.StepUntil([this] { return Logged("TutorialManager: TransitionToGame"); }, 60 * 5));
    EXPECT_GE(LogIndexStartingWith(
                  "Autoplay: tap GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton at "),
              0);
    // Character creation came first; the menu's tutorial button under it was left alone.
    EXPECT_EQ(LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/Menu/Home/TutorialButton"),
              -1);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/CharacterCreationUI"));
}

TEST_F(AutoPlayerSceneTest, ThePlayButtonOfTheMenuOpensTheLeagueSelection) {
    // Seen before: the upgrade tutorial would send the player to the inventory first.
    Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
    AutoPlayer* player = Start(2);
    EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home/PlayButton"));
    ASSERT_TRUE(
        world.StepUntil([this] { return Active("GameCanvas/SafeArea/LeagueSelect"); }, 60 * 5));
    EXPECT_GE(LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton at "),
              0);
    EXPECT_EQ(player->taps(), 1);
    EXPECT_FALSE(Active("GameCanvas/SafeArea/Menu/Home"));
}

// The upgrade tutorial holds the tab bar to the gear tab: the player goes there, comes back
// home and plays.
TEST_F(AutoPlayerSceneTest, AMenuTutorialsTabIsVisitedBeforeThePlayButton) {
    Start(2);
    ASSERT_TRUE(Logged("TutoUpgrade: start"));
    ASSERT_TRUE(
        world.StepUntil([this] { return Active("GameCanvas/SafeArea/LeagueSelect"); }, 60 * 10));
    const int gear = LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab4 ");
    const int home = LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab2 ");
    const int play =
        LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton ");
    ASSERT_GE(gear, 0);
    EXPECT_LT(gear, home);
    EXPECT_LT(home, play);
}

TEST_F(AutoPlayerSceneTest, AfterOneGameTheMatchStartsWithoutAPress) {
    AutoPlayer* player = Start(1);
    EXPECT_TRUE(Logged("RoundManager: TransitionToGame(False, -1)"));
    // The loading wipe comes over the menu before a player would have pressed anything.
    world.Advance(10.0f);
    EXPECT_EQ(player->taps(), 0);
}

// From player level 3 the skill panel comes before play: autoplay picks the skill it can
// (Power, learnt) and the match goes on to its first frame with Power on the local lane.
TEST_F(AutoPlayerSceneTest, PastLevelTwoThePanelIsAnsweredAndTheFirstFrameIsPlayed) {
    Engine::PlayerPrefs::SetInt("SavedPlayerLevel", 3);
    Engine::PlayerPrefs::SetInt("SkillLevelPower", 1);
    Start(1);
    RoundManager* round = GameManager::Instance()->roundManager.Get();
    ASSERT_NE(round, nullptr);
    auto* picker = dynamic_cast<SkillPicker*>(round->skillPicker.Get());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return picker->skillPickerPanel->activeSelf(); }, 60 * 30));
    ASSERT_TRUE(world.StepUntil([this] { return Logged("Picked skill: 0"); }, 60 * 10));
    EXPECT_GE(
        LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/SkillPicker/Slots/SkillSlot at "),
        0);
    EXPECT_FALSE(Logged("RoundManager: no skill picker; play starts at once"));

    ::Lane* lane = nullptr;
    for (const auto& driver : round->lanes)
        if (auto* l = dynamic_cast<::Lane*>(driver.Get()); l && l->isPlayerLane) lane = l;
    ASSERT_NE(lane, nullptr);
    auto* frames = lane->GetComponent<FrameManager>();
    auto* skills = lane->GetComponent<SkillManager>();
    EXPECT_EQ(skills->powerForce, 2.5f);  // the content's first level
    EXPECT_TRUE(picker->pickedSkillSlotHUD[0]->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return frames->currentFrame >= 1; }, 60 * 60));
    EXPECT_FALSE(picker->skillPickerPanel->activeSelf());
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

}  // namespace
}  // namespace Autoplay
