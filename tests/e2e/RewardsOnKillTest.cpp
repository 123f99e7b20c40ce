// A player who quits on the podium: the built app, playing a league match by its autoplay,
// is killed (SIGKILL, nothing saved on the way out) at many moments around the match's end.
// After every restart the saved state must show either the match not counted and nothing
// paid, or the match counted with every one of its rewards.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

using Engine::PrefsStore;
using std::chrono::milliseconds;

constexpr long long kFrameCap = 60 * 60 * 8;
constexpr std::chrono::seconds kWallLimit{300};

// Where a run is killed: `delay` after the first log line holding `anchor`.
struct KillAt {
    std::string anchor;
    int delayMs;
};

struct Outcome {
    bool anchorSeen = false;
    std::string log;
};

// Plays until the anchor shows, waits, kills. The log is polled often: the fast run packs
// the seconds between the match's end and its end screen into a fraction of a second.
Outcome PlayAndKill(const std::string& dataDir, const std::string& logPath, const KillAt& at,
                    long long seed) {
    Outcome out;
    AppRun run(BOWLING_APP_PATH, AutoplayArguments(dataDir, kFrameCap, seed), logPath);
    if (!run.started()) return out;
    const auto end = std::chrono::steady_clock::now() + kWallLimit;
    while (run.Running() && std::chrono::steady_clock::now() < end) {
        if (run.Log().find(at.anchor) != std::string::npos) {
            out.anchorSeen = true;
            break;
        }
        std::this_thread::sleep_for(milliseconds(2));
    }
    if (out.anchorSeen) std::this_thread::sleep_for(milliseconds(at.delayMs));
    run.Kill();
    out.log = run.Log();
    return out;
}

// A short restart: the game loads what the killed run left, and stops.
void Restart(const std::string& dataDir, const std::string& logPath) {
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--fast", "--frames", "30", "--data-dir", dataDir, "--content",
                BOWLING_CONTENT_PATH},
               logPath);
    run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(60));
    run.Stop(std::chrono::seconds(10));
}

TEST(RewardsOnKillTest, AKilledMatchEndKeepsTheMatchAndItsRewardsTogether) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    std::vector<KillAt> moments;
    // Before the end: the last phase is still being played.
    for (int d : {0, 150}) moments.push_back({"End phase", d});
    // From the match end to its end screen and beyond (the fast run plays some 15 seconds
    // of game time per second of wall time).
    for (int d : {0, 0, 1, 2, 4, 8, 16, 40, 80, 160, 250, 400})
        moments.push_back({"RoundManager: match over", d});

    struct Run {
        Engine::Testing::TempDir data;
        Engine::Testing::TempDir logs;
        Outcome outcome;
    };
    std::vector<std::unique_ptr<Run>> runs;
    for (size_t i = 0; i < moments.size(); ++i) {
        runs.push_back(std::make_unique<Run>());
        ASSERT_TRUE(SaveCompletedGames(runs.back()->data.path(), 1));
    }
    // A few at a time: each is a whole game.
    constexpr size_t kTogether = 4;
    for (size_t first = 0; first < runs.size(); first += kTogether) {
        std::vector<std::thread> threads;
        for (size_t i = first; i < runs.size() && i < first + kTogether; ++i)
            threads.emplace_back([&, i] {
                Run& r = *runs[i];
                r.outcome = PlayAndKill(r.data.path(), r.logs.path() + "/game.log", moments[i],
                                        static_cast<long long>(i + 1));
                Restart(r.data.path(), r.logs.path() + "/restart.log");
            });
        for (std::thread& t : threads) t.join();
    }

    int counted = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& r = *runs[i];
        SCOPED_TRACE("killed " + std::to_string(moments[i].delayMs) + " ms after \"" +
                     moments[i].anchor + "\"");
        ASSERT_TRUE(r.outcome.anchorSeen)
            << r.outcome.log.substr(r.outcome.log.size() > 3000 ? r.outcome.log.size() - 3000 : 0);
        PrefsStore prefs(r.data.path());
        const int level = prefs.GetInt("SavedLevelId", -1);
        const int coins = prefs.GetInt("SavedCoins", 100);
        const int trophies = prefs.GetInt("SavedTrophies", 0);
        const int playerLevel = prefs.GetInt("SavedPlayerLevel", 1);
        const int progression = prefs.GetInt("SavedPlayerLevelProgression", 0);
        // The first league's bag: a head start of 2 for the finished tutorial, one more for
        // the first league match.
        const int bag = prefs.GetInt("LootboxProgressCountNovice", 0);
        if (level == 1) {
            EXPECT_EQ(coins, 100);
            EXPECT_EQ(trophies, 0);
            EXPECT_EQ(playerLevel, 1);
            EXPECT_EQ(progression, 0);
            EXPECT_EQ(bag, 2);
            continue;
        }
        ASSERT_EQ(level, 2);
        ++counted;
        const auto pay = MatchPayIn(r.outcome.log);
        ASSERT_TRUE(pay.has_value()) << "counted, but the match end never logged its pay";
        EXPECT_EQ(coins, 100 + pay->coins);
        EXPECT_EQ(trophies, std::max(0, pay->trophies));
        EXPECT_GT(pay->experience, 0);
        EXPECT_TRUE(playerLevel > 1 || progression == pay->experience)
            << "level " << playerLevel << ", progression " << progression;
        EXPECT_EQ(bag, 3);
    }
    // The kills after the match end found it counted.
    EXPECT_GE(counted, 1);
}

}  // namespace
}  // namespace E2E
