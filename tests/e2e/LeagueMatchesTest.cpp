// Ten league matches, each from one completed game and each with its own seed: the built app
// plays them headless by its autoplay. Every one must reach its end screen and leave its
// rewards saved; a match that stalls (a phase nobody finishes) runs into the frame cap.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

// A match with its end screen takes about four minutes of game time; eight make a stalled
// match end on its own.
constexpr long long kFrameCap = 60 * 60 * 8;
constexpr std::chrono::seconds kWallLimit{400};
constexpr int kMatches = 10;
constexpr int kTogether = 4;

struct Match {
    long long seed = 0;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    bool reachedMenu = false;
    std::string log;
};

// Back in the menu after the end screen: the home screen shown after the scene's second
// start (the hub and the tab bar each show it once a start).
bool BackInMenu(const std::string& log) {
    const std::string init = "GameManager: init finished";
    const size_t first = log.find(init);
    const size_t second = first == std::string::npos ? first : log.find(init, first + 1);
    return second != std::string::npos &&
           log.find("MainMenuUI: Show True", second) != std::string::npos;
}

void Play(Match& m) {
    AppRun run(BOWLING_APP_PATH, AutoplayArguments(m.data.path(), kFrameCap, m.seed),
               m.logs.path() + "/game.log");
    if (!run.started()) return;
    m.reachedMenu = run.WaitFor(BackInMenu, kWallLimit);
    run.Stop(std::chrono::seconds(30));
    m.log = run.Log();
}

TEST(LeagueMatchesTest, TenSeedsEachReachTheEndScreenAndSaveTheRewards) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    std::vector<std::unique_ptr<Match>> matches;
    for (int i = 0; i < kMatches; ++i) {
        matches.push_back(std::make_unique<Match>());
        matches.back()->seed = 101 + 37 * i;
        ASSERT_TRUE(SaveCompletedGames(matches.back()->data.path(), 1));
    }
    for (int first = 0; first < kMatches; first += kTogether) {
        std::vector<std::thread> threads;
        for (int i = first; i < std::min(kMatches, first + kTogether); ++i)
            threads.emplace_back([&matches, i] { Play(*matches[i]); });
        for (std::thread& t : threads) t.join();
    }

    for (const auto& m : matches) {
        SCOPED_TRACE("seed " + std::to_string(m->seed));
        const std::string tail = m->log.substr(m->log.size() > 3000 ? m->log.size() - 3000 : 0);
        EXPECT_TRUE(m->reachedMenu) << "the match did not come back to the menu; log tail:\n"
                                    << tail;
        const size_t phases = CountIn(m->log, "End phase");
        EXPECT_GE(phases, 1u);
        EXPECT_LE(phases, 3u);
        EXPECT_EQ(CountIn(m->log, "RoundManager: match over"), 1u) << tail;
        EXPECT_GE(CountIn(m->log, "Autoplay: tap GameCanvas/SafeArea/EndGame/"), 1u)
            << "the end screen was never shown";
        // No turn needed the round's own time-out: the autoplay threw every ball.
        EXPECT_EQ(CountIn(m->log, "nobody threw the local ball"), 0u);

        const auto pay = MatchPayIn(m->log);
        ASSERT_TRUE(pay.has_value());
        Engine::PrefsStore prefs(m->data.path());
        EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
        // A prize from the bag that the player owned already pays coins on top.
        EXPECT_GE(prefs.GetInt("SavedCoins", 100), 100 + pay->coins);
        EXPECT_EQ(prefs.GetInt("SavedTrophies", 0), std::max(0, pay->trophies));
        EXPECT_TRUE(prefs.GetInt("SavedPlayerLevel", 1) > 1 ||
                    prefs.GetInt("SavedPlayerLevelProgression", 0) == pay->experience);
        EXPECT_EQ(prefs.GetString("ZantryMoxel_Level", ""), "2");
    }
}

}  // namespace
}  // namespace E2E
