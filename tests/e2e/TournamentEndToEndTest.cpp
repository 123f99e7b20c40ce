// The tournament on a player's road: a player who has just reached the unlock league starts
// on the tournament tab with its unlock panel; the autoplay closes it, enters a run with two
// of its tickets, plays the Qualifiers to their end and comes back to the menu through the
// reload, with the stage's rank saved.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr long long kFrameCap = 60 * 60 * 10;
constexpr std::chrono::seconds kWallLimit{600};
constexpr int kUnlockLeagueTrophies = 810;  // the seventh league of the content's ladder

TEST(TournamentEndToEndTest, TheFirstStageIsEnteredPlayedAndSaved) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 5));
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedTrophies", kUnlockLeagueTrophies);
        prefs.SetInt("SavedTickets", 3);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<Step> steps = {
        {"the unlock panel is closed",
         "Autoplay: tap GameCanvas/SafeArea/Menu/TournamentUnlocked/Panel/CloseButton"},
        {"the run is entered",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Tournament/ButtonBG/EnterButton"},
        {"the Qualifiers start at difficulty 1", "RoundManager: TransitionToGame(False, 1)"},
        {"a phase ends", "End phase"},
        {"the stage ends", "TournamentManager: stage 0 ended, rank "},
        {"autoplay leaves the end screen", "Autoplay: tap GameCanvas/SafeArea/EndGame/"},
        {"the scene reloads", "GameManager: init finished"},
    };
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 4848),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    EXPECT_EQ(CountIn(log, "Autoplay: tap GameCanvas/SafeArea/Menu/TournamentUnlocked/"), 1u);
    const std::string marker = "TournamentManager: stage 0 ended, rank ";
    const size_t at = log.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int rank = std::stoi(log.substr(at + marker.size()));

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedTickets", -1), 1) << "the entry fee";
    EXPECT_EQ(prefs.GetInt("SavedTournamentGameCount", -1), 1);
    EXPECT_EQ(prefs.GetInt("SavedTournamentStage0Rank", -1), rank);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 9);
    // A lost stage leaves the stage unwritten: it reads as 0.
    EXPECT_EQ(prefs.GetInt("SavedTournamentStage", 0), rank <= 3 ? 1 : 0);
    EXPECT_EQ(prefs.GetInt("HasTriggeredtournament_unlocked", 1), 0)
        << "the unlock panel is one-shot";
}

}  // namespace
}  // namespace E2E
