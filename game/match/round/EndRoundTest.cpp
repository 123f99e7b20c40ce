/*
 * Plays the end of a match in a loaded scene and reads back the saved preferences, the recorded
 * camera, bowler and effect calls, the end screen and the reported events. A standing is a list of
 * pairs of player id and total, and the local player has id 0. Scene settings are changed before
 * Load(), then EndRound or EndTournamentRound is called and world.Advance moves through the
 * sequence: a league match shows its shot after two seconds and its end screen after three, a
 * tournament match sooner. Payment is checked apart from the screen, because it is saved at the
 * call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/round/EndGameTestSupport.h"

namespace {

using namespace EndTesting;
using SequenceEvent = EndGameUI::SequenceEvent;

class EndRoundTest : public EndTest {
protected:
    // Nine participants, best first, the local player at `localIndex`; totals 90 down to 10.
    static std::vector<std::pair<int, int>> NineWithLocalAt(int localIndex) {
        std::vector<std::pair<int, int>> out;
        int next = 1;
        // The local player takes id 0 and the others take 1 to 8 in order of place. With
        // localIndex 6 the ids run 1 to 6, 0, 7, 8, and the local total is 90 - 60 = 30.
        for (int i = 0; i < 9; ++i) out.emplace_back(i == localIndex ? 0 : next++, 90 - 10 * i);
        return out;
    }
    // The default of -1 tells a key that was never written from a saved 0.
    int Saved(const std::string& key) const { return Engine::PlayerPrefs::GetInt(key, -1); }
};

TEST_F(EndRoundTest, ALeagueFinalPaysTheRewardsAtThreeSecondsAfterThePodium) {
    // Rank 1 adds 20 to this balance, which gives the 70 expected below.
    EndScene::settings().trophies = 50;
    EndScene& s = Load();
    // The name of this pack comes back as game_mappack="P0a" in the report. The elimination test
    // sets no pack and expects "classic".
    s.round->currentMapPack = s.ladder[0]->mapPacks[0];
    const float start = Engine::Time::time();

    s.round->EndRound(s.Standing({{0, 50}, {4, 40}, {7, 30}}), true);
    // The completed game counts at once, and is paid in the same save (rank 1 of the first
    // league: 60 coins, 100 experience, 20 trophies).
    EXPECT_EQ(s.infos->levelId, 4);
    EXPECT_EQ(Saved("SavedLevelId"), 4);
    // The player starts with 100 coins, so the 60 of rank 1 makes 160.
    EXPECT_EQ(Saved("SavedCoins"), 160);
    EXPECT_EQ(Saved("SavedTrophies"), 70);
    EXPECT_EQ(Saved("SavedPlayerLevel"), 2);
    EXPECT_EQ(Saved("LootboxProgressCountBag"), 1);

    // Stops just short of the two-second mark, to prove that neither the camera nor the winner
    // moves early; the next 0.1 s crosses it.
    world.Advance(1.95f);
    EXPECT_TRUE(s.camera->calls.empty());
    EXPECT_TRUE(s.bowlers[0]->plays.empty());

    world.Advance(0.1f);
    EXPECT_EQ(s.camera->calls,
              (std::vector<std::string>{"Reset", "SetTravellingMode true podium"}));
    // The number in these log lines is the place, not the player id: "Player 1" is id 4 with its
    // 40. Consecutive indices prove the order and that no other line comes between.
    const int first = LogIndex("Player 0 score: 50");
    ASSERT_GE(first, 0);
    EXPECT_EQ(LogIndex("Player 1 score: 40"), first + 1);
    EXPECT_EQ(LogIndex("Player 2 score: 30"), first + 2);
    struct Expected {
        int id;
        bool winner;
        int podium;
    };
    // Each of the three goes to the podium position of its place, and only the first plays as the
    // winner. A bowler outside the standing, such as id 1, does nothing.
    for (const Expected& e : {Expected{0, true, 0}, Expected{4, false, 1}, Expected{7, false, 2}}) {
        SCOPED_TRACE(e.id);
        ASSERT_EQ(s.bowlers[e.id]->plays.size(), 1u);
        EXPECT_EQ(s.bowlers[e.id]->plays[0].isWinner, e.winner);
        EXPECT_EQ(s.bowlers[e.id]->plays[0].target, s.round->podiumPositions[e.podium].Get());
    }
    EXPECT_TRUE(s.bowlers[1]->plays.empty());
    // At 2.05 s the podium shot is running, but the report and the end screen's queue still wait
    // for the third second.
    EXPECT_TRUE(endFacade.Calls("OnGameFinished").empty());
    EXPECT_TRUE(s.end->sequenceEvents.empty());

    world.Advance(1.0f);
    EXPECT_FALSE(s.ui->hudObject->activeSelf());
    EXPECT_TRUE(s.end->endGamePanel->activeSelf());
    EXPECT_TRUE(s.end->podiumPanel->activeSelf());
    ASSERT_EQ(s.effects->playedAt.size(), 1u);
    // The start time was read before EndRound, so this measures the whole delay; the tolerance
    // leaves room for the frame steps.
    EXPECT_NEAR(s.effects->playedAt[0] - start, 3.0f, 0.05f);
    // These are the same balances as right after the call. Opening the screen must not pay the
    // match a second time.
    EXPECT_EQ(Saved("SavedCoins"), 160);
    EXPECT_EQ(Saved("SavedTrophies"), 70);
    EXPECT_EQ(Saved("SavedPlayerLevel"), 2);
    // The 100 experience lands exactly on the new level, so no progression is left over.
    EXPECT_EQ(Saved("SavedPlayerLevelProgression"), 0);
    EXPECT_EQ(Saved("SavedSkillPoints"), 1);
    // The log shows a progress of 0 although the saved count is already 1.
    EXPECT_TRUE(Logged("Player loot progression: 0"));
    EXPECT_EQ(Saved("LootboxProgressCountBag"), 1);
    EXPECT_TRUE(s.end->sequenceEvents.empty());
    // The end screen holds the gains of this match, 60 and 20, not the balances of 160 and 70.
    EXPECT_EQ(s.end->coins, 60);
    EXPECT_EQ(s.end->trophies, 20);
    // The balance in the report is the one after payment, 50 + 20 = 70. The player_level of 4
    // equals levelId, not the saved player level, which is 2.
    EXPECT_EQ(endFacade.Calls("OnGameFinished"),
              (std::vector<std::string>{
                  "OnGameFinished(won, 50, 4; player_rank=1, player_score=50, player_level=\"4\", "
                  "game_mappack=\"P0a\", league_index=0, trophies_balance=70)"}));
}

TEST_F(EndRoundTest, AnEliminatedPlayerSeesTheDefeatShotAndReportsItsOwnTotal) {
    // Less than the 3 trophies that rank 7 loses, so that the match reaches the lower limit of the
    // balance.
    EndScene::settings().trophies = 2;
    EndScene& s = Load();
    s.round->EndRound(s.Standing(NineWithLocalAt(6)), false);
    world.Advance(3.05f);

    // An eliminated player gets a move to a target in place of the travelling podium shot, and its
    // bowler plays at the defeat position.
    EXPECT_EQ(s.camera->calls, (std::vector<std::string>{"Reset", "MoveToTarget 6 1.000000 lane"}));
    ASSERT_EQ(s.bowlers[0]->plays.size(), 1u);
    EXPECT_FALSE(s.bowlers[0]->plays[0].isWinner);
    EXPECT_EQ(s.bowlers[0]->plays[0].target, s.round->defeatPosition.Get());
    // Starts at 1 because id 0 is the local player, the one bowler that plays here. The standing
    // is not logged either.
    for (size_t id = 1; id < s.bowlers.size(); ++id) EXPECT_TRUE(s.bowlers[id]->plays.empty());
    EXPECT_FALSE(Logged("Player 0 score: 90"));

    // Rank 7: 30 coins, 50 experience, -3 trophies (the balance stops at 0); no bag progress.
    EXPECT_EQ(Saved("SavedCoins"), 130);
    EXPECT_EQ(Saved("SavedTrophies"), 0);
    EXPECT_EQ(Saved("SavedPlayerLevelProgression"), 50);
    EXPECT_EQ(Saved("LootboxProgressCountBag"), 0);
    EXPECT_FALSE(Logged("Player loot progression: 0"));
    EXPECT_TRUE(s.end->redCircles->activeSelf());
    // The local player's 30, not the winner's 90.
    EXPECT_EQ(endFacade.Calls("OnGameFinished"),
              (std::vector<std::string>{
                  "OnGameFinished(lost, 30, 4; player_rank=7, player_score=30, player_level=\"4\", "
                  "game_mappack=\"classic\", league_index=0, trophies_balance=0)"}));
}

TEST_F(EndRoundTest, TheBagAndThePromotionAreQueuedFromTheRankTheProgressAndTheOldBalance) {
    // The first league pays 5, 16, 12 and 8 trophies for ranks 5, 2, 3 and 4. So 90 + 16 = 106 and
    // 95 + 8 = 103 reach the next league, while 80 + 12 = 92 does not. A podium adds one to the
    // bag progress, and the step from 2 to 3 queues the loot box. The first row gets its box at
    // rank 5, because only one game is completed.
    struct Case {
        const char* what;
        int completedGames;
        int rank;
        int trophies;
        int progress;
        std::vector<SequenceEvent> queued;
        int progressAfter;
    } cases[] = {
        {"the first league match after the tutorial", 1, 5, 0, 0, {SequenceEvent::LootBox}, 1},
        {"a third podium and a balance that reaches the next league",
         5,
         2,
         90,
         2,
         {SequenceEvent::LeaguePromotion, SequenceEvent::LootBox},
         3},
        {"a podium short of both", 5, 3, 80, 0, {}, 1},
        {"fourth place: a promotion, no bag progress",
         5,
         4,
         95,
         2,
         {SequenceEvent::LeaguePromotion},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets all three values again before loading, so nothing carries over from the
        // row before.
        EndScene::settings().completedGames = c.completedGames;
        EndScene::settings().trophies = c.trophies;
        EndScene::settings().bagProgress = c.progress;
        EndScene& s = Load();
        // The rank counts from 1 and the index from 0. The flag is true for the three podium
        // places.
        s.round->EndRound(s.Standing(NineWithLocalAt(c.rank - 1)), c.rank <= 3);
        world.Advance(3.05f);
        // The queue is compared in order: a promotion comes before the loot box when both are due.
        EXPECT_EQ(
            std::vector<SequenceEvent>(s.end->sequenceEvents.begin(), s.end->sequenceEvents.end()),
            c.queued);
        EXPECT_EQ(Saved("LootboxProgressCountBag"), c.progressAfter);
        // The league shown must be the one being entered, the second of the ladder, not the one
        // just played.
        if (!c.queued.empty() && c.queued.front() == SequenceEvent::LeaguePromotion) {
            EXPECT_EQ(s.end->leagueItem.get(), s.ladder[1].get());
        }
        // True for the rows that queue a loot box, either together with the promotion or alone.
        if (c.queued.size() == 2 ||
            c.queued == std::vector<SequenceEvent>{SequenceEvent::LootBox}) {
            EXPECT_EQ(s.end->lootBoxItem, s.bag);
        }
    }
}

TEST_F(EndRoundTest, ADuelTieGoesToTheLocalPlayerAndTheDuelPaysItsOwnRewards) {
    // In the tie the local player is passed second with an equal total and still has to come out
    // first. The order column lists the ids as the listener and the bowlers must see them.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> standing;
        std::vector<int> order;
        std::string finished;
    } cases[] = {
        {"a tie",
         {{1, 40}, {0, 40}},
         {0, 1},
         "OnGameFinished(won, 40, 4; player_rank=1, player_level=\"4\", game_mode=\"pvp_duel\", "
         "league_index=0)"},
        {"a loss reports the local total",
         {{1, 50}, {0, 40}},
         {1, 0},
         "OnGameFinished(lost, 40, 4; player_rank=2, player_level=\"4\", game_mode=\"pvp_duel\", "
         "league_index=0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndScene::settings().duel = true;
        EndScene::settings().roster = 2;
        EndScene& s = Load();
        std::vector<std::vector<int>> ended;
        // The list is new for each row and gets one entry per call, so comparing it with a single
        // order also proves that the event fired exactly once.
        s.round->onDuelEnd.Add([&](PlayerList players) {
            std::vector<int> ids;
            for (const auto& p : players) ids.push_back(p->id);
            ended.push_back(ids);
        });
        // The facade keeps the calls of earlier rows, so the new report is found by counting from
        // here.
        const size_t before = endFacade.Calls("OnGameFinished").size();
        // The flag is true in both rows, yet the second must be reported as lost: in a duel the
        // result follows from the totals.
        s.round->EndRound(s.Standing(c.standing), true);
        world.Advance(2.05f);
        ASSERT_EQ(s.bowlers[c.order[0]]->plays.size(), 1u);
        EXPECT_TRUE(s.bowlers[c.order[0]]->plays[0].isWinner);
        world.Advance(1.0f);
        ASSERT_EQ(endFacade.Calls("OnGameFinished").size(), before + 1);
        EXPECT_EQ(endFacade.Calls("OnGameFinished").back(), c.finished);
        EXPECT_EQ(ended, std::vector<std::vector<int>>{c.order});
        EXPECT_FALSE(s.ui->hudObject->activeSelf());
        // A duel does not open the league's end panel and leaves coins and trophies as they were.
        EXPECT_FALSE(s.end->endGamePanel->activeSelf());
        EXPECT_EQ(s.infos->coins, 100);
        EXPECT_EQ(s.infos->trophies, 0);
    }
}

TEST_F(EndRoundTest, ATournamentMatchEndsFasterOnTheTournamentScreenWithoutContext) {
    EndScene::settings().tournament = true;
    EndScene& s = Load();
    std::vector<int> stage;
    // The listener must be added before the call, because the event fires inside
    // EndTournamentRound, before any time passes. It receives the players in the order of the
    // standing.
    s.round->onGameEnd.Add([&](PlayerList players) {
        for (const auto& p : players) stage.push_back(p->id);
    });
    s.round->EndTournamentRound(s.Standing({{3, 60}, {0, 50}, {5, 10}}), true);
    EXPECT_EQ(stage, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(s.infos->levelId, 4);

    // A fraction of a second is enough here, where a league final takes two seconds to reach the
    // same shot.
    world.Advance(0.15f);
    EXPECT_EQ(s.camera->calls,
              (std::vector<std::string>{"Reset", "SetTravellingMode true podium"}));
    ASSERT_EQ(s.bowlers[0]->plays.size(), 1u);
    // Second place stands on podium position 1, since positions count from 0.
    EXPECT_EQ(s.bowlers[0]->plays[0].target, s.round->podiumPositions[1].Get());
    EXPECT_FALSE(Logged("Player 0 score: 60"));
    EXPECT_TRUE(endFacade.Calls("OnGameFinished").empty());

    world.Advance(1.0f);
    // Second place is reported as lost even though the flag passed was true, and no context
    // follows the semicolon.
    EXPECT_EQ(endFacade.Calls("OnGameFinished"),
              (std::vector<std::string>{"OnGameFinished(lost, 50, 4; )"}));
    EXPECT_TRUE(s.end->nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(s.end->skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(s.end->tournamentPanel->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(s.effects->playedAt.size(), 1u);
    // The coins stay at the starting 100, and the advert button for a reward is not reported as
    // shown.
    EXPECT_EQ(s.infos->coins, 100);
    EXPECT_TRUE(endFacade.Calls("OnRewardedVideoButtonShown").empty());
}

TEST_F(EndRoundTest, TheEndScreenLeadsThroughTheBackToMenuAdvertToTheReload) {
    // With four games completed before, this match makes levelId 5, which the reloaded scene is
    // checked for at the end.
    EndScene::settings().completedGames = 4;
    EndScene& s = Load();
    // Holds the advert open until the test completes it by hand, so that the wait before the
    // reload can be observed.
    facade.holdInterstitials = true;
    // The id is kept as a plain number, so it can still be compared after the reload has replaced
    // the object.
    const int hubBefore = s.hub->GetInstanceID();
    s.round->EndRound(s.Standing({{0, 70}, {2, 60}, {1, 50}}), true);
    world.Advance(3.05f);
    ASSERT_TRUE(s.end->skipButton->gameObject()->activeSelf());

    s.end->skipButton->onClick.Invoke();
    EXPECT_EQ(facade.Names().back(), "ShowInterstitial(back_to_menu)");
    world.Step(5);
    EXPECT_EQ(GameManager::Instance()->GetInstanceID(), hubBefore) << "the reload waits for the ad";

    ASSERT_EQ(facade.pendingInterstitials.size(), 1u);
    // Completes the advert. The reload shows up on the next step, and from there the checks go
    // through Instance(), since s belongs to the scene before it.
    facade.pendingInterstitials[0](true);
    world.Step();
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(GameManager::Instance()->GetInstanceID(), hubBefore);
    // The new scene reads the saved state of the match.
    EXPECT_EQ(PlayerInfos::Instance()->levelId, 5);
    EXPECT_EQ(PlayerInfos::Instance()->coins, 160);
    // An error logged during the reload fails the test even when the state looks right.
    for (const auto& e : log->errors) ADD_FAILURE() << e;
}

}  // namespace
