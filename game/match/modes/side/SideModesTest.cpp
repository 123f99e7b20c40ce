// The two side games on a real lane with its pins, a ball the test throws, the roster, the
// score, the game timer and the rewarded videos answered by the test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/match/lane/LaneTestSupport.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/modes/side/PinSurvivalManager.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/match/round/SkillPicker.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/SkillTree.h"
#include "sdk/startup/ZantryMoxel.h"

namespace {

using Engine::GameObject;
using LaneTesting::TestBall;

// Buttons start hidden, so one found active in a test was shown by the mode, and Press fails on
// one the mode never turned on.
GameObject* NewButton(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Engine::UI::Button>();
    go->SetActive(false);
    return go;
}

Engine::UI::Label* NewLabel(const std::string& name, Engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go->AddComponent<Engine::UI::Label>();
}

// Shared fixture. A derived constructor saves the game count, calls Build for its mode, fills the
// mode's own fields and only then steps the world. The helpers below work through base, so they
// serve both modes.
class SideModesTest : public ShellTesting::ShellTest {
protected:
    SideModesTest() {
        auto& backends = Zantry::Moxel::ZantryMoxel::Internal::backends();
        // The answer comes at once, inside the call: done runs before showRewardedVideo returns,
        // with videoAnswer as it stands at that moment. A test must therefore set videoAnswer
        // before the press that asks for a video. The placement is recorded for refused videos
        // too.
        backends.showRewardedVideo = [this](std::function<void(bool)> done,
                                            const std::string& placement) {
            videos.push_back(placement);
            done(videoAnswer);
        };
        LaneTesting::RegisterTestTemplates();
        // The name has to match the playerPrefab that Build hands to Multiplayer. The ball carries
        // a TestBall because BallOf casts the mode's ball to that type and would return null for
        // another.
        Engine::Templates::Register("SideParticipant", [] {
            GameObject* go = GameObject::Create("Participant");
            GameObject* ballObject = GameObject::Create("Ball");
            ballObject->tag = "Ball";
            ballObject->transform()->SetParent(go->transform());
            ballObject->AddComponent<TestBall>();
            return go;
        });
    }

    // Call it before Build, which creates the PlayerInfos. A test that needs another count later
    // sets levelId on infos instead.
    void SetGames(int games) { Engine::PlayerPrefs::SetInt("SavedLevelId", games); }

    // The scene around a mode; `make` adds the mode's component and its own fields.
    template <class M>
    M* Build() {
        // The scope stays open until Build returns, so the shared objects and fields are all in
        // place before it closes. Nothing steps the world in here; the caller does that once the
        // mode's own fields are set.
        Engine::World::BuildScope scope;
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        GameObject::Create("Localizer")->AddComponent<Localizer>()->stringTable = "Game";
        GameObject* canvas = GameObject::Create("GameCanvas");
        ui = canvas->AddComponent<GameUIManager>();
        ui->menuObject = GameObject::Create("Menu");
        ui->hudObject = GameObject::Create("HUD");
        ui->hudObject->SetActive(false);
        player = GameObject::Create("Player")->AddComponent<Player>();
        GameObject* rm = GameObject::Create("RoundManager");
        rm->AddComponent<RoundManager>();
        rm->AddComponent<SkillTree>();
        multiplayer = rm->AddComponent<Multiplayer>();
        multiplayer->playerPrefab = {"SideParticipant"};
        timer = rm->AddComponent<GameTimer>();
        level = rm->AddComponent<PlayerLevel>();
        score = GameObject::Create("Score")->AddComponent<Score>();
        camera = GameObject::Create("Camera")->AddComponent<LaneTesting::TestCamera>();

        M* mode = GameObject::Create("Mode")->AddComponent<M>();
        mode->lanePrefab = {"TestLane"};
        mode->multiplayer = multiplayer;
        auto pack = std::make_shared<MapPack>();
        pack->name = "Side";
        // A single map is enough, since the lane takes its maps from this pack for each game.
        pack->maps = {{"TestMap1"}};
        mode->mapPack = pack;
        mode->uiManager = ui;
        mode->score = score;
        mode->cameraMovement = camera;
        mode->menuMap = GameObject::Create("MenuMap");
        mode->menuButton = NewButton("MenuButton");
        GameObject* wrap = GameObject::Create("BottomWrap");
        wrap->transform()->SetParent(mode->menuButton->transform(), false);
        GameObject::Create("FreeBadge")
            ->transform()
            ->SetParent(mode->menuButton->transform(), false);
        mode->menuButtonBottomWrap = wrap;
        // The creation order sets the child indices the mode goes by: Free comes first and is
        // child 0 of the wrap, Waiting is child 1.
        GameObject::Create("Free")->transform()->SetParent(wrap->transform(), false);
        GameObject* waiting = GameObject::Create("Waiting");
        waiting->transform()->SetParent(wrap->transform(), false);
        // Takes index 0 under Waiting so that the Text label lands on index 1, where the cooldown
        // text is written.
        NewLabel("Icon", waiting->transform());
        NewLabel("Text", waiting->transform());
        mode->interstitialPanel = GameObject::Create("Popup");
        mode->interstitialBGPanel = GameObject::Create("PopupBG");
        mode->lockedText = NewLabel("Locked");
        mode->playForFreeButton = NewButton("PlayForFree");
        mode->watchAdButton = NewButton("WatchAd");
        mode->inGameUI = GameObject::Create("InGame");
        mode->countDownText = NewLabel("CountDown");
        mode->endGamePanel = GameObject::Create("EndPanel");
        mode->endGamePanelBackground = GameObject::Create("EndBG");
        mode->endGamePlayAgainButton = NewButton("PlayAgain");
        mode->endGameNoThanksButton = NewButton("NoThanks");
        mode->endGameOpenButton = NewButton("Open");
        mode->endGameScoreTitleText = NewLabel("Title");
        // These panels are created active, so they are closed by hand here; otherwise a later
        // check that the mode opened one would pass without the mode doing anything.
        for (auto* go :
             {mode->interstitialPanel.Get(), mode->interstitialBGPanel.Get(), mode->inGameUI.Get(),
              mode->endGamePanel.Get(), mode->endGamePanelBackground.Get()})
            go->SetActive(false);
        // The latest Build wins: after a second Build in one test, the helpers act on the new
        // mode, while the derived fixture's mode pointer still names the first.
        base = mode;
        return mode;
    }

    // Needs the button active together with all its parents, so a button in a closed popup fails
    // as well. The assertion leaves only this function, not the test that called it; the test runs
    // on after the failure.
    static void Press(const Engine::Ref<GameObject>& go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name : "-");
        go->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    }
    // Free play from the popup, through the wipe and the countdown to GO!.
    void PlayFree() {
        // Opens the popup directly instead of through the menu button. The free button is shown
        // only when no cooldown runs, so after a recent free play the press below fails.
        base->ShowInterstitial(true);
        Press(base->playForFreeButton);
        Enter();
    }
    // From a press that starts a game: the wipe, the skill choice, the countdown.
    void Enter() {
        // 0.7 s is past the 0.5 s of kTransitionDelay, so the lane exists when AfterWipe runs. The
        // count takes three steps of 1 s, so the 4 s that follow reach GO! with about one second
        // of play already gone.
        world.Advance(0.7f);
        AfterWipe();
        world.Advance(4.0f);
    }
    // Empty by default for a mode with no skill choice to wait for; the 100 pins fixture answers
    // the picker here, without which its countdown would not begin.
    virtual void AfterWipe() {}
    // Looked up anew at each call because every game has its own ball; a pointer kept from an
    // earlier game would dangle after a replay.
    TestBall* BallOf() const { return dynamic_cast<TestBall*>(base->ball.Get()); }
    // Null while there is no lane, that is before the first game and after the mode was cleared.
    PinListener* Pins() const {
        return base->laneObject ? base->laneObject->GetComponent<PinListener>() : nullptr;
    }
    // Reads the stored preference rather than asking PlayerInfos, so comparing two results shows
    // whether anything was written in between.
    std::string Stamp(const std::string& key) const {
        return Engine::PlayerPrefs::GetString("LastTriggeredTime" + key);
    }

    // Placements in the order they were asked for, which lets a test count the videos of a whole
    // series of games.
    std::vector<std::string> videos;
    bool videoAnswer = true;
    PlayerInfos* infos = nullptr;
    GameUIManager* ui = nullptr;
    Player* player = nullptr;
    Multiplayer* multiplayer = nullptr;
    GameTimer* timer = nullptr;
    PlayerLevel* level = nullptr;
    Score* score = nullptr;
    LaneTesting::TestCamera* camera = nullptr;
    SideModeManager* base = nullptr;
};

// ---- 100 pins ----

class OneHundredPinTest : public SideModesTest {
protected:
    OneHundredPinTest() {
        // Seven is the lowest count that shows this mode's button; six keeps it hidden.
        SetGames(7);
        mode = Build<OneHundredPinManager>();
        mode->gameTimer = timer;
        mode->scoreText = NewLabel("Score");
        Engine::World::BuildScope scope;
        picker = GameObject::Create("SkillPicker")->AddComponent<SkillPicker>();
        mode->skillPicker = picker;
        mode->endGameScoreText = NewLabel("EndScore");
        mode->scoreSlider = GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
        GameObject* wrap = GameObject::Create("Rewards");
        for (int i = 0; i < 7; ++i)
            GameObject::Create("R" + std::to_string(i))->transform()->SetParent(wrap->transform());
        mode->endGameRewardWrap = wrap;
        // Each stretch starts where the one before ends, so every count from 0 to 100 falls on a
        // slider. Their widths differ: the last spans 10 pins, the others 30.
        for (auto [lo, hi] : {std::pair{0, 30}, {30, 60}, {60, 90}, {90, 100}}) {
            auto* s = GameObject::Create("Stretch")->AddComponent<Engine::UI::Slider>();
            mode->sliderSettings.push_back({s, lo, hi});
        }
        // The first step comes after all fields are set, since the mode starts up with what it
        // finds in them. The tests rely on the menu button being decided by now.
        world.Step();
    }
    // Knocks n pins as the lane counts them, within one throw.
    void Throw(int n) {
        // The falls sit between the throw and the reset because a game whose time is up waits for
        // the reset of a rolling ball. No pin is named, so n may exceed what stands on the lane:
        // 100 falls fit in one throw.
        TestBall* ball = BallOf();
        ball->onBallThrow.Invoke();
        for (int k = 0; k < n; ++k) Pins()->OnPinFallen(nullptr);
        ball->onReset.Invoke();
    }
    // Plays out the time and the count-up.
    void FinishGame() { world.Advance(21.0f + 2.5f); }
    // The panel opened for this game: no skill.
    void AfterWipe() override {
        // Exactly one listener means that no earlier game left its own behind. It must be counted
        // before the skip, because the listener is gone once the choice is made.
        EXPECT_EQ(picker->onAllSkillsPicked.Count(), 1u);
        picker->SkipSelectoin();
    }

    OneHundredPinManager* mode = nullptr;
    SkillPicker* picker = nullptr;
};

TEST_F(OneHundredPinTest, ButtonFromSevenGamesAndItsFreeOrWaitingLabel) {
    EXPECT_TRUE(mode->menuButton->activeSelf());
    Engine::Transform* wrap = mode->menuButtonBottomWrap->transform();
    EXPECT_TRUE(wrap->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(wrap->GetChild(1)->gameObject()->activeSelf());
    infos->SetLastUpdatedTime("one_hundred_pin");
    // The labels follow the stamp as the mode updates, so a step is needed before they are read.
    world.Step();
    EXPECT_FALSE(wrap->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(wrap->GetChild(1)->gameObject()->activeSelf());
    EXPECT_NE(wrap->GetChild(1)->GetChild(1)->GetComponent<Engine::UI::Label>()->text, "");
    // With the cooldown running the popup has to offer the video and hold back the free button.
    Press(mode->menuButton);
    EXPECT_TRUE(mode->interstitialPanel->activeSelf());
    EXPECT_TRUE(mode->watchAdButton->activeSelf());
    EXPECT_FALSE(mode->playForFreeButton->activeSelf());
}

TEST_F(OneHundredPinTest, HiddenBeforeSevenGames) {
    infos->levelId = 6;
    // The fixture's mode has already shown its button, so the lower count is tried on a second
    // mode, whose button starts hidden.
    auto* other = Build<OneHundredPinManager>();
    world.Step();
    EXPECT_FALSE(other->menuButton->activeSelf());
}

// One game after another, the later ones paid by a play-again video: each case's rewards
// and end buttons, with nothing of an earlier lane reached.
TEST_F(OneHundredPinTest, RewardTableOverGamesPlayedAgainWithoutReload) {
    struct Case {
        int pins, skillPoints, gems, tickets;
        bool open;
    };
    // The counts sit on the limits: 29 is one short of the first reward, 30 earns the skill point,
    // 90 adds 200 gems and a ticket, 100 adds the open button. 100 must come last, as that end
    // screen offers no replay.
    const Case cases[] = {
        {29, 0, 0, 0, false}, {30, 1, 0, 0, false}, {90, 1, 200, 1, false}, {100, 1, 200, 1, true}};
    PlayFree();
    EXPECT_NE(Stamp("one_hundred_pin"), "");
    const std::string firstStamp = Stamp("one_hundred_pin");
    // The baseline for the replays: if an old lane's skills stayed subscribed, the count would
    // grow by one with each game.
    const size_t pickListeners = picker->onSkillPicked.Count();
    EXPECT_EQ(pickListeners, 1u);
    // A Ref turns false when its object is destroyed, so keeping the old lanes here proves at the
    // end that each is really gone.
    std::vector<Engine::Ref<GameObject>> oldLanes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pins);
        ASSERT_TRUE(mode->laneObject);
        ASSERT_EQ(player->state, PlayerState::Playing);
        // Balances add up over the games, so each case compares against the values at its own
        // start.
        const int sp = infos->skillPoints, gems = infos->gems, tickets = infos->tickets;
        EXPECT_EQ(score->PlayerScore(), 0) << "the last game's pins stay behind";
        Throw(c.pins);
        EXPECT_EQ(score->PlayerScore(), score->GetScore(0));
        FinishGame();
        EXPECT_TRUE(mode->endGamePanel->activeSelf());
        EXPECT_EQ(mode->endGameScoreText->text, std::to_string(c.pins) + "%");
        EXPECT_EQ(infos->skillPoints - sp, c.skillPoints);
        EXPECT_EQ(infos->gems - gems, c.gems);
        EXPECT_EQ(infos->tickets - tickets, c.tickets);
        EXPECT_EQ(mode->endGameOpenButton->activeSelf(), c.open);
        EXPECT_EQ(mode->endGamePlayAgainButton->activeSelf(), !c.open);
        EXPECT_EQ(mode->endGameNoThanksButton->activeSelf(), !c.open);
        // Reward items below the count stay dimmed.
        auto* fourth = mode->endGameRewardWrap->transform()
                           ->GetChild(6)
                           ->GetComponent<Engine::UI::CanvasGroup>();
        EXPECT_FLOAT_EQ(fourth->alpha(), c.open ? 1.0f : 0.3f);
        // Play again is hidden at 100 pins, so the press below would fail.
        if (c.open) break;
        oldLanes.push_back(mode->laneObject);
        Press(mode->endGamePlayAgainButton);
        Enter();
        // The skill choice reaches the new lane's skills only.
        EXPECT_EQ(picker->onSkillPicked.Count(), pickListeners);
        EXPECT_EQ(picker->onAllSkillsPicked.Count(), 0u);
    }
    // Four games but three videos: the first was free and each of the three replays was paid.
    EXPECT_EQ(videos, std::vector<std::string>(3, "100pins"));
    // Paid games never touch the free-play stamp.
    EXPECT_EQ(Stamp("one_hundred_pin"), firstStamp);
    for (const auto& old : oldLanes) EXPECT_FALSE(old);
    // Only the current game listens to the score.
    EXPECT_EQ(score->onScoreUpdated.Count(), 1u);
}

TEST_F(OneHundredPinTest, FreePlayIsStampedAtGoNotBefore) {
    mode->ShowInterstitial(true);
    Press(mode->playForFreeButton);
    // Past the 0.5 s wipe delay, so the lane is up although the countdown still waits for the
    // skill choice.
    world.Advance(0.7f);
    EXPECT_TRUE(mode->laneObject);
    EXPECT_EQ(camera->calls.back(), "SetTravellingMode true false");
    picker->SkipSelectoin();
    world.Advance(2.5f);  // "3", "2", "1": not started yet
    EXPECT_EQ(Stamp("one_hundred_pin"), "");
    EXPECT_EQ(mode->countDownText->text, "1");
    // 3.5 s since the skill choice, while GO! is due at 3 s. Only from that moment does the free
    // play count as spent, so leaving during the countdown would not cost it.
    world.Advance(1.0f);
    EXPECT_EQ(mode->countDownText->text, "GO!");
    EXPECT_NE(Stamp("one_hundred_pin"), "");
    EXPECT_TRUE(timer->isRunning);
    EXPECT_FLOAT_EQ(timer->timerDuration, 21.0f);
    EXPECT_FALSE(timer->showTimesoutNotif);
}

TEST_F(OneHundredPinTest, TimeUpWithTheBallRollingEndsAtItsResetElseAtOnce) {
    PlayFree();
    TestBall* ball = BallOf();
    // Thrown and not yet reset: this is the state that holds back the end when the time runs out.
    ball->onBallThrow.Invoke();
    Pins()->OnPinFallen(nullptr);
    world.Advance(21.5f);
    EXPECT_FALSE(mode->endGamePanel->activeSelf());
    Pins()->OnPinFallen(nullptr);  // the rolling ball still counts
    ball->onReset.Invoke();
    EXPECT_TRUE(mode->endGamePanel->activeSelf());
    // The total is 2: one pin before the time ran out and one after it.
    EXPECT_TRUE(Logged("100pins: EndGame 2"));
    // The end buttons come only after the count-up, and the replay press needs one of them.
    world.Advance(2.5f);

    // Next game: the ball was reset just before the time ran out (still "thrown" on the ball
    // itself for a moment): the game ends at once.
    Press(mode->endGamePlayAgainButton);
    Enter();
    Throw(3);
    world.Advance(21.5f);
    EXPECT_TRUE(mode->endGamePanel->activeSelf());
}

TEST_F(OneHundredPinTest, TheHudLagsOnePinAndTheEndShowsTheTotal) {
    PlayFree();
    BallOf()->onBallThrow.Invoke();
    for (int k = 0; k < 45; ++k) Pins()->OnPinFallen(nullptr);
    EXPECT_EQ(mode->scoreText->text, "44%");
    // 44 pins in the second stretch (30 to 60): 0.25 + 14 x 0.25 / 30.
    EXPECT_NEAR(mode->scoreSlider->value(), 0.25f + 14 * 0.25f / 30, 1e-5);
    BallOf()->onReset.Invoke();
    FinishGame();
    // The end screen takes the full count, so the one pin the HUD is behind does not cost the
    // player anything.
    EXPECT_EQ(mode->endGameScoreText->text, "45%");
}

TEST_F(OneHundredPinTest, RefusedVideosGrantAndStampNothing) {
    // A fresh stamp starts the cooldown, which makes the popup offer the video button this test
    // presses.
    infos->SetLastUpdatedTime("one_hundred_pin");
    const std::string stamp = Stamp("one_hundred_pin");
    videoAnswer = false;
    mode->ShowInterstitial(true);
    Press(mode->watchAdButton);
    // Twice the wipe delay, so a game started by mistake would have its lane by now.
    world.Advance(1.0f);
    EXPECT_FALSE(mode->laneObject);
    EXPECT_TRUE(ui->menuObject->activeSelf());
    EXPECT_EQ(Stamp("one_hundred_pin"), stamp);

    // Paid game, then a refused play-again: the whole way back to the menu.
    videoAnswer = true;
    // Pressed without opening the popup again: a refused video has to leave it open, or this press
    // fails.
    Press(mode->watchAdButton);
    Enter();
    ASSERT_TRUE(mode->laneObject);
    Throw(5);
    FinishGame();
    videoAnswer = false;
    // Taken after the finished game has paid out, so the later comparison covers the refused
    // replay alone.
    const int sp = infos->skillPoints;
    Press(mode->endGamePlayAgainButton);
    world.Advance(1.0f);
    EXPECT_TRUE(ui->menuObject->activeSelf());
    EXPECT_FALSE(ui->hudObject->activeSelf());
    EXPECT_TRUE(mode->menuMap->activeSelf());
    EXPECT_FALSE(mode->endGamePanel->activeSelf());
    EXPECT_EQ(infos->skillPoints, sp);
    EXPECT_EQ(Stamp("one_hundred_pin"), stamp);
}

// ---- pin survival ----

class PinSurvivalTest : public SideModesTest {
protected:
    PinSurvivalTest() {
        // One above the limit: this mode needs more than eight games.
        SetGames(9);
        mode = Build<PinSurvivalManager>();
        mode->playerLevel = level;
        Engine::World::BuildScope scope;
        mode->pinLeftText = NewLabel("Left");
        mode->pinTotalText = NewLabel("Total");
        mode->ballsLeftText = NewLabel("Balls");
        // One banner and one reward tile per stage, eight of each. The mark is child 0 of its tile
        // and starts active, so a count of zero marks is reached only if the mode hides them.
        for (int i = 0; i < 8; ++i) {
            GameObject* banner = GameObject::Create("Stage" + std::to_string(i));
            banner->SetActive(false);
            mode->stageTitles.push_back(banner);
            GameObject* item = GameObject::Create("Reward" + std::to_string(i));
            GameObject::Create("Mark")->transform()->SetParent(item->transform());
            mode->endGameRewardItems.push_back(item);
        }
        mode->extraChancePopup = GameObject::Create("Extra");
        mode->extraChanceBackgroud = GameObject::Create("ExtraBG");
        mode->extraChancePopup->SetActive(false);
        mode->extraChanceBackgroud->SetActive(false);
        mode->extraChanceRVButton = NewButton("ExtraRV");
        mode->extraChanceNoThanksButton = NewButton("ExtraNo");
        mode->extraChanceRVButton->transform()->SetParent(mode->extraChancePopup->transform());
        mode->extraChanceNoThanksButton->transform()->SetParent(
            mode->extraChancePopup->transform());
        // With the buttons themselves on, the popup alone decides whether they can be pressed, so
        // Press also proves that the popup is open.
        mode->extraChanceRVButton->SetActive(true);
        mode->extraChanceNoThanksButton->SetActive(true);
        world.Step();
        // The mode has already started when the SDK finishes its set-up, so it must cope with a
        // remote switch that arrives late; the step after it lets the button appear.
        FinishSdkInit();
        world.Step();
    }
    // One throw knocking `n` standing pins (all with -1), then its reset and the new rack.
    void Throw(int n) {
        TestBall* ball = BallOf();
        ball->onBallThrow.Invoke();
        // A copy, because the lane's own list may change while pins fall. n must not exceed its
        // size, as the loop indexes it unchecked.
        std::vector<Engine::Ref<Pin>> standing = Pins()->pins;
        if (n < 0) n = static_cast<int>(standing.size());
        for (int k = 0; k < n; ++k) Pins()->OnPinFallen(standing[k].Get());
        ball->onReset.Invoke();
        // Gives the next rack time to be placed, so the tests can read the new stage and pin count
        // right after a throw.
        world.Advance(0.2f);
    }
    int Marks() const {
        int shown = 0;
        for (const auto& item : mode->endGameRewardItems)
            shown += item->transform()->GetChild(0)->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // The first `earned` reward tiles are lit, the others stay on the screen, faint.
    void ExpectLitTiles(int earned) const {
        for (int i = 0; i < static_cast<int>(mode->endGameRewardItems.size()); ++i) {
            SCOPED_TRACE("tile " + std::to_string(i));
            GameObject* item = mode->endGameRewardItems[i].Get();
            EXPECT_TRUE(item->activeSelf());
            auto* group = item->GetComponent<Engine::UI::CanvasGroup>();
            ASSERT_NE(group, nullptr);
            EXPECT_FLOAT_EQ(group->alpha(),
                            i < earned ? 1.0f : PinSurvivalManager::kLockedRewardOpacity);
        }
    }

    PinSurvivalManager* mode = nullptr;
};

TEST_F(PinSurvivalTest, ButtonAfterMoreThanEightGamesWithTheRemoteSwitchOn) {
    EXPECT_TRUE(mode->menuButton->activeSelf());
    infos->levelId = 8;
    auto* other = Build<PinSurvivalManager>();
    world.Step();
    EXPECT_FALSE(other->menuButton->activeSelf());
}

// A full run, each rack cleared with one throw: 10 to 66 pins, then the end with eight
// stages, every reward, every item and the bag's open button.
TEST_F(PinSurvivalTest, AFullRunClimbsEveryRackAndOpensTheMythicBag) {
    PlayFree();
    EXPECT_NE(Stamp("pin_survival"), "");
    EXPECT_FLOAT_EQ(Pins()->pinPadding, 1.1f);
    // Triangular racks that gain a row per stage: stage s has r = 4 + s rows and r(r + 1) / 2
    // pins. Stage 0 gives 4 x 5 / 2 = 10, stage 7 gives 11 x 12 / 2 = 66.
    const int racks[] = {10, 15, 21, 28, 36, 45, 55, 66};
    const int coins = infos->coins, gems = infos->gems;
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(mode->currentStage, stage);
        ASSERT_EQ(Pins()->PinCount(), racks[stage]);
        EXPECT_EQ(mode->pinTotalText->text, std::to_string(racks[stage]));
        Throw(-1);
        if (stage < 7) {
            // Eight throws per game and none given back for a cleared rack: 7 are left after stage
            // 0 and 1 after stage 6. The last stage is left out because the run is over.
            EXPECT_EQ(mode->ballsLeftText->text, std::to_string(7 - stage));
        }
    }
    EXPECT_EQ(mode->StagesCleared(), 8);
    world.Advance(2.0f);
    EXPECT_EQ(Marks(), 8);
    ExpectLitTiles(8);
    EXPECT_TRUE(mode->endGameOpenButton->activeSelf());
    EXPECT_FALSE(mode->endGamePlayAgainButton->activeSelf());
    EXPECT_EQ(infos->coins - coins, 2500);
    EXPECT_EQ(infos->gems - gems, 145);
    // The number stops at 7 although eight stages were cleared. A run that ends after seven clears
    // logs the same, so only StagesCleared tells the two apart.
    EXPECT_TRUE(Logged("PinSurvival: rewards for stage 7"));
    Press(mode->endGameOpenButton);
    EXPECT_TRUE(Logged("PinSurvival: Open Rare Lootbox"));
    EXPECT_FALSE(mode->laneObject);
}

// Rewards by the stage reached, when the throws run out and the extra chance is refused.
TEST_F(PinSurvivalTest, RewardsByStageAndTheExtraChanceOncePerGame) {
    struct Case {
        int stagesCleared, coins, gems, tickets;
    };
    // Amounts are totals for the whole game, not what the last stage adds: coins reach 2500 at
    // four stages and are still 2500 at seven, while gems go from 20 to 145.
    const Case cases[] = {{0, 0, 0, 0}, {1, 500, 0, 0}, {4, 2500, 20, 0}, {7, 2500, 145, 1}};
    videoAnswer = true;
    PlayFree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stagesCleared);
        const int coins = infos->coins, gems = infos->gems, tickets = infos->tickets;
        // The throws left over knock one pin each, too few to clear another rack: with no stage
        // cleared, eight throws take at most 8 of the 10 pins; with seven cleared, one throw meets
        // 66.
        for (int s = 0; s < c.stagesCleared; ++s) Throw(-1);
        while (mode->throwAvailable > 0) Throw(1);
        ASSERT_TRUE(mode->extraChancePopup->activeSelf());
        // A refused video keeps the popup; no thanks ends the game once.
        videoAnswer = false;
        Press(mode->extraChanceRVButton);
        EXPECT_TRUE(mode->extraChancePopup->activeSelf());
        Press(mode->extraChanceNoThanksButton);
        EXPECT_FALSE(mode->extraChancePopup->activeSelf());
        EXPECT_EQ(mode->StagesCleared(), c.stagesCleared);
        world.Advance(2.0f);
        EXPECT_EQ(Marks(), c.stagesCleared);
        ExpectLitTiles(c.stagesCleared);
        EXPECT_EQ(infos->coins - coins, c.coins);
        EXPECT_EQ(infos->gems - gems, c.gems);
        EXPECT_EQ(Logged("PinSurvival: rewards for stage " + std::to_string(c.stagesCleared)),
                  true);
        EXPECT_EQ(infos->tickets - tickets, c.tickets);
        // Seven stages: no bag is due, so the player plays again or leaves.
        EXPECT_FALSE(mode->endGameOpenButton->activeSelf());
        EXPECT_TRUE(mode->endGamePlayAgainButton->activeSelf());
        // The replay is paid by a video, so with the refusal still in force the next press would
        // lead back to the menu.
        videoAnswer = true;
        Press(mode->endGamePlayAgainButton);
        Enter();
        ASSERT_EQ(mode->throwAvailable, 8);
        ASSERT_EQ(Pins()->PinCount(), 10);
    }
    // Five games have started by now, one free and four replays; a handler left over from any of
    // them would raise these counts above one.
    EXPECT_EQ(BallOf()->onReset.Count(), 1u);
    EXPECT_EQ(score->onScoreUpdated.Count(), 1u);
}

TEST_F(PinSurvivalTest, AWatchedExtraChanceGivesOneThrow) {
    PlayFree();
    while (mode->throwAvailable > 0) Throw(1);
    ASSERT_TRUE(mode->extraChancePopup->activeSelf());
    Press(mode->extraChanceRVButton);
    EXPECT_FALSE(mode->extraChancePopup->activeSelf());
    // The throws had run out, so the video brings the count from 0 to 1, not back to a full set.
    EXPECT_EQ(mode->throwAvailable, 1);
    EXPECT_EQ(player->state, PlayerState::Playing);
    Throw(1);
    // The chance is spent: the end comes at once.
    EXPECT_FALSE(mode->extraChancePopup->activeSelf());
    EXPECT_TRUE(mode->endGamePanel->activeSelf());
}

// The last throw clears stage 0: the new rack is placed, then the extra chance follows, and
// refusing it counts one stage.
TEST_F(PinSurvivalTest, TheLastThrowClearingAStagePlacesTheRackThenTheExtraChance) {
    PlayFree();
    while (mode->throwAvailable > 1) Throw(1);
    // The eighth and last throw takes whatever still stands, so the stage is cleared at the very
    // moment the throws run out.
    Throw(-1);
    EXPECT_EQ(mode->currentStage, 1);
    EXPECT_EQ(Pins()->PinCount(), 15);
    ASSERT_TRUE(mode->extraChancePopup->activeSelf());
    Press(mode->extraChanceNoThanksButton);
    // The stage counts although the new rack of 15 was never played.
    EXPECT_EQ(mode->StagesCleared(), 1);
}

// Racks of more rows than colours with no colour at all: the rows stay uncoloured.
TEST_F(PinSurvivalTest, RacksPastFourRowsWithAnEmptyColourList) {
    PlayFree();
    // The first rack of 10 is already placed, so the empty list affects the racks of 15, 21 and 28
    // pins, the last with seven rows. Choosing a colour by row must not assume that there is one.
    Pins()->pinColors.clear();
    for (int s = 0; s < 3; ++s) Throw(-1);
    EXPECT_EQ(Pins()->PinCount(), 28);
}

// Leaving mid-game: the lane, the ball and every subscription of the game are gone.
TEST_F(PinSurvivalTest, BackToTheMenuLeavesNothingSubscribed) {
    PlayFree();
    Throw(2);
    // Both Refs are taken before leaving, since the mode drops its own; they turn false only if
    // the objects themselves are destroyed.
    Engine::Ref<PinListener> pins = Pins();
    Engine::Ref<IBall> ball = mode->ball;
    mode->TransitionToMenu();
    world.Advance(1.0f);
    EXPECT_FALSE(pins);
    EXPECT_FALSE(ball);
    // A running game holds one subscription here, so zero shows that leaving midway removes it
    // just as a finished game does.
    EXPECT_EQ(score->onScoreUpdated.Count(), 0u);
    EXPECT_TRUE(ui->menuObject->activeSelf());
    EXPECT_TRUE(mode->menuMap->activeSelf());
    EXPECT_EQ(camera->calls.back(), "SetTravellingMode false false");
}

}  // namespace
