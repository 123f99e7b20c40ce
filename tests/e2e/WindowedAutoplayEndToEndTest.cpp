// The autoplay in a window: the built app draws into a private X display, so the fake
// mediation's full-screen ads wait for their close button as a player's would (a headless run
// closes them by itself). One completed game: the league match plays to its end screen and
// the menu comes back, every interstitial on the way closed by the autoplay.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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
constexpr const char* kClosed =
    "Autoplay: tap FakeMediationBehaviour(Clone)/Interstitial/View/CloseButton";

TEST(WindowedAutoplayEndToEndTest, OneCompletedGameReachesTheEndScreenPastEveryInterstitial) {
    Engine::Testing::XvfbDisplay display(720, 1280);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    std::vector<Step> steps{{"the window opens", "Bowling starting"},
                            {"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) {
        // The end screen's way back to the menu goes through an interstitial, which waits
        // for its close button in a window: the reload comes only once it is closed.
        if (s.needle == "GameManager: init finished")
            steps.push_back({"autoplay closes the interstitial back to the menu", kClosed});
        steps.push_back(s);
    }
    AllowDisplayLeaks();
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
    // Every interstitial was closed by one tap on its button (the one before a final among
    // them, when the local player reaches it), and no throw was spent on a covered lane.
    const std::string match =
        log.substr(0, log.find("GameManager: init finished", log.find("RoundManager: match over")));
    const size_t phases = CountIn(match, "End phase");
    // A final has its own interstitial before it.
    EXPECT_GE(CountIn(match, kClosed), phases == 3 ? 2u : 1u);
    EXPECT_LE(CountIn(match, "Autoplay: throw"), 4 * phases + 4)
        << "throws that the covered lane swallowed";
    std::cout << "[ note ] " << CountIn(match, kClosed) << " interstitials closed, "
              << CountIn(match, "Autoplay: throw") << " throws, " << phases << " phases\n";
}

}  // namespace
}  // namespace E2E
