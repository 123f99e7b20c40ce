/*
 * Checks the frame rules with a test ball whose throws drive a FrameManager and a SkillManager,
 * reading the results back from the score service, the round and the log. SetUpLane wires one
 * participant and records the frame events as letters in one string, so their order is compared
 * along with their number. The scoring table covers the local player; AdditionalPinsTest seats
 * opponents on the same kind of lane and replays seeds of the shared random generator to know
 * which draws to expect. Several lanes are built within one scene, so the tests clear the old
 * players and lanes between them.
 */
#include "game/match/lane/FrameManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/match/lane/LaneTestSupport.h"
#include "game/shell/RemoteConfig.h"

namespace {

using namespace LaneTesting;

// One participant's frames on a lane, driven throw by throw.
class FrameManagerTest : public LaneTest {
protected:
    void SetUpLane(int id, bool frameProgression = true, int frameCount = 2) {
        ball = NewBall();
        participant = Seat(id, ball);
        GameObject* go = GameObject::Create("Lane");
        frames = go->AddComponent<FrameManager>();
        // FrameManager::Init looks up the SkillManager on its own object, so the component must be
        // added before Init runs.
        skills = go->AddComponent<SkillManager>();
        frames->Init(participant, ball, frameProgression);
        skills->Init(ball, frames, nullptr);
        frames->onFrameFinished.Add([this] { events += "F"; });
        frames->onExtraShot.Add([this] { events += "X"; });
        frames->onExtraLife.Add([this] { events += "L"; });
        frames->onPhaseFinished.Add([this] {
            // The round hears of the completed phase after this event.
            EXPECT_EQ(round->playerCompletedCurrentPhaseCount, completedBefore);
            events += "P";
        });
        round->numberOfPlayers = 99;  // the round never ends its phase here
        // Comes after Init because StartPhase picks the starting throw index from
        // frameProgression.
        frames->StartPhase(frameCount);
        // The step lets Start run, which subscribes the lane to the end of the SDK's
        // initialization.
        world.Step();
    }
    void Throws(const std::vector<int>& pins) {
        for (int n : pins) {
            // Noted before each throw, so the onPhaseFinished handler can tell that the round's
            // count has not risen yet.
            completedBefore = round->playerCompletedCurrentPhaseCount;
            ball->Throw(frames, n);
        }
    }

    TestBall* ball = nullptr;
    std::shared_ptr<OnlinePlayer> participant;
    FrameManager* frames = nullptr;
    SkillManager* skills = nullptr;
    std::string events;
    int completedBefore = 0;
};

// One row of the scoring table. The defaults describe a two-frame phase with progression and no
// skills, so a row names only what differs.
struct ScoringCase {
    const char* name;
    std::vector<int> throws;  // pins of each throw
    int frameCount = 2;
    bool convert = false;
    bool gambler = false;
    bool extraLife = false;
    bool frameProgression = true;
    bool tutorial = false;
    // Expected: the panel's three blocks, the total, the frame events in order (F frame
    // finished, X extra shots granted, L extra life, P phase finished), the marks of the
    // blocks and how often the round heard of the completed phase.
    std::vector<int> panel;
    int total = 0;
    std::string events;
    std::string marks;
    int completed = 0;
    bool lifeLeft = false;
};

TEST_F(FrameManagerTest, ScoringRulesOfTheLocalPlayersFrames) {
    // In the first row the strike's 10 gains the next frame's 3 and 4: 17, then 7, 24 in all. With
    // two strikes the first gains only the second's 10, giving 20; the second gains its extra
    // shots' 2 and 5, giving 17, and those shots fill the third block with 7. P comes without an F
    // because the frame that ends the phase does not raise onFrameFinished.
    const std::vector<ScoringCase> cases = {
        {.name = "strike, its bonus is the whole next frame",
         .throws = {10, 3, 4},
         .panel = {17, 7, 0},
         .total = 24,
         .events = "FP",
         .marks = "X||",
         .completed = 1},
        {.name = "spare, its bonus is the next throw",
         .throws = {6, 4, 5, 2},
         .panel = {15, 7, 0},
         .total = 22,
         .events = "FP",
         .marks = "/||",
         .completed = 1},
        {.name = "open frames",
         .throws = {3, 4, 2, 5},
         .panel = {7, 7, 0},
         .total = 14,
         .events = "FP",
         .marks = "||",
         .completed = 1},
        {.name = "strike, then a spare in the last frame and its extra shot",
         .throws = {10, 7, 3, 4},
         .panel = {20, 14, 4},
         .total = 38,
         .events = "FXFP",
         .marks = "X|/|",
         .completed = 1},
        {.name = "two strikes: the second frame's strike is the first one's bonus",
         .throws = {10, 10, 2, 5},
         .panel = {20, 17, 7},
         .total = 44,
         .events = "FXFP",
         .marks = "X|X|",
         .completed = 1},
        {.name = "last frame strike: two extra shots, counted as pins and as its bonus",
         .throws = {3, 4, 10, 6, 3},
         .panel = {7, 19, 9},
         .total = 35,
         .events = "FXFP",
         .marks = "|X|",
         .completed = 1},
        {.name = "a strike on the first extra shot ends the phase",
         .throws = {3, 4, 10, 10},
         .panel = {7, 20, 10},
         .total = 37,
         .events = "FXFP",
         .marks = "|X|X",
         .completed = 1},
        {.name = "last frame spare: one extra shot, then the phase ends",
         .throws = {3, 4, 5, 5, 7},
         .panel = {7, 17, 7},
         .total = 31,
         .events = "FXFP",
         .marks = "|/|",
         .completed = 1},
        {.name = "last frame spare and ten pins on the extra shot",
         .throws = {3, 4, 5, 5, 10},
         .panel = {7, 20, 10},
         .total = 37,
         .events = "FXFP",
         .marks = "|/|X",
         .completed = 1},
        {.name = "extra life: the first empty throw is given back, the second counts",
         .throws = {0, 0, 5},
         .frameCount = 1,
         .extraLife = true,
         .panel = {5, 0, 0},
         .total = 5,
         .events = "LP",
         .marks = "||",
         .completed = 1},
        {.name = "extra life: kept while the frame holds pins",
         .throws = {4, 0},
         .frameCount = 1,
         .extraLife = true,
         .panel = {4, 0, 0},
         .total = 4,
         .events = "P",
         .marks = "||",
         .completed = 1,
         .lifeLeft = true},
        {.name = "Convert and Gambler: ten pins on the second throw show as a strike worth 10 "
                 "more, but the frame is a spare for its bonus",
         .throws = {4, 6, 5, 2},
         .convert = true,
         .gambler = true,
         .panel = {25, 7, 0},
         .total = 32,
         .events = "FP",
         .marks = "X||",
         .completed = 1},
        {.name = "Gambler: a strike scores 10 more",
         .throws = {10, 3, 4},
         .gambler = true,
         .panel = {27, 7, 0},
         .total = 34,
         .events = "FP",
         .marks = "X||",
         .completed = 1},
        {.name = "Convert alone: no bonus points",
         .throws = {4, 6, 5, 2},
         .convert = true,
         .panel = {15, 7, 0},
         .total = 22,
         .events = "FP",
         .marks = "X||",
         .completed = 1},
        {.name = "frames without progression: any count, no strike, spare or frame end",
         .throws = {4, 10, 7},
         .frameProgression = false,
         .panel = {21, 0, 0},
         .total = 21,
         .events = "",
         .marks = "||",
         .completed = 0},
        {.name = "tutorial: frames are counted but raise nothing and never end the phase",
         .throws = {10, 3, 4, 5, 5, 6},
         .tutorial = true,
         .panel = {33, 0, 0},
         .total = 33,
         .events = "",
         .marks = "X/||",
         .completed = 0},
        {.name = "a phase without end only finishes frames",
         .throws = {10, 3, 4, 2, 2},
         .frameCount = -1,
         .panel = {17, 7, 4},
         .total = 28,
         .events = "FFF",
         .marks = "X||",
         .completed = 0},
    };
    // One scene for every case: what a case changes is put back before the next.
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        multiplayer->players.clear();
        score->ResetFrameScores();
        round->isTutorial = c.tutorial;
        round->playerCompletedCurrentPhaseCount = 0;
        SetUpLane(0, c.frameProgression, c.frameCount);
        // The skills are set after SetUpLane, because it adds a new SkillManager for each row.
        skills->isConvert = c.convert;
        skills->isGambler = c.gambler;
        skills->hasExtraLife = c.extraLife;
        const int totalBefore = score->PlayerScore();  // the match total runs on
        Throws(c.throws);

        EXPECT_EQ(score->FrameScores(), c.panel);
        EXPECT_EQ(score->PlayerScore() - totalBefore, c.total);
        // The participant is seated anew for each row, so its own score needs no subtraction.
        EXPECT_EQ(participant->score, c.total);
        EXPECT_EQ(events, c.events);
        // In the tutorial row the marks gather in the first block, since no onFrameFinished is
        // raised to move the score on.
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(round->playerCompletedCurrentPhaseCount, c.completed);
        EXPECT_EQ(skills->hasExtraLife, c.lifeLeft);
        // One line is logged for each throw given back, so a count of 1 shows that the life was
        // spent once only.
        EXPECT_EQ(LogCount("Extra life"), c.extraLife && !c.lifeLeft ? 1 : 0);
        Engine::Destroy(frames->gameObject());
        Engine::Destroy(ball->gameObject());
        world.Step();
        log->lines.clear();
    }
}

TEST_F(FrameManagerTest, CountsThatWouldTakeAFrameAboveTenAreIgnored) {
    SetUpLane(0);
    // Only the throw is raised and no reset, so the counts below all fall into the first throw.
    ball->onBallThrow.Invoke();
    frames->UpdateFallenPins(11);
    frames->UpdateFallenPins(-1);
    EXPECT_EQ(frames->currentFrameFallenPinCount, 0);
    frames->UpdateFallenPins(8);
    frames->UpdateFallenPins(3);  // 11 in the frame: ignored as a whole
    EXPECT_EQ(frames->currentFrameFallenPinCount, 8);
    frames->UpdateFallenPins(2);
    frames->UpdateFallenPins(1);  // the frame already holds ten
    EXPECT_EQ(frames->currentFrameFallenPinCount, 10);
    EXPECT_EQ(participant->score, 10);
    // The ten pins came in two counts, but the throw index is still 1, so they make a strike.
    EXPECT_EQ(Marks(), "X||");
    // The line is logged before the pins are added, so it shows 8 for both the frame and the
    // score.
    EXPECT_EQ(LogCount("UpdateFallenPins You: 2, currentFrameFallenPinCount: 8, ballThrowIndex: 1, "
                       "currentScore: 8"),
              1);

    // Without frame progression any count is taken and the throw index stays 1.
    Engine::Destroy(frames->gameObject());
    multiplayer->players.clear();
    SetUpLane(0, false);
    ball->onBallThrow.Invoke();
    // The limit of ten holds only with frame progression; a negative count is refused either way.
    frames->UpdateFallenPins(25);
    frames->UpdateFallenPins(-3);
    EXPECT_EQ(frames->currentFrameFallenPinCount, 25);
    EXPECT_EQ(frames->BallThrowIndex(), 1);
}

class AdditionalPinsTest : public FrameManagerTest {
protected:
    // Builds a lane with the remote switch on. Tier and level are set after SetUpLane, which
    // creates the participant; that is early enough, as they are read only when the ball resets.
    void SetUpOpponent(PlayerGameTier tier, int level, int id = 3) {
        if (!RemoteConfig::config) RemoteConfig::config = std::make_shared<RemoteConfig>();
        RemoteConfig::config->advancedDifficulty = true;
        SetUpLane(id);
        participant->gameTier = tier;
        participant->AiDifficultyLevel = level;
    }
    bool LoggedPrefix(const std::string& prefix) const {
        for (const auto& l : log->lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(AdditionalPinsTest, AHighTierOpponentGetsAStrikeOrAShareOfTheStandingPins) {
    // Level 2 (factor 0.5), 4 pins down: 6 stand, a = 3, m = 1. With a quarter's chance the
    // opponent gets all 6 (a strike), else 1 to 3. Each seed's draws are read off the shared
    // generator in the order the rule makes them.
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const bool strike = Engine::Random::Range(0, 100) < 25;
        // The upper bound is excluded, so m = 1 and a + 1 = 4 give 1 to 3.
        const int added = strike ? 6 : Engine::Random::Range(1, 4);
        seen.insert(added);

        events.clear();
        multiplayer->players.clear();
        log->lines.clear();
        SetUpOpponent(PlayerGameTier::High, 2);
        // Seeded again right before the throw, so the rule starts from the same point whatever the
        // prediction and the set-up have drawn.
        Engine::Random::InitState(seed);
        ball->Throw(frames, 4);
        if (strike) {
            // 4 real and 6 added pins make ten at throw index 1, so the frame ends as a strike
            // after one throw.
            EXPECT_EQ(participant->score, 10);
            EXPECT_EQ(events, "F");
            EXPECT_TRUE(frames->previousFrameWasStrike);
            EXPECT_EQ(LogCount("AI additional score Bot3: 6 (Strike), currentScore: 4, "
                               "currentFrameFallenPinCount: 4, ballThrowIndex: 1"),
                      1);
        } else {
            EXPECT_EQ(frames->currentFrameFallenPinCount, 4 + added);
            EXPECT_EQ(participant->score, 4 + added);
            EXPECT_EQ(events, "");
            EXPECT_EQ(LogCount("AI additional score Bot3: " + std::to_string(added) +
                               " (1 - 3), currentScore: 4, currentFrameFallenPinCount: 4, "
                               "ballThrowIndex: 1"),
                      1);
            // The pins stay on the lane: the second throw's real pins beyond the tenth are
            // ignored, and the frame ends as a spare.
            ball->Throw(frames, 6);
            // Once the frame holds ten, ApplyAIAdditionalScore returns without adding, so the
            // score stays at 10.
            EXPECT_EQ(participant->score, 10);
            EXPECT_EQ(events, "F");
            EXPECT_TRUE(frames->previousFrameWasSpare);
        }
        Engine::Destroy(frames->gameObject());
        world.Step();
    }
    // 4 and 5 cannot occur: the share ends at 3, and only the strike takes all six.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 6}));
}

TEST_F(AdditionalPinsTest, OnlyHighTierOpponentsUnderTheRemoteSwitch) {
    struct Case {
        const char* name;
        int id;
        PlayerGameTier tier;
        bool advanced;
    };
    // Each row breaks one condition and keeps the others. The local player and the switch are
    // ruled out in UpdateFrame, the lower tiers in ApplyAIAdditionalScore.
    const Case cases[] = {
        {"the local player", 0, PlayerGameTier::High, true},
        {"a medium opponent", 3, PlayerGameTier::Medium, true},
        {"a low opponent", 3, PlayerGameTier::Low, true},
        {"a high opponent without advanced difficulty", 3, PlayerGameTier::High, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        multiplayer->players.clear();
        log->lines.clear();
        // Level 4 has factor 1, which would add at least 3 of the 6 standing pins, so a rule
        // wrongly applied shows in the count whatever is drawn.
        SetUpOpponent(c.tier, 4, c.id);
        RemoteConfig::config->advancedDifficulty = c.advanced;
        ball->Throw(frames, 4);
        EXPECT_EQ(frames->currentFrameFallenPinCount, 4);
        EXPECT_FALSE(LoggedPrefix("AI additional score"));
        Engine::Destroy(frames->gameObject());
        world.Step();
    }
}

TEST_F(AdditionalPinsTest, TheRemoteFactorsReplaceTheBuiltInOnesAndUncoveredLevelsFallBack) {
    // Three zeros cover levels 0 to 2 only and differ from the built-in list, where level 2 has
    // 0.5.
    configuration["RemoteConfig"] = R"({"AIAdditionalScoreFactor": [0, 0, 0]})";
    RemoteConfig::Init();
    SetUpOpponent(PlayerGameTier::High, 2);
    // Loading the configuration does not touch the lane: it keeps the built-in list until the init
    // event reaches OnInitFinished.
    EXPECT_EQ(frames->additionalScoreFactor, FrameManager::DefaultAdditionalScoreFactor());
    FinishSdkInit();
    EXPECT_EQ(frames->additionalScoreFactor, (std::vector<float>{0, 0, 0}));
    RemoteConfig::config->advancedDifficulty = true;

    // Level 2 now adds nothing unless the quarter's strike comes.
    for (int seed = 1; seed <= 10; ++seed) {
        // Peeks at the strike roll, then seeds again below, so the throw repeats a roll already
        // known to miss the strike.
        Engine::Random::InitState(seed);
        if (Engine::Random::Range(0, 100) >= 25) {
            Engine::Random::InitState(seed);
            ball->Throw(frames, 4);
            // Factor 0 makes both a and m 0, and Range(0, 1) can return only 0.
            EXPECT_EQ(frames->currentFrameFallenPinCount, 4);
            break;
        }
    }

    // Level 5 lies past the remote list: the built-in factor (1) applies, not a read past it.
    Engine::Destroy(frames->gameObject());
    multiplayer->players.clear();
    SetUpOpponent(PlayerGameTier::High, 5);
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Range(0, 100) >= 25) {
            Engine::Random::InitState(seed);
            ball->Throw(frames, 4);
            // Factor 1 with 6 pins standing gives a = 6 and m = 3, so the frame holds at least 4 +
            // 3 = 7.
            EXPECT_GE(frames->currentFrameFallenPinCount, 7);
            // The warning also shows that this lane holds the short remote list: the built-in one
            // has seven entries and would cover level 5 without a warning.
            EXPECT_TRUE(LoggedPrefix("FrameManager: no additional score factor for AI level 5"));
            break;
        }
    }
}

}  // namespace
