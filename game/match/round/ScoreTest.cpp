/*
 * Tests how points reach both the roster's totals and the score panel of the local player. Each
 * test gives points to participant 0, the local one, or 1, the opponent, and reads back the block
 * texts, the shown children and the total label, so it checks what is displayed as well as the
 * stored numbers. The fixture's own two events stand in for the frame keeper: raising
 * frameFinished moves the panel one block on, and extraShot shows the third block. Scores must
 * therefore be sent in game order, pins first and then the end of their frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/round/EndGameTestSupport.h"
#include "game/match/round/RoundTestSupport.h"

namespace {

using namespace RoundTesting;

class ScoreTest : public RoundTest {
protected:
    // The opponent joins after StartMatchmaking, which begins a new roster, and the phase start
    // comes after Init, so a test begins with the blocks reset and the frame index at 0.
    void SetUp() override {
        scene.Build(3);
        world.Step();
        scene.multiplayer->StartMatchmaking(0, 1, 0);
        // An opponent that has already connected.
        auto opponent = std::make_shared<OnlinePlayer>();
        opponent->id = 1;
        opponent->connected = true;
        scene.multiplayer->players.push_back(opponent);
        scene.ui->SetHUDActive(true);
        score = scene.score;
        score->Init(frameFinished, extraShot);
        scene.round->onStartPhase.Invoke();
    }
    GameObject* Block(int i) const { return score->scoreBlocks[i].Get(); }
    bool ChildShown(int block, int child) const {
        return Block(block)->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    // Reads the label itself, not FrameScores, so a count that was stored but never drawn fails
    // the test.
    std::string Count(int block) const {
        return Block(block)
            ->transform()
            ->Find("Bottom Block/Count Txt")
            ->gameObject()
            ->GetComponent<Engine::UI::Label>()
            ->text;
    }
    std::string Total() const { return score->totalScoreText->text; }

    Score* score = nullptr;
    Engine::Event<> frameFinished;
    Engine::Event<> extraShot;
};

TEST_F(ScoreTest, AStrikeMarksItsBlockAndTheNextFramesBonusIsAddedToIt) {
    std::vector<int> seenTotals;
    // The callback reads the roster while the change is being announced, which pins down the
    // order: the event first, the roster's total after it.
    score->onScoreUpdated.Add([&] { seenTotals.push_back(score->GetScore(0)); });

    score->UpdateScore(10, 0, true, false);
    EXPECT_FALSE(ChildShown(0, 0));
    EXPECT_TRUE(ChildShown(0, 2));
    EXPECT_FALSE(ChildShown(0, 3));
    EXPECT_EQ(Count(0), "10");
    EXPECT_EQ(Total(), "10");
    EXPECT_TRUE(score->strikeNotification == nullptr || score->strikeNotification->activeSelf());

    frameFinished.Invoke();
    score->UpdateScore(3, 0, false, false);
    score->UpdateScore(4, 0, false, false);
    // The frame index is 1 here, so the bonus of 3 + 4 goes to block 0: 10 + 7 = 17. Block 1 keeps
    // its 7, and the total is 17 + 7 = 24.
    score->UpdatePreviousScore(7, 0);
    EXPECT_EQ(Count(0), "17");
    EXPECT_EQ(Count(1), "7");
    EXPECT_TRUE(ChildShown(1, 0)) << "an open frame keeps its normal look";
    EXPECT_EQ(Total(), "24");
    EXPECT_EQ(score->PlayerScore(), 24);
    EXPECT_EQ(score->GetScore(0), 24);
    // Each subscriber saw the roster's total before the change it was told of.
    EXPECT_EQ(seenTotals, (std::vector<int>{0, 10, 13, 17}));
}

TEST_F(ScoreTest, AnOpponentsPinsOnlyMoveTheRoster) {
    int updates = 0;
    score->onScoreUpdated.Add([&] { ++updates; });
    // The strike flag is set on purpose: a strike by participant 1 must not mark the local
    // player's block, while the roster still gets 10 + 5 = 15.
    score->UpdateScore(10, 1, true, false);
    score->UpdatePreviousScore(5, 1);
    EXPECT_EQ(score->GetScore(1), 15);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(score->PlayerScore(), 0);
    EXPECT_EQ(Count(0), "0");
    EXPECT_TRUE(ChildShown(0, 0));
    EXPECT_FALSE(ChildShown(0, 2));
}

TEST_F(ScoreTest, APhaseStartResetsTheBlocksButTheTotalTextStays) {
    score->UpdateScore(6, 0, false, false);
    score->UpdateScore(4, 0, false, true);
    EXPECT_TRUE(ChildShown(0, 3));
    frameFinished.Invoke();
    extraShot.Invoke();
    EXPECT_TRUE(Block(2)->activeSelf());

    scene.round->onStartPhase.Invoke();
    EXPECT_EQ(score->FrameIndex(), 0);
    EXPECT_EQ(score->FrameScores(), (std::vector<int>{0, 0, 0}));
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(Count(b), "0");
        // The extra-shot block differs from the two frames even after a reset: it shows child 1
        // where they show child 0.
        EXPECT_EQ(ChildShown(b, 0), b != 2);
        EXPECT_EQ(ChildShown(b, 1), b == 2);
        EXPECT_FALSE(ChildShown(b, 2));
        EXPECT_FALSE(ChildShown(b, 3));
    }
    EXPECT_FALSE(Block(2)->activeSelf());
    // The 6 + 4 points belong to the match, not to the phase, so the total label outlives the
    // reset of the blocks.
    EXPECT_EQ(Total(), "10");
}

TEST_F(ScoreTest, TheBlockWhosePointsChangePops) {
    // One recorder sits on each block, so the three counts show which block popped and also that
    // the others did not.
    std::vector<EndTesting::RecordingPress*> pops;
    for (int b = 0; b < 3; ++b)
        pops.push_back(Block(b)->AddComponent<EndTesting::RecordingPress>());
    auto presses = [&] {
        return std::vector<int>{pops[0]->presses, pops[1]->presses, pops[2]->presses};
    };

    score->UpdateScore(3, 0, false, false);
    EXPECT_EQ(presses(), (std::vector<int>{1, 0, 0}));
    score->UpdateScore(7, 1, false, true);  // an opponent's spare moves nothing
    EXPECT_EQ(presses(), (std::vector<int>{1, 0, 0}));
    frameFinished.Invoke();
    score->UpdateScore(10, 0, true, false);
    EXPECT_EQ(presses(), (std::vector<int>{1, 1, 0}));
    score->UpdatePreviousScore(10, 0);  // the bonus pops the frame it is credited to
    EXPECT_EQ(presses(), (std::vector<int>{2, 1, 0}));
    frameFinished.Invoke();
    extraShot.Invoke();
    score->UpdateScore(5, 0, false, false);
    EXPECT_EQ(presses(), (std::vector<int>{2, 1, 1}));
    frameFinished.Invoke();  // past the blocks: nothing is shown, nothing pops
    score->UpdateScore(5, 0, false, false);
    // With the frame index at 3 the previous frame would be block 2, which exists, yet the bonus
    // must not pop it.
    score->UpdatePreviousScore(5, 0);
    EXPECT_EQ(presses(), (std::vector<int>{2, 1, 1}));
}

// A phase without end (training): past the blocks the total shown keeps counting the
// points and the bonuses, as the roster does.
TEST_F(ScoreTest, PastTheLastBlockTheTotalKeepsCountingWithTheRoster) {
    // Three finished frames bring the index to 3, equal to kBlockCount, so there is no block left
    // for the points that follow.
    for (int i = 0; i < 3; ++i) frameFinished.Invoke();
    const std::vector<int> blocks = score->FrameScores();
    score->UpdateScore(4, 0, false, false);
    EXPECT_EQ(score->PlayerScore(), 4);
    EXPECT_EQ(score->GetScore(0), 4);
    EXPECT_EQ(Total(), "4");
    score->UpdatePreviousScore(3, 0);
    EXPECT_EQ(score->PlayerScore(), 7);
    EXPECT_EQ(score->GetScore(0), 7);
    EXPECT_EQ(Total(), "7");
    EXPECT_EQ(score->FrameScores(), blocks) << "the blocks stopped at the last one";
}

// Every mode starts on a new roster: the tutorial's, a side game's or the last match's
// points never carry into the next total, which starts from 0 as the standings do.
TEST_F(ScoreTest, ANewRosterStartsTheTotalAndThePanelFromZero) {
    score->UpdateScore(9, 0, false, false);
    frameFinished.Invoke();
    score->UpdateScore(4, 0, false, false);
    ASSERT_EQ(Total(), "13");

    // The second matchmaking replaces the roster while the panel stands at frame 1 with 9 and 4
    // shown. No phase start is raised here, so the reset has to come from the roster change
    // itself.
    scene.multiplayer->StartMatchmaking(0, 1, 0);
    EXPECT_EQ(score->PlayerScore(), 0);
    EXPECT_EQ(Total(), "0");
    EXPECT_EQ(score->FrameIndex(), 0);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Count(b), "0") << b;

    score->UpdateScore(5, 0, false, false);
    EXPECT_EQ(Total(), "5");
    // The two totals are kept apart, one by the roster and one by the panel, so both must restart
    // together for 5 to equal 5.
    EXPECT_EQ(score->GetScore(0), score->PlayerScore());
    // A mode that ends clears the roster: the total goes with it.
    scene.multiplayer->ClearPlayers();
    EXPECT_EQ(Total(), "0");
}

}  // namespace
