/*
 * Checks the difficulty lookup, the random power level and the pin mass against a small scene
 * built in code. Each test calls Build first, which creates the player infos, one league and a
 * settings component with seven records, and then queries that component. The count of finished
 * games passed to Build decides whether the mass follows the power gap or stays at 1.
 */
#include "game/match/ball/DifficultySettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;

class DifficultySettingsTest : public ShellTesting::ShellTest {
protected:
    void Build(int finishedGames, int leaguePower) {
        // The count is stored before PlayerInfos is created. With 0 the key is not written at all.
        if (finishedGames > 0) Engine::PlayerPrefs::SetInt("SavedLevelId", finishedGames);
        Engine::World::BuildScope scope;
        GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        auto league = std::make_shared<LeagueItem>();
        league->powerLevel = leaguePower;
        auto* leagues = GameObject::Create("Leagues")->AddComponent<LeagueManager>();
        leagues->leagues = {league};
        settings = GameObject::Create("Difficulty")->AddComponent<DifficultySettings>();
        // Record i carries level i and a range from -0.1 * i to 0.1 * i, so a result shows which
        // record it came from.
        for (int i = 0; i < 7; ++i)
            settings->aiDifficultyLevels.push_back(
                {i, {-0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i)}, {1, 2}});
        // The two ranges start at different masses, 0.8 and 1.0, so a mix-up of the sign shows
        // even at small gaps.
        settings->negativeDifferencePinMassRange = {0.8f, 0.5f};
        settings->positiveDifferencePinMassRange = {1.0f, 1.5f};
    }
    DifficultySettings* settings = nullptr;
};

TEST_F(DifficultySettingsTest, LevelsBeyondTheTableReadTheLastRecord) {
    Build(1, 5);
    EXPECT_EQ(DifficultySettings::Instance(), settings);
    EXPECT_EQ(settings->GetAiDifficultyLevel(0).level, 0);
    EXPECT_EQ(settings->GetAiDifficultyLevel(3).level, 3);
    EXPECT_EQ(settings->GetAiDifficultyLevel(6).level, 6);
    // Level 9 is past the last index, 6, and must be clamped to it.
    EXPECT_EQ(settings->GetAiDifficultyLevel(9).level, 6);
    // A copy: changing it leaves the table alone.
    AiDifficultyLevel copy = settings->GetAiDifficultyLevel(2);
    copy.throwRangeX = {5, 5};
    EXPECT_FLOAT_EQ(settings->aiDifficultyLevels[2].throwRangeX.y, 0.2f);

    // An empty table must yield a default record and a logged error, not an out-of-range read.
    settings->aiDifficultyLevels.clear();
    EXPECT_EQ(settings->GetAiDifficultyLevel(2).level, 0);
    EXPECT_FALSE(log->errors.empty());
}

TEST_F(DifficultySettingsTest, PowerLevelsSpanMinusDeltaToDeltaLessOne) {
    Build(1, 5);
    // A fixed seed makes the draws the same on each run.
    Engine::Random::InitState(42);
    bool low = false, high = false;
    // With ten equally likely values, 500 draws miss a given end with a chance of 0.9^500, about
    // 1e-23, so both flags can be expected to be set.
    for (int i = 0; i < 500; ++i) {
        const int p = settings->GetAiPowerLevel(5);
        ASSERT_GE(p, -5);
        ASSERT_LE(p, 4);
        low |= p == -5;
        high |= p == 4;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST_F(DifficultySettingsTest, PinMassFollowsThePowerGap) {
    Build(1, 5);
    // The gap is 5 minus the player's power, and its size over 10, at most 1, is the share of the
    // range covered. For power 0 that is 0.5, so 1 + 0.5 * 0.5 = 1.25.
    struct Case {
        float playerPower;
        float mass;
    } cases[] = {
        {5, 1.0f},    // no gap: the positive range's first value
        {8, 0.71f},   // gap -3 on (0.8, 0.5)
        {15, 0.5f},   // gap -10
        {40, 0.5f},   // beyond the largest gap
        {0, 1.25f},   // gap 5 on (1, 1.5)
        {-20, 1.5f},  // gap 25
    };
    for (const auto& c : cases)
        EXPECT_NEAR(settings->GetScaledPinMass(c.playerPower), c.mass, 1e-5) << c.playerPower;
}

TEST_F(DifficultySettingsTest, BeforeTheFirstFinishedGameThePinsWeighOne) {
    Build(0, 5);
    // After a finished game these powers would give 0.71 and 1.5, so a 1 shows that the gap was
    // not used.
    EXPECT_FLOAT_EQ(settings->GetScaledPinMass(8), 1.0f);
    EXPECT_FLOAT_EQ(settings->GetScaledPinMass(-20), 1.0f);
}

}  // namespace
