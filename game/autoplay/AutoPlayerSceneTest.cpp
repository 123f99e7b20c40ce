// The player on the game's own scene: the buttons it knows are the ones the scene shows,
// and a press leads where a person's would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/Lane.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/modes/PvpDuelController.h"
#include "game/match/modes/PvpDuelSession.h"
#include "game/match/modes/PvpPlayerCardView.h"
#include "game/match/modes/PvpResultView.h"
#include "game/match/modes/PvpVersusView.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/PvpDuelConfig.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "sdk/startup/ZantryMoxel.h"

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

// The duel switched on by the configuration document: the play button starts it, the
// versus screen names the rival, autoplay plays the phase, the result screen's continue
// reloads the scene, and the rewards and the duel's events are kept.
class AutoPlayerDuelSceneTest : public AutoPlayerSceneTest {
protected:
    AutoPlayerDuelSceneTest() {
        PvpDuelConfig::_config = nullptr;
        PvpDuelConfig::_isSubscribed = false;
        PvpDuelSession::Reset();
        configuration["PvpDuelConfig"] = R"({"enabled": true})";
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        Zantry::Moxel::ZantryMoxel::Internal::backends().customEvent =
            [this](const std::string& name, const Zantry::Moxel::EventContextProperties& p) {
                std::string line = name;
                if (const auto* w = p.Find("won")) won = std::get<bool>(*w);
                if (const auto* count = p.Find("rematch_count"))
                    line += " " + std::to_string(std::get<int32_t>(*count));
                events.push_back(line);
            };
    }
    ~AutoPlayerDuelSceneTest() override {
        PvpDuelConfig::_config = nullptr;
        PvpDuelConfig::_isSubscribed = false;
        PvpDuelSession::Reset();
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log->lines) n += l == line;
        return n;
    }
    // The rival the versus screen revealed, once it did.
    std::string RevealedRival() {
        PvpDuelController* duel = PvpDuelController::_instance;
        if (!duel || !duel->_versusView || !duel->_rivalPlayer) return "";
        PvpVersusView* versus = duel->_versusView.Get();
        if (Text("GameCanvas/SafeArea/DuelVersus/Status/Text") != duel->_foundLabel) return "";
        const std::string shown = versus->_rivalCard->_nameText->text;
        return shown == duel->_rivalPlayer->playerName ? shown : "";
    }
    std::vector<std::string> events;
    bool won = false;
};

TEST_F(AutoPlayerDuelSceneTest, ThePlayButtonStartsADuelThatEndsOnItsResultAndReloads) {
    Start(2);
    const int coins = PlayerInfos::Instance()->coins;
    ASSERT_TRUE(
        world.StepUntil([this] { return Logged("[PvpDuelController] Duel started"); }, 60 * 10));
    EXPECT_FALSE(Logged("RoundManager: TransitionToGame(False, -1)")) << "no league match";
    std::string rival;
    ASSERT_TRUE(world.StepUntil([&] { return !(rival = RevealedRival()).empty(); }, 60 * 10));
    EXPECT_EQ(PvpDuelSession::RivalName, rival);
    ASSERT_TRUE(
        world.StepUntil([this] { return Active("GameCanvas/SafeArea/DuelResult"); }, 60 * 60 * 6));
    EXPECT_EQ(PlayerInfos::Instance()->coins, coins + (won ? 60 : 15));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedCoins", -1), PlayerInfos::Instance()->coins);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedTrophies", -1), won ? 8 : 0);

    ASSERT_TRUE(
        world.StepUntil([this] { return Count("GameManager: init finished") >= 2; }, 60 * 30));
    EXPECT_GE(LogIndexStartingWith(
                  "Autoplay: tap GameCanvas/SafeArea/DuelResult/Panel/ContinueButton at "),
              0);
    EXPECT_FALSE(PvpDuelSession::IsActive);
    EXPECT_EQ(events, (std::vector<std::string>{"pvp_duel_start", "pvp_duel_finish 0"}));
}

TEST_F(AutoPlayerDuelSceneTest, ARematchAcrossTheReloadMeetsTheSameRival) {
    auto& backends = Zantry::Moxel::ZantryMoxel::Internal::backends();
    backends.isRewardedVideoAvailable = [] { return true; };
    backends.showRewardedVideo = [](std::function<void(bool)> done, const std::string&) {
        done(true);
    };
    Start(2);
    std::string rival;
    ASSERT_TRUE(world.StepUntil([&] { return !(rival = RevealedRival()).empty(); }, 60 * 20));
    ASSERT_TRUE(
        world.StepUntil([this] { return Active("GameCanvas/SafeArea/DuelResult"); }, 60 * 60 * 6));
    // Whatever the result, the rematch is what this player chose; the result's buttons are
    // then locked as a press would lock them.
    PvpDuelController* duel = PvpDuelController::_instance;
    duel->_resultView->SetButtonsInteractable(false);
    duel->Rematch();
    ASSERT_TRUE(world.StepUntil(
        [this] { return Count("[PvpDuelController] Duel started (rematch)") == 1; }, 60 * 30));
    std::string second;
    ASSERT_TRUE(world.StepUntil([&] { return !(second = RevealedRival()).empty(); }, 60 * 20));
    EXPECT_EQ(second, rival);
    ASSERT_TRUE(
        world.StepUntil([this] { return Active("GameCanvas/SafeArea/DuelResult"); }, 60 * 60 * 6));
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
              (std::vector<std::string>{"pvp_duel_start", "pvp_duel_finish 0", "pvp_duel_rematch",
                                        "pvp_duel_finish 1"}));
}

// From ten finished games both side modes are on the menu and no invitation covers it (those
// come at exactly seven and nine). Led to one by its button, the player takes the free game
// to its end screen and back to the menu: the free play is stamped and the game's rewards
// saved.
class SideModeAutoplayTest : public AutoPlayerSceneTest {
protected:
    std::string Tail() const {
        std::string out;
        const size_t n = log->lines.size();
        for (size_t i = n > 60 ? n - 60 : 0; i < n; ++i) out += log->lines[i] + "\n";
        return out;
    }
    void PlayMode(const char* button, const char* tag, const char* stampKey) {
        Engine::PlayerPrefs::SetInt("HasTriggeredUpgradeTutorial", 0);
        AutoPlayer* player = Start(10);
        std::vector<std::string> buttons = AutoPlayer::DefaultButtons();
        buttons.insert(buttons.begin(), button);
        player->buttons = buttons;
        ASSERT_TRUE(world.StepUntil([&] { return Active(button); }, 60 * 10));
        ASSERT_TRUE(world.StepUntil([&] { return Logged(std::string(tag) + ": TransitionToGame"); },
                                    60 * 20));
        ASSERT_TRUE(world.StepUntil([&] { return Logged(std::string(tag) + ": TransitionToMenu"); },
                                    60 * 150))
            << Tail();
        world.Advance(1.5f);
        EXPECT_TRUE(Active("GameCanvas/SafeArea/Menu/Home"));
        EXPECT_NE(Engine::PlayerPrefs::GetString(std::string("LastTriggeredTime") + stampKey), "");
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
    }
};

TEST_F(SideModeAutoplayTest, TheHundredPinGameIsPlayedToItsEndAndBack) {
    PlayMode("GameCanvas/SafeArea/Menu/Home/OneHundredPinButton", "100pins", "one_hundred_pin");
    EXPECT_TRUE(Logged("100pins: Clear"));
    EXPECT_GE(LogIndexStartingWith("100pins: rewards for "), 0);
    EXPECT_GE(
        LogIndexStartingWith("Autoplay: tap GameCanvas/SafeArea/OneHundredPinEnd/NoThanksButton"),
        0);
}

TEST_F(SideModeAutoplayTest, ThePinSurvivalGameIsPlayedToItsEndAndBack) {
    PlayMode("GameCanvas/SafeArea/Menu/Home/PinSurvivalButton", "PinSurvival", "pin_survival");
    EXPECT_GE(LogIndexStartingWith("PinSurvival: rewards for stage "), 0);
    EXPECT_GE(LogIndexStartingWith(
                  "Autoplay: tap GameCanvas/SafeArea/PinSurvivalExtraChance/NoThanksButton"),
              0);
    // Whatever stage was reached, what was given is saved.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedCoins", -1), PlayerInfos::Instance()->coins);
}

}  // namespace
}  // namespace Autoplay
