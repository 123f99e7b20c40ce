// The whole game, played by its autoplay: the built app runs headless on the virtual clock
// from a saved state, a league match plays to its end and the scene comes back to the menu.
// What is checked is what the run leaves behind: its log and its saved state (the game's
// keys, and the keys the SDK facade keeps when the game reports a game start and a game
// finish).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/LoopbackServer.h"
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
        return {"--headless", "--autoplay", "--fast",    "--frames", std::to_string(kFrameCap),
                "--data-dir", data.path(),  "--content", contentPath};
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
        EXPECT_GT(CountIn(log, "UpdateFallenPins " + name + ":"), 0u);

        // The phases: after each but the last the three lowest totals go. Either the local
        // player reached the final of three, or was eliminated after phase 1 or 2 and the
        // match ended there.
        const size_t phases = CountIn(log, "End phase");
        EXPECT_GE(phases, 1u);
        EXPECT_LE(phases, 3u);
        // At least one throw in each of the two frames of every phase played.
        EXPECT_GE(CountIn(log, "Autoplay: throw"), 2 * phases);
        if (phases == 3) {
            std::cout << "[ note ] the local player reached the final\n";
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(CountIn(log, "Player " + std::to_string(i) + " score: "), 1u) << i;
            EXPECT_EQ(CountIn(log, "Player 3 score: "), 0u);
        } else {
            std::cout << "[ note ] the local player was eliminated after phase " << phases << "\n";
            EXPECT_EQ(CountIn(log, "Player 0 score: "), 0u);
            EXPECT_EQ(CountIn(log, "MoveToTarget: RoundEndLoser"), 1u);
        }
        // One match, one game-finished report, one reload.
        // (A bag's prize the player already owns pays coins later on.)
        const std::string match = log.substr(0, log.find("Next sequence event: LootBox"));
        EXPECT_EQ(CountIn(match, "SetCoins: "), 1u);
        EXPECT_EQ(CountIn(log, "GameManager: init finished"), 2u);
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    std::string contentPath = BOWLING_CONTENT_PATH;
};

// One game completed (the tutorial): the league match starts at once.
TEST_F(MatchEndToEndTest, FromOneCompletedGame) {
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // The first league match after the tutorial always earns its bag: autoplay opens it and
    // leaves its prize before the menu comes back.
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) {
        if (s.needle == "GameManager: init finished") {
            steps.push_back({"the bag opens", "Next sequence event: LootBox"});
            steps.push_back(
                {"autoplay opens the bag",
                 "Autoplay: tap GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton"});
            steps.push_back({"the prize shows", "Autoplay: tap GameCanvas/SafeArea/LootBoxWon/"});
        }
        steps.push_back(s);
    }
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    // The match started by itself: the first tap was the end screen's.
    const size_t firstTap = log.find("Autoplay: tap ");
    EXPECT_EQ(log.find("Autoplay: tap GameCanvas/SafeArea/EndGame/"), firstTap);
    ExpectLeagueMatchSaved(log, 2);
}

// Past player level 2, with the Power skill learnt: the skill panel opens before play,
// autoplay picks Power (the one skill it can pick) and the match plays on to its end.
TEST_F(MatchEndToEndTest, FromPlayerLevelThreeWithPower) {
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("SavedPlayerLevel", 3);
        prefs.SetInt("SkillLevelPower", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    std::vector<Step> match = LeagueMatch();
    steps.push_back(match[0]);
    steps.push_back({"autoplay picks a skill on the panel",
                     "Autoplay: tap GameCanvas/SafeArea/SkillPicker/Slots/SkillSlot"});
    steps.push_back({"the local lane takes Power", "Picked skill: 0"});
    for (size_t i = 1; i < match.size(); ++i) steps.push_back(match[i]);
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    EXPECT_EQ(CountIn(log, "Picked skill: "), 1u);
    EXPECT_EQ(CountIn(log, "no skill picker"), 0u);
    ExpectLeagueMatchSaved(log, 2);
    // The saved skill is untouched by the match.
    PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SkillLevelPower", 0), 1);
}

// A new player up to the end of the lesson: character creation is confirmed, the lesson
// starts at once (it hides the menu, so its tutorial button is never pressed) and the
// autoplay plays its three steps from what they show: a sideways slide onto the mark, a
// throw through the two gates, an aimed throw through the narrow one. The lesson counts as
// the first completed game and hands over to the first league match.
TEST_F(MatchEndToEndTest, FromFreshInstallToTheTutorial) {
    const std::vector<Step> steps{
        {"autoplay is on", "Autoplay: on"},
        {"character creation shows", "CharacterCreation: Show True"},
        {"autoplay confirms it",
         "Autoplay: tap GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton"},
        {"the tutorial starts", "TutorialManager: TransitionToGame"},
        {"autoplay slides the ball", "Autoplay: slide"},
        {"the slide step is passed", "Next Step: 1"},
        {"autoplay throws", "Autoplay: throw"},
        {"the throw step is passed", "Next Step: 2"},
        {"autoplay aims", "Autoplay: slide"},
        {"and throws", "Autoplay: throw"},
        {"the last step is passed", "Next Step: 3"},
        {"the league match starts", "RoundManager: TransitionToGame(False, -1)"},
    };
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    EXPECT_EQ(CountIn(log, "Autoplay: tap GameCanvas/SafeArea/Menu/Home/TutorialButton"), 0u);
    EXPECT_EQ(CountIn(log, "TutorialManager: TransitionToGame"), 1u);
    PrefsStore prefs(data.path());
    EXPECT_FALSE(prefs.GetString("SavedPlayerName", "").empty());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 1);
    // The lesson reports no game to the SDK: the league match is the first.
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_GameCount", 0), 0);
}

// A player back in the menu after the first league match, in the first league with the
// coins of a new player: the upgrade tutorial starts and holds the tab bar to the gear tab;
// autoplay follows it there, comes back home and presses play, which opens the league
// selection. The tutorial's flag is saved as it starts.
TEST_F(MatchEndToEndTest, FromTheFirstMenu) {
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 2);
        ASSERT_TRUE(prefs.Save());
    }
    const std::vector<Step> steps{
        {"autoplay is on", "Autoplay: on"},
        {"the upgrade tutorial starts", "TutoUpgrade: start"},
        {"the menu shows", "MainMenuUI: Show True"},
        {"autoplay opens the gear tab", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab4 "},
        {"and comes back home", "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/Tab2 "},
        {"autoplay presses play", "Autoplay: tap GameCanvas/SafeArea/Menu/Home/PlayButton "},
        {"the league selection takes the home screen's place", "MainMenuUI: Show False"},
    };
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    EXPECT_EQ(CountIn(log, "TutoUpgrade: start"), 1u);
    // Only the forced tab and the way back: no tab press was refused on the way.
    EXPECT_EQ(CountIn(log, "Autoplay: tap GameCanvas/SafeArea/Menu/TabBar/"), 2u);
    PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("HasTriggeredUpgradeTutorial", 1), 0);
}

// A new player: character creation is confirmed, the lesson is played, and the first
// league match follows it in the same scene life.
TEST_F(MatchEndToEndTest, FromFreshInstall) {
    std::vector<Step> steps{
        {"autoplay is on", "Autoplay: on"},
        {"character creation shows", "CharacterCreation: Show True"},
        {"autoplay confirms it",
         "Autoplay: tap GameCanvas/SafeArea/CharacterCreationUI/ConfirmButton"},
        {"the tutorial starts", "TutorialManager: TransitionToGame"},
        {"autoplay plays the tutorial", "Autoplay: throw"},
        {"the tutorial is over", "Next Step: 3"},
    };
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    // The tutorial counts as the first completed game, the league match as the second.
    ExpectLeagueMatchSaved(log, 2);
}

// With the developer switch of the fake mediation stored off, the build's production
// mediation serves the game: AppLovin MAX over its stand-in SDK, whose cards close by
// themselves without a window. The SDK's own ads lines are on (the stored debug log level),
// so the log tells each show request and its close.
TEST_F(MatchEndToEndTest, FromOneCompletedGameWithMaxMediation) {
    // A player outside every privacy law: without an answer, ads enforcement would hold and
    // the opt-out mediation would serve instead of MAX.
    Engine::Testing::LoopbackServer privacy;
    privacy.On("/api/need_consent", Engine::Testing::LoopbackServer::Reply::Text(nlohmann::json{
                                        {"is_gdpr", false},
                                        {"is_ccpa", false},
                                        {"country_code", "US"},
                                        {"embargoed_country", false},
                                        {"privacy_version", "3"},
                                        {"ads_enforcement", false},
                                        {"adjust_enforcement", false},
                                        {"texts", "{}"}}.dump()));
    privacy.On("/api/consent_insights", Engine::Testing::LoopbackServer::Reply::Text("ok"));
    Engine::Testing::TempDir content;
    {
        CopyResources(content.path());
        EditJson(content.path() + "/resources/ZantrySettings.json", [&](nlohmann::json& settings) {
            settings["privacyServiceAddress"] = privacy.Url("/api/");
            settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
        });
        contentPath = content.path();
    }
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("Zantry_FakeAdsEnabled", 0);
        prefs.SetInt("ZantryLogLevel2", 3);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    const std::string log = Play(steps);
    ASSERT_EQ(Follow(log, steps).reached, steps.size());
    // The start, while the match begins: MAX is chosen, starts and loads its interstitial.
    const std::vector<Step> start{
        {"MAX is chosen", "[AdsManager] Mediation init start: MaxAds"},
        {"MAX has started", "[MaxMediationAdapter] Max Mediation is initialized"},
        {"the interstitial is loaded",
         "[MaxInterstitialAdapter] OnAdLoadedEvent - f3a9c0e1d2b43516"}};
    EXPECT_EQ(Follow(log, start).reached, start.size()) << Report(log, start);
    EXPECT_EQ(CountIn(log, "Max Mediation is initialized"), 1u);
    EXPECT_EQ(CountIn(log, "FakeMediationBehaviour"), 0u);

    // Every show the game asked for and the format object passed on was displayed by the
    // SDK and closed exactly once; nothing failed or was resolved as lost.
    const size_t requests = CountIn(log, "[AdsManager.Interstitial] Displaying an interstitial ad");
    EXPECT_GE(requests, 1u) << "the end of the match asks for one";
    EXPECT_EQ(CountIn(log, "[MaxInterstitialAdapter] OnAdDisplayedEvent"), requests);
    EXPECT_EQ(CountIn(log, "[MaxInterstitialAdapter] OnAdHiddenEvent"), requests);
    EXPECT_EQ(CountIn(log, "OnAdDisplayFailedEvent"), 0u);
    EXPECT_EQ(CountIn(log, "forcing resolution of the lost show"), 0u);
    EXPECT_EQ(CountIn(log, "no show of this ad unit is pending"), 0u);
    ExpectLeagueMatchSaved(log, 2);
    PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_FSShownCount", 0), static_cast<int>(requests));
    EXPECT_EQ(prefs.GetInt("FsCount", 0), static_cast<int>(requests)) << "each one watched";
}

}  // namespace
}  // namespace E2E
