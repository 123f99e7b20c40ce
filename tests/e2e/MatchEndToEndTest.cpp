// The whole game, played by its autoplay: the built app runs headless on the virtual clock
// from a saved state, a league match plays to its end and the scene comes back to the menu.
// What is checked is what the run leaves behind: its log and its saved state (the game's
// keys, and the keys the SDK facade keeps when the game reports a game start and a game
// finish).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

using Engine::PrefsStore;

// 60 frames a second of game time: a league match with its end screen takes about four
// minutes of game time (some 15 s of wall time); the cap, twelve minutes, makes a stuck run
// end on its own.
constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};

class MatchEndToEndTest : public ::testing::Test {
protected:
    std::vector<std::string> Arguments() const {
        return {
            "--headless", "--autoplay", "--fast",    "--frames",          std::to_string(kFrameCap),
            "--data-dir", data.path(),  "--content", BOWLING_CONTENT_PATH};
    }
    // Runs the game until every step is in its log (or the run ended), then stops it.
    std::string Play(const std::vector<Step>& steps) {
        AppRun run(BOWLING_APP_PATH, Arguments(), logs.path() + "/bowling.log");
        if (!std::filesystem::exists(BOWLING_APP_PATH) || !run.started()) {
            ADD_FAILURE() << "could not start " << BOWLING_APP_PATH;
            return {};
        }
        const bool done = run.WaitFor(
            [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
            kWallLimit);
        const bool stillRunning = run.Running();
        const int code = run.Stop(std::chrono::seconds(30));
        const std::string log = run.Log();
        EXPECT_TRUE(done) << (stillRunning ? "still running at the wall-time limit; "
                                           : "the run ended first (frame cap); ")
                          << Report(log, steps);
        // Stopped by its signal, the game shuts down cleanly.
        EXPECT_EQ(code, 0) << Report(log, steps);
        return log;
    }

    // What one league match, played to its end, leaves: `levelId` completed games.
    void ExpectLeagueMatchSaved(const std::string& log, int levelId) {
        PrefsStore prefs(data.path());
        EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), levelId);
        EXPECT_GT(prefs.GetInt("SavedCoins", 0), 0);
        EXPECT_TRUE(prefs.HasKey("SavedTrophies"));
        EXPECT_TRUE(prefs.HasKey("SavedPlayerLevelProgression") ||
                    prefs.HasKey("SavedPlayerLevel"));
        // The facade counts the game-start report and keeps the level of the last report:
        // the game finished reports the new count of completed games.
        EXPECT_EQ(prefs.GetInt("ZantryMoxel_GameCount", 0), 1);
        EXPECT_EQ(prefs.GetString("ZantryMoxel_Level", ""), std::to_string(levelId));

        // The throws were the local player's, and the game counted their pins.
        const std::string name = prefs.GetString("SavedPlayerName", "");
        ASSERT_FALSE(name.empty());
        EXPECT_GT(Count(log, "UpdateFallenPins " + name + ":"), 0u);

        // The phases: after each but the last the three lowest totals go. Either the local
        // player reached the final of three, or was eliminated after phase 1 or 2 and the
        // match ended there.
        const size_t phases = Count(log, "End phase");
        EXPECT_GE(phases, 1u);
        EXPECT_LE(phases, 3u);
        // At least one throw in each of the two frames of every phase played.
        EXPECT_GE(Count(log, "Autoplay: throw"), 2 * phases);
        if (phases == 3) {
            std::cout << "[ note ] the local player reached the final\n";
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Count(log, "Player " + std::to_string(i) + " score: "), 1u) << i;
            EXPECT_EQ(Count(log, "Player 3 score: "), 0u);
        } else {
            std::cout << "[ note ] the local player was eliminated after phase " << phases << "\n";
            EXPECT_EQ(Count(log, "Player 0 score: "), 0u);
            EXPECT_EQ(Count(log, "MoveToTarget: RoundEndLoser"), 1u);
        }
        // One match, one game-finished report, one reload.
        EXPECT_EQ(Count(log, "SetCoins: "), 1u);
        EXPECT_EQ(Count(log, "GameManager: init finished"), 2u);
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
};

// One game completed (the tutorial): the league match starts at once.
TEST_F(MatchEndToEndTest, FromOneCompletedGame) {
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    // The match started by itself: the first tap was the end screen's.
    const size_t firstTap = log.find("Autoplay: tap ");
    EXPECT_EQ(log.find("Autoplay: tap GameCanvas/SafeArea/EndGame/"), firstTap);
    ExpectLeagueMatchSaved(log, 2);
}

// A new player, as far as the game goes today: character creation is confirmed and the
// menu's tutorial button starts the first game.
TEST_F(MatchEndToEndTest, FromFreshInstallToTheTutorial) {
    const std::vector<Step> steps{
        {"autoplay is on", "Autoplay: on"},
        {"character creation shows", "CharacterCreation: Show True"},
        {"autoplay confirms it",
         "Autoplay: tap GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton"},
        {"autoplay presses the tutorial button",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Home/TutorialButton"},
        {"the tutorial starts", "TutorialManager: TransitionToGame"},
    };
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    PrefsStore prefs(data.path());
    EXPECT_FALSE(prefs.GetString("SavedPlayerName", "").empty());
}

// A new player: character creation is confirmed, the tutorial is played, and the first
// league match follows it. Needs the first-game tutorial, which is not in the game yet.
TEST_F(MatchEndToEndTest, FromFreshInstall) {
    std::vector<Step> steps{
        {"autoplay is on", "Autoplay: on"},
        {"character creation shows", "CharacterCreation: Show True"},
        {"autoplay confirms it",
         "Autoplay: tap GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton"},
        {"the tutorial starts", "TutorialManager: TransitionToGame"},
        {"autoplay plays the tutorial", "Autoplay: throw"},
    };
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    // The tutorial counts as the first completed game, the league match as the second.
    ExpectLeagueMatchSaved(log, 2);
}

}  // namespace
}  // namespace E2E
