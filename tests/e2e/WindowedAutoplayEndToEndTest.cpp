// The autoplay in a window: the built app draws into a private X display, so the fake
// mediation's full-screen ads wait for their close button as a player's would (a headless run
// closes them by itself). One completed game: the league match plays to its end screen and
// the menu comes back, every interstitial on the way closed by the autoplay.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{900};
constexpr const char* kShown = "[AdsManager.Interstitial] Displaying an interstitial ad";
constexpr const char* kClosed = "Autoplay: tap FakeMediationBehaviour(Clone)/Interstitial/View/CloseButton";

TEST(WindowedAutoplayEndToEndTest, OneCompletedGameReachesTheEndScreenPastEveryInterstitial) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"},
                            {"the window opens", "Bowling starting"}};
    for (const Step& s : LeagueMatch()) {
        // The end screen's way back to the menu goes through an interstitial.
        if (s.needle == "GameManager: init finished") {
            steps.push_back({"the interstitial back to the menu shows", kShown});
            steps.push_back({"autoplay closes it", kClosed});
        }
        steps.push_back(s);
    }
    AppRun run(BOWLING_APP_PATH,
               {"--autoplay", "--fast", "--frames", std::to_string(kFrameCap), "--data-dir",
                data.path(), "--content", BOWLING_CONTENT_PATH},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH) && run.started());
    const bool done = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        kWallLimit);
    const int code = run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    ASSERT_TRUE(done) << Report(log, steps);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(CountIn(log, "Bowling starting (headless)"), 0u) << "the run had a window";
    // Every interstitial shown was closed by a tap on its button, and none was left open.
    const size_t shown = CountIn(log, kShown);
    EXPECT_GE(shown, 1u);
    EXPECT_EQ(CountIn(log, kClosed), shown);
    std::cout << "[ note ] " << shown << " interstitials, "
              << CountIn(log, "Autoplay: throw") << " throws\n";
}

}  // namespace
}  // namespace E2E
