/*
 * Drives the end screen through its public methods and buttons in a loaded test scene, then checks
 * what is shown, what is granted and which advert calls were recorded. The fixture loads one scene
 * before each test, and tests that need other settings or run several cases load another and point
 * `end` at its screen. After `Show`, the world is advanced by hand, so checks can fall before,
 * during and after the progression and the count-ups. Tests of the way out press the buttons and
 * follow the queue until the advert is recorded or the hub object is replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/match/round/EndGameTestSupport.h"
#include "game/shell/RemoteConfig.h"

namespace {

using namespace EndTesting;

// Helpers shared by the tests. `end` points into the scene loaded last, so a test that calls
// `Load` again must assign it again before using it.
class EndGameUITest : public EndTest {
protected:
    void SetUp() override {
        EndScene& s = Load();
        end = s.end;
    }
    // Three finalists (or nine participants) with the local player at `localIndex`.
    PlayerList WithLocalAt(int localIndex, int count = 3) const {
        // Pairs of player number and score, best first. Number 0 is the local player and the
        // others count up from 1: `localIndex` 2 of 3 gives (1, 90), (2, 80), (0, 70).
        std::vector<std::pair<int, int>> order;
        int next = 1;
        for (int i = 0; i < count; ++i)
            order.emplace_back(i == localIndex ? 0 : next++, 90 - 10 * i);
        return Scene().Standing(order);
    }
    // An unset reference counts as not active, so a false result doesn't prove that the object
    // exists.
    static bool Active(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
    // Follows child positions downwards, so {1, 0} is the first child of the second child. The
    // checks depend on the order of children in the scene; an empty path gives the object itself.
    static GameObject* Child(GameObject* go, std::initializer_list<int> path) {
        Transform* t = go->transform();
        for (int i : path) t = t->GetChild(i);
        return t->gameObject();
    }
    static std::string LabelText(GameObject* go, std::initializer_list<int> path) {
        return Child(go, path)->GetComponent<Label>()->text;
    }
    // Compares by identity, so two buttons with the same name still count as different.
    static bool In(const std::vector<Engine::Ref<GameObject>>& pool, GameObject* go) {
        return std::any_of(pool.begin(), pool.end(), [go](const auto& r) { return r.Get() == go; });
    }
    int Presses(const Engine::Ref<GameObject>& go) const {
        return go->GetComponentInParent<RecordingPress>(true)->presses;
    }
    EndGameUI* end = nullptr;
};

// The cases sit on both sides of the podium limit, index 2 (rank 3) and index 3 (rank 4), and at
// both ends of the nine ranks.
TEST_F(EndGameUITest, TheRankDecidesCirclesPodiumAndTheBonusSet) {
    struct Case {
        int localIndex;
        int count;
    } cases[] = {{0, 3}, {2, 3}, {3, 9}, {8, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localIndex + 1);
        // A new scene for each case keeps flags and the drawn button of the previous case out of
        // the checks.
        EndScene& s = Load();
        end = s.end;
        const PlayerList players = WithLocalAt(c.localIndex, c.count);
        end->Show(players, 30, 10, 5);
        const bool podium = c.localIndex < 3;
        EXPECT_TRUE(Active(end->endGamePanel));
        EXPECT_TRUE(Active(end->rewardsWrap));
        EXPECT_TRUE(end->skipButton->gameObject()->activeSelf());
        EXPECT_FALSE(end->nextButton->gameObject()->activeSelf());
        EXPECT_EQ(Active(end->greenCircles), podium);
        EXPECT_EQ(Active(end->redCircles), !podium);
        // Exactly one badge may be on; checking all nine also catches one left on beside the right
        // one.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Active(end->ranks[i]), i == c.localIndex) << i;
        EXPECT_EQ(Active(end->podiumPanel), podium);
        EXPECT_EQ(Active(end->noPodiumPanel), !podium);
        if (podium) {
            for (int j = 0; j < 3; ++j) {
                GameObject* slot = end->podiumSlots[j].Get();
                // Slots follow the standing, not the local player: slot 0 always shows 90, and
                // only the "you" look moves with `localIndex`.
                const bool you = j == c.localIndex;
                EXPECT_EQ(LabelText(slot, {1, 1}), std::to_string(90 - 10 * j));
                EXPECT_EQ(LabelText(slot, {1, 0}), players[j]->playerName);
                EXPECT_EQ(Child(slot, {0, 0})->activeSelf(), !you) << j;
                EXPECT_EQ(Child(slot, {0, 1})->activeSelf(), you) << j;
                EXPECT_EQ(Child(slot, {2})->activeSelf(), you) << j;
            }
        } else {
            EXPECT_EQ(LabelText(end->noPodiumPanel.Get(), {1, 1, 1}),
                      std::to_string(c.localIndex + 1));
        }
        GameObject* bonus = end->activatedBonusButton();
        ASSERT_NE(bonus, nullptr);
        EXPECT_TRUE(bonus->activeSelf());
        // Which button is drawn is left open; only the set it comes from is fixed by the rank.
        EXPECT_TRUE(In(podium ? end->rvButtonsWin : end->rvButtonsLose, bonus));
        // The placement is built from the name of the drawn object, so renaming a button in the
        // scene changes what is reported.
        EXPECT_EQ(endFacade.Calls("OnRewardedVideoButtonShown").back(),
                  "OnRewardedVideoButtonShown(end_game_bonus_" + bonus->name + ")");
    }
}

// Follows 80 + 50 = 130 experience over a limit of 100: the bar fills, the level-up appears once,
// and the remaining 30 count towards the next level.
TEST_F(EndGameUITest, ExperienceAcrossTheLevelShowsTheLevelUpOnceThenFillsTheNextLevel) {
    PlayerLevel* level = Scene().level;
    level->playerLevelProgression = 80;  // of 100 for level 1
    // No `before` is passed, so the bar starts from the level as it is at this moment. `Show`
    // therefore has to come before `AddExperience`.
    end->Show(WithLocalAt(0), 60, 50, 20);
    // The match end adds the experience right after the screen opens.
    level->AddExperience(50);
    // The level already holds the new experience here, but the labels must still show the values
    // the bar starts from.
    EXPECT_EQ(TextOf(end->levelbadgeText), "1");
    EXPECT_EQ(TextOf(end->levelProgressionExperienceText), "80");
    EXPECT_EQ(TextOf(end->levelTotalExperienceText), "100");
    EXPECT_FLOAT_EQ(end->levelProgressionSlider->value(), 0.8f);
    EXPECT_TRUE(Active(end->levelProgressionUI));
    EXPECT_TRUE(Active(end->skillPointsRecapObject));

    bool levelUpSeen = false;
    float fillAtLevelUp = -1;
    float previous = 0.8f;
    // Steps frame by frame because the level-up falls somewhere inside the animation, and the
    // state of that very frame is checked.
    for (float t = 0; t < 4.5f; t += Engine::Testing::TestWorld::kFrame) {
        world.Step();
        if (!levelUpSeen && Active(end->levelUpNotification)) {
            levelUpSeen = true;
            // Takes the fill from the frame before, since the slider may already stand at the next
            // level's value in the frame that shows the level-up.
            fillAtLevelUp = previous;
            EXPECT_FALSE(Active(end->levelProgressNotification));
            EXPECT_EQ(TextOf(end->levelbadgeText), "2");
            EXPECT_EQ(TextOf(end->levelTotalExperienceText), "150");
            EXPECT_TRUE(Active(end->skillPointsObject));
        }
        // Must stay after the check above, or `previous` would hold the current frame's fill
        // instead of the last one.
        previous = end->levelProgressionSlider->value();
    }
    ASSERT_TRUE(levelUpSeen);
    // The last frame before the level-up may end a little short of full, hence 0.9 and not 1.
    EXPECT_GT(fillAtLevelUp, 0.9f) << "the level-up comes when the bar is full";
    EXPECT_EQ(Presses(end->skillPointsObject), 1);
    EXPECT_EQ(end->levelbadgeText->gameObject()->GetComponentInParent<RecordingPress>()->presses,
              1);
    // 80 + 50 - 100 of the next level's 150.
    EXPECT_EQ(TextOf(end->levelProgressionExperienceText), "30");
    // 30 of 150 is 0.2, so the fill is measured against the new level's requirement, not the old
    // 100.
    EXPECT_FLOAT_EQ(end->levelProgressionSlider->value(), 0.2f);
    EXPECT_TRUE(end->animated);
}

// 10 + 50 = 60 stays below 100. The sequence is started directly, without `Show`, so the returned
// delay can be checked too.
TEST_F(EndGameUITest, ExperienceShortOfTheLevelNeverShowsTheLevelUp) {
    Scene().level->playerLevelProgression = 10;
    const float d = end->TriggerProgressionSequence(50, 10, 100, false);
    EXPECT_FLOAT_EQ(d, 4.0f);
    world.Advance(4.5f);
    EXPECT_FALSE(Active(end->levelUpNotification));
    EXPECT_EQ(TextOf(end->levelProgressionExperienceText), "60");
    EXPECT_FLOAT_EQ(end->levelProgressionSlider->value(), 0.6f);
}

// Positive amounts get a plus sign, negative ones keep their minus, and zero is shown bare.
TEST_F(EndGameUITest, TheCountUpsStartAfterTheProgressionAndSignTheTrophies) {
    struct Case {
        int coins, trophies;
        std::string coinsShown, trophiesShown;
    } cases[] = {{60, 20, "+60", "+20"}, {30, -10, "+30", "-10"}, {40, 0, "+40", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        EndScene& s = Load();
        end = s.end;
        // Both labels are set before `Show`, so a later change can only come from the screen.
        end->coinsText->text = "";
        end->trophyText->text = "";
        auto* recap = end->endGameRecapUI->GetComponent<Engine::UI::CanvasGroup>();
        end->Show(WithLocalAt(1), c.coins, 10, c.trophies);
        // Just short of the 4 seconds after which the recap and the count-ups start.
        world.Advance(3.9f);
        EXPECT_EQ(end->coinsText->text, "");
        EXPECT_FLOAT_EQ(recap->alpha(), 0);
        // At 4.4 seconds the recap is fading in, so its alpha is above 0 but not checked for an
        // exact value.
        world.Advance(0.5f);
        EXPECT_GT(recap->alpha(), 0);
        // At 7.9 seconds the 3.5 second count-up that began at 4 has ended, and the labels must
        // hold the final amounts.
        world.Advance(3.5f);
        EXPECT_EQ(end->coinsText->text, c.coinsShown);
        EXPECT_EQ(end->trophyText->text, c.trophiesShown);
        EXPECT_FLOAT_EQ(recap->alpha(), 1);
    }
}

// The match gives 30 coins and -10 trophies. A rewarded video adds 30 coins, 10 trophies or one
// skill point; an unknown type such as "gems" still plays the video and moves on but grants
// nothing.
TEST_F(EndGameUITest, TheBonusIsGrantedOnlyWhenTheVideoRewardsAndTheScreenMovesOnEitherWay) {
    struct Case {
        const char* type;
        EndFacade::Video video;
        int coins, trophies, skillPoints;
    } cases[] = {
        {"coins", EndFacade::Video::Reward, 30, 0, 0},
        {"coins", EndFacade::Video::NoReward, 0, 0, 0},
        {"trophies", EndFacade::Video::Reward, 0, 10, 0},  // a loss of 10 becomes a gain
        {"trophies", EndFacade::Video::NoReward, 0, 0, 0},
        {"skillpoints", EndFacade::Video::Reward, 0, 0, 1},
        {"skillpoints", EndFacade::Video::NoReward, 0, 0, 0},
        {"gems", EndFacade::Video::Reward, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) +
                     (c.video == EndFacade::Video::Reward ? " rewarded" : " not rewarded"));
        EndScene& s = Load();
        end = s.end;
        endFacade.video = c.video;
        end->Show(WithLocalAt(4, 9), 30, 10, -10);
        // Totals are read after `Show`, so the differences below contain the bonus alone.
        const int coins = s.infos->coins, trophies = s.infos->trophies;
        const int points = s.infos->skillPoints;
        // Calls recorded up to here are skipped, which leaves only those caused by the press.
        const size_t adsBefore = facade.Names().size();

        end->ButtonBonusRV(c.type);
        EXPECT_EQ(s.infos->coins - coins, c.coins);
        EXPECT_EQ(s.infos->trophies - trophies, c.trophies);
        EXPECT_EQ(s.infos->skillPoints - points, c.skillPoints);
        const std::vector<std::string> names = facade.Names();
        // Exactly two calls, video first and interstitial second, whether or not the reward came.
        // No frame is stepped in between, so the whole chain runs within the press.
        ASSERT_EQ(names.size(), adsBefore + 2);
        EXPECT_EQ(names[adsBefore],
                  "ShowRewardedVideo(end_game_bonus_" + std::string(c.type) + "_RV)");
        EXPECT_EQ(names[adsBefore + 1], "ShowInterstitial(back_to_menu)");
    }
}

TEST_F(EndGameUITest, ASecondBonusPressNeitherAsksForAnotherVideoNorGrantsAgain) {
    EndScene& s = Load();
    end = s.end;
    // `Hold` keeps the video's callback in `pendingVideos`, so the test decides when it reports.
    endFacade.video = EndFacade::Video::Hold;
    end->Show(WithLocalAt(0), 60, 10, 20);
    const int coins = s.infos->coins;

    end->ButtonBonusRV("coins");
    end->ButtonBonusRV("coins");
    end->ButtonBonusRV("trophies");
    EXPECT_EQ(endFacade.Calls("ShowRewardedVideo").size(), 1u);
    // Buttons of both sets are locked, not just the one that was drawn.
    for (const auto* pool : {&end->rvButtonsWin, &end->rvButtonsLose})
        for (const auto& go : *pool)
            EXPECT_FALSE(go->GetComponent<Engine::UI::Button>()->interactable()) << go->name;
    EXPECT_EQ(s.infos->coins, coins) << "nothing before the video reports";

    ASSERT_EQ(endFacade.pendingVideos.size(), 1u);
    endFacade.pendingVideos[0](true);
    endFacade.pendingVideos[0](true);  // a module that reports twice
    // Two reports still add the match's 60 coins once and lead to a single interstitial.
    EXPECT_EQ(s.infos->coins, coins + 60);
    EXPECT_EQ(facade.Names().back(), "ShowInterstitial(back_to_menu)");
    EXPECT_EQ(endFacade.Calls("ShowInterstitial").size(), 1u);
}

TEST_F(EndGameUITest, ThePromotionComesFirstThenTheBagThenTheWayBackToTheMenu) {
    EndScene& s = Load();
    end = s.end;
    Engine::PlayerPrefs::SetInt("LootboxProgressCountBag", 3);
    // Marks the second pack as seen, so that only the first card should carry the "new" badge.
    s.infos->SaveTrigger(s.ladder[1]->mapPacks[1]->nameLocalizationKey);
    end->Show(WithLocalAt(0), 60, 10, 20);
    end->AddLeaguePromotionEvent(s.ladder[1]);
    end->AddLootBoxEvent(s.bag);
    // A reload creates a new hub object, so a changed instance id shows that the scene was loaded
    // again.
    const int hubBefore = s.hub->GetInstanceID();

    // Skip leads to the first queued screen; each later press below takes the next one.
    end->skipButton->onClick.Invoke();
    EXPECT_TRUE(Logged("Next sequence event: LeaguePromotion"));
    EXPECT_TRUE(Active(end->leaguePromotionUIV2));
    EXPECT_TRUE(Active(end->leaguePromotionBackground));
    EXPECT_FALSE(Active(end->endGameRecapUI));
    EXPECT_FALSE(Active(end->leaguePromotionUI)) << "the earlier panel is filled, never shown";
    EXPECT_EQ(end->leagueIconV2->sprite, "Icon1");
    EXPECT_EQ(end->leagueIconBackgroundV2->sprite, "Label1");
    EXPECT_EQ(end->leagueIcon->sprite, "Icon1");
    // Two packs for three cards: icon, border, "new" badge while not seen, child 3 hidden.
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        GameObject* card = end->leaguePromotionMapBlocks[j].Get();
        // Cards beyond the league's packs are switched off; their contents are not checked.
        EXPECT_EQ(card->activeSelf(), j < 2);
        if (j == 2) continue;
        EXPECT_EQ(Child(card, {0})->GetComponent<Engine::UI::Image>()->sprite,
                  s.ladder[1]->mapPacks[j]->icon);
        EXPECT_EQ(Child(card, {4})->GetComponent<Engine::UI::Image>()->sprite, "Border1");
        EXPECT_EQ(Child(card, {2})->activeSelf(), j == 0);
        EXPECT_FALSE(Child(card, {3})->activeSelf());
    }
    // The advert must wait until the queue is empty, and the bag is still to come.
    EXPECT_TRUE(endFacade.Calls("ShowInterstitial").empty());

    end->leaguePromotionButtonV2->onClick.Invoke();
    EXPECT_TRUE(Logged("Next sequence event: LootBox"));
    EXPECT_FALSE(Active(end->leaguePromotionUIV2));
    EXPECT_FALSE(Active(end->backgroundUI));
    EXPECT_EQ(s.bags->currentLootBox(), s.bag);
    EXPECT_EQ(s.infos->GetLootboxProgressCount("Bag"), 0) << "the opened bag takes 3";
    EXPECT_TRUE(endFacade.Calls("ShowInterstitial").empty());

    // The bag screen's next button leads on: nothing is left, so back to the menu.
    s.bags->nextButton->onClick.Invoke();
    EXPECT_EQ(endFacade.Calls("ShowInterstitial"),
              (std::vector<std::string>{"ShowInterstitial(back_to_menu)"}));
    // The reload takes effect with the next frame. The new hub is read through `Instance()`,
    // because `s` still refers to the earlier scene.
    world.Step();
    EXPECT_NE(GameManager::Instance()->GetInstanceID(), hubBefore);
}

TEST_F(EndGameUITest, TheFirstLeagueMatchAfterTheTutorialOpensItsBagWithoutTakingProgress) {
    // Both settings are made before `Load`, so the scene is set up with them.
    EndScene::settings().completedGames = 2;
    EndScene::settings().bagProgress = 1;
    EndScene& s = Load();
    end = s.end;
    end->Show(WithLocalAt(5, 9), 30, 10, 1);
    end->AddLootBoxEvent(s.bag);
    end->NextSequenceEvent();
    EXPECT_EQ(s.bags->currentLootBox(), s.bag);
    // The bag opens but its progress stays at 1, unlike the bag in the test above, which takes 3.
    EXPECT_EQ(s.infos->GetLootboxProgressCount("Bag"), 1);
}

// With both tournament flags on, the way back skips the interstitial, yet the scene must still
// reload.
TEST_F(EndGameUITest, AnExpensiveTournamentSetupReturnsToTheMenuWithoutTheAdvert) {
    EndScene& s = Load();
    end = s.end;
    RemoteConfig::config = std::make_shared<RemoteConfig>();
    RemoteConfig::config->tournamentMode = true;
    RemoteConfig::config->expensiveTournament = true;
    const int hubBefore = s.hub->GetInstanceID();
    end->Show(WithLocalAt(1), 50, 10, 16);
    end->skipButton->onClick.Invoke();
    EXPECT_TRUE(endFacade.Calls("ShowInterstitial").empty());
    world.Step();
    EXPECT_NE(GameManager::Instance()->GetInstanceID(), hubBefore);
}

TEST_F(EndGameUITest, TheTournamentScreenHasNoRewardsAndShowsThePanelOfTheRank) {
    // Rank 3 is the last to get child 0 of the panel, rank 4 the first to get child 1.
    for (int localIndex : {2, 3}) {
        SCOPED_TRACE(localIndex + 1);
        EndScene& s = Load();
        end = s.end;
        end->ShowTournamentEndGame(WithLocalAt(localIndex, 9));
        EXPECT_TRUE(Active(end->endGamePanel));
        EXPECT_FALSE(Active(end->rewardsWrap));
        EXPECT_FALSE(end->skipButton->gameObject()->activeSelf());
        EXPECT_TRUE(end->nextButton->gameObject()->activeSelf());
        // The recap is on at once, as no experience bar runs before it.
        EXPECT_TRUE(Active(end->endGameRecapUI));
        EXPECT_TRUE(Active(end->tournamentPanel));
        EXPECT_EQ(Child(end->tournamentPanel.Get(), {0})->activeSelf(), localIndex < 3);
        EXPECT_EQ(Child(end->tournamentPanel.Get(), {1})->activeSelf(), localIndex >= 3);
        EXPECT_FALSE(Active(end->levelProgressionUI));
        EXPECT_EQ(end->activatedBonusButton(), nullptr);
        for (const auto* pool : {&end->rvButtonsWin, &end->rvButtonsLose})
            for (const auto& go : *pool) EXPECT_FALSE(go->activeSelf());
        EXPECT_TRUE(endFacade.Calls("OnRewardedVideoButtonShown").empty());
        // Runs past the 4 seconds at which a league screen starts counting, to show that no
        // count-up was scheduled.
        world.Advance(4.5f);
        EXPECT_EQ(TextOf(end->coinsText), "");
    }
}

}  // namespace
