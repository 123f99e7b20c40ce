// The league selection on a player's road: after the first league match's reload the
// autoplay presses the menu's play button, the selection opens on the selected league's
// card, the card's play button starts a second league match, and that match plays to its
// end and back to the menu.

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

// Two matches with their end screens, with room for a stalled one to end by the cap.
constexpr long long kFrameCap = 60 * 60 * 16;
constexpr std::chrono::seconds kWallLimit{800};

constexpr const char* kCardTap = "Autoplay: tap GameCanvas/SafeArea/LeagueSelect/Cards/Content/";
constexpr const char* kPromotionTap = "Autoplay: tap GameCanvas/SafeArea/EndGame/LeaguePromotion/";

// The steps of the second match, after the first one's reload, through the card `card`
// ("League1/PlayButton"; empty: any card).
std::vector<Step> SecondMatch(const std::string& card) {
    return {
        {"autoplay presses the menu's play button",
         "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton"},
        {"autoplay presses a league's card", kCardTap + card},
        {"the league match starts", "RoundManager: TransitionToGame(False, -1)"},
        {"phase 1 ends", "End phase"},
        {"the rewards are saved", "SetCoins: "},
        {"autoplay leaves the end screen", "Autoplay: tap GameCanvas/SafeArea/EndGame/"},
        {"the scene reloads", "GameManager: init finished"},
        {"the menu shows", "MainMenuUI: Show True"},
    };
}

TEST(LeagueSelectionEndToEndTest, TheSelectedLeaguesCardStartsTheSecondLeagueMatch) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    std::vector<Step> steps = LeagueMatch();
    // The first league's match pays at most 30 trophies: the player is still in the first
    // league, whose card the selection opens on.
    for (const Step& s : SecondMatch("League1/PlayButton")) steps.push_back(s);

    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 4242),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }

    // Between the two matches the selection opened once and nothing else started a match.
    const size_t firstEnd = Follow(log, LeagueMatch()).end;
    const std::string between = log.substr(firstEnd);
    EXPECT_EQ(CountIn(log, "RoundManager: match over"), 2u);
    EXPECT_EQ(CountIn(between, "/LeagueSelect/Cards/Content/League1/PlayButton"), 1u);
    EXPECT_EQ(CountIn(between, "/LeagueSelect/Cards/Content/League2/PlayButton"), 0u)
        << "a locked league has no play button";

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 3);
    // Two wins reach the second league (60 trophies): its promotion screen was passed.
    if (prefs.GetInt("SavedTrophies", 0) >= 60) {
        EXPECT_EQ(CountIn(between, kPromotionTap), 1u);
    }
    EXPECT_EQ(prefs.GetString("ZantryMoxel_Level", ""), "3");
}

TEST(LeagueSelectionEndToEndTest, AfterAPromotionTheSelectionOpensOnTheNewLeague) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    {
        // Five trophies short of the second league: all but the last places promote.
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedTrophies", 55);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps = LeagueMatch();
    for (const Step& s : SecondMatch("")) steps.push_back(s);

    std::string log;
    {
        AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), kFrameCap, 977),
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            kWallLimit);
        run.Stop(std::chrono::seconds(30));
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    const auto pay = MatchPayIn(log);
    ASSERT_TRUE(pay.has_value());
    const bool promoted = 55 + pay->trophies >= 60;
    std::cout << "[ note ] first match: rank " << pay->rank << ", " << pay->trophies << " trophies"
              << (promoted ? ", promoted" : "") << "\n";
    const size_t firstEnd = Follow(log, LeagueMatch()).end;
    EXPECT_EQ(CountIn(log.substr(0, firstEnd), kPromotionTap), promoted ? 1u : 0u);
    // The reload selects the league the trophies reach, and the selection stands on its card.
    const std::string card = promoted ? "League2/PlayButton" : "League1/PlayButton";
    EXPECT_EQ(CountIn(log.substr(firstEnd), kCardTap + card), 1u) << "rank " << pay->rank;
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 3);
}

}  // namespace
}  // namespace E2E
