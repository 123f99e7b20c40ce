// A tester's tour of a new player's first hour, in a window: the autoplay plays and a script
// leads it to each screen, where it leaves a named PNG and a report of what is drawn under
// the build folder (screen-tour/<run>/). Of every screen: no two texts cross, no image lacks
// its picture, the HUD's total is the standings' total. Of each mode's first throw: the lane
// is drawn by the match camera alone, with the bowler and ball inside its view in hand and the
// ball inside it all through the roll. The fresh install's run also holds every throw of the
// lesson and the first league match to that.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "tests/e2e/AppRun.h"
#include "tests/e2e/ScreenTour.h"

namespace E2E {
namespace {

// The shots and their checks. A shot named "...-throw" is taken at a throw, ball in hand.
bool AtThrow(const std::string& shot) {
    return shot.size() > 6 && shot.compare(shot.size() - 6, 6, "-throw") == 0;
}

// What is wrong on the run's screens, each line naming its screen.
std::vector<std::string> ScreenFaults(const TourRun& run, const TourResult& result) {
    std::vector<std::string> out;
    for (const std::string& shot : ShotsOf(run.script)) {
        const std::string where = run.name + "/" + shot + ": ";
        const auto report = ReportOf(result, shot);
        if (!report) {
            out.push_back(where + "no report (the screen was never reached)");
            continue;
        }
        for (const std::string& f : LayoutFaults(*report)) out.push_back(where + f);
        for (const std::string& f : ScoreFaults(*report)) out.push_back(where + f);
        if (!AtThrow(shot)) continue;
        const int n = ThrowAfter(result.log, "Autoplay: shot " + shot + "\n");
        const auto trace = TraceOf(result, n);
        if (!trace) {
            out.push_back(where + "no trace of its throw");
            continue;
        }
        if (!Rolled(*trace)) out.push_back(where + "the ball did not roll");
        for (const std::string& f : ThrowFaults(*trace)) out.push_back(where + f);
    }
    return out;
}

// Texts drawn outside their own rectangle, or cut by the screen's side: a long address not
// broken inside its row, a copied row drawn at the wrong scale.
std::vector<std::string> OverflowFaults(const std::string& shot, const nlohmann::json& report) {
    std::vector<std::string> out;
    const double width = report.value("view", nlohmann::json::array({0, 0}))[0].get<double>();
    for (const auto& l : report.value("labels", nlohmann::json::array())) {
        const nlohmann::json box = l.value("box", nlohmann::json());
        const nlohmann::json rect = l.value("rect", nlohmann::json());
        if (l.value("hidden", false) || !box.is_array() || !rect.is_array()) continue;
        const double left = box[0].get<double>(), right = left + box[2].get<double>();
        const double rectLeft = rect[0].get<double>();
        const double rectRight = rectLeft + rect[2].get<double>();
        const std::string what = shot + ": text \"" + l.value("text", "").substr(0, 40) + "\" (" +
                                 l.value("path", "") + ")";
        if (left < rectLeft - 1 || right > rectRight + 1)
            out.push_back(what + " runs past its box " + std::to_string(rectLeft) + ".." +
                          std::to_string(rectRight));
        else if ((rectRight > width + 1 && right >= width - 1) || (rectLeft < -1 && left <= 1))
            out.push_back(what + " is cut by the side of the screen");
    }
    return out;
}

// Plays the run and checks its screens; what it left, for more checks.
TourResult Tour(const TourRun& run) {
    const TourResult result = Play(run, BOWLING_TOUR_DIR);
    if (!result.windowed) {
        ADD_FAILURE() << "no display, and no Xvfb could be started";
        return result;
    }
    EXPECT_FALSE(result.log.empty()) << "the app did not start";
    if (result.log.empty()) return result;
    const std::vector<std::string> shots = ShotsOf(run.script);
    std::string taken;
    for (const std::string& shot : shots)
        if (result.log.find("Autoplay: shot " + shot + "\n") != std::string::npos)
            taken += " " + shot;
    EXPECT_TRUE(result.finished) << run.name << ": shots taken:" << taken << "\nlog tail:\n"
                                 << result.log.substr(
                                        result.log.size() > 3000 ? result.log.size() - 3000 : 0);
    EXPECT_EQ(CountIn(result.log, "Bowling starting (headless)"), 0u) << "the run had a window";
    std::string givenUp;
    for (size_t at = result.log.find("[Autoplay]"); at != std::string::npos;
         at = result.log.find("[Autoplay]", at + 1))
        givenUp += "\n  " + result.log.substr(at, result.log.find('\n', at) - at);
    EXPECT_TRUE(givenUp.empty()) << run.name << ": script steps given up:" << givenUp;
    const std::vector<std::string> faults = ScreenFaults(run, result);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults on the screens of " << run.name
                                << " (shots in " << result.folder << "):" << Lines(faults, "");
    return result;
}

// The text of the first label drawn at `path` in the shot's report.
std::string LabelText(const TourResult& result, const std::string& shot, const std::string& path) {
    const auto report = ReportOf(result, shot);
    if (!report) return "<no report>";
    for (const auto& label : report->value("labels", nlohmann::json::array()))
        if (label.value("path", "") == path) return label.value("text", "");
    return "<no label>";
}

// A fresh install: the character is created and renamed, the lesson's steps are played, and
// its end leads into the first league match, played to the menu. Every throw is in view.
TEST(ScreenTourEndToEndTest,
     AFreshInstallThroughTheLessonAndTheFirstLeagueMatchKeepsEveryThrowInView) {
    TourRun run;
    run.name = "first-game";
    run.script = {
        "shot:creation@GameCanvas/SafeArea/CharacterCreationUI",
        "GameCanvas/SafeArea/CharacterCreationUI/Name/ChangeNameButton",
        "shot:rename-keyboard",
        "type:Tourist",
        "shot:rename-typed",
        "key:enter",
        "shot:creation-renamed",
        "shot:tutorial-step1@TutorialManager/TutorialStep1",
        "shot:tutorial-step2@TutorialManager/TutorialStep2",
        "shot:tutorial-throw@throw",
        "shot:tutorial-step3@TutorialManager/TutorialStep3",
        // The league's HUD comes with its first phase.
        "shot:league-hud@GameCanvas/SafeArea/HUD/ScorePanel",
        "shot:league-throw@throw",
        "shot:league-second@throw",
        "shot:standings@GameCanvas/SafeArea/RoundResult",
        "shot:endgame@GameCanvas/SafeArea/EndGame/EndGamePanel/Recap",
        // The fifth game of the rating library asks over the end screen.
        "shot:rating@ZantryAppRaterDialog/Panel",
        "ZantryAppRaterDialog/Panel/NotNowButton",
        // The match's bag: opened, its reel skipped, the prize.
        "shot:bag-open@GameCanvas/SafeArea/LootBagOpen3D",
        "GameCanvas/SafeArea/LootBagOpen3D/FullscreenOpenButton",
        "shot:bag-reel@GameCanvas/SafeArea/LootBox/SkipReelButton",
        "GameCanvas/SafeArea/LootBox/SkipReelButton",
        "shot:bag-won@GameCanvas/SafeArea/LootBoxWon",
        "shot:menu-after-match@GameCanvas/SafeArea/Menu/Home",
    };
    // The game itself is new; the rating library counts four games played on a day-old
    // install, so the first league match's end asks for a rating (it wants the internet).
    run.state = [](Engine::PrefsStore& prefs) {
        prefs.SetInt("ZantryMoxel_GameCount", 4);
        prefs.SetString("RateBox.InstallTime", std::to_string(std::time(nullptr) - 86400));
    };
    run.extraArgs = {"--reachability", "lan"};
    run.wallLimit = std::chrono::seconds(1500);
    const TourResult result = Tour(run);
    const std::string name = "GameCanvas/SafeArea/CharacterCreationUI/Name/NameWrap/Text";
    // What is typed shows on the keyboard's line over the screen.
    EXPECT_EQ(LabelText(result, "rename-typed", "TouchScreenKeyboard/InputLine"), "Tourist");
    EXPECT_EQ(LabelText(result, "creation-renamed", name), "Tourist");

    // Every throw of the lesson and the match, each from the ball in hand to its return.
    const size_t end = result.log.find("Autoplay: shot menu-after-match");
    const int throws =
        static_cast<int>(CountIn(result.log.substr(0, end), "Autoplay: tracing throw "));
    EXPECT_GE(throws, 2 + 2) << "the lesson's two throws and at least a phase of the match";
    std::vector<std::string> faults;
    int swallowed = 0;
    for (int n = 1; n <= throws; ++n) {
        const auto trace = TraceOf(result, n);
        if (!trace) {
            faults.push_back("throw " + std::to_string(n) + ": no trace");
            continue;
        }
        // A swipe made while the final's interstitial came up threw nothing: not a throw.
        if (!Rolled(*trace)) {
            std::cout << "[ note ] throw " << n << ": the swipe threw nothing\n";
            ++swallowed;
            continue;
        }
        for (const std::string& f : ThrowFaults(*trace))
            faults.push_back("throw " + std::to_string(n) + ": " + f);
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults, "");
    EXPECT_LE(swallowed, 2) << "swipes that threw nothing";
}

// A returning player on the home screen (the menu tutorials done): the five tabs, an item's
// card, the appearance, the settings, the daily rewards claimed, then training and back.
TEST(ScreenTourEndToEndTest, TheMenuTabsPopupsAndTraining) {
    TourRun run;
    run.name = "menu";
    run.script = {
        "shot:home@GameCanvas/SafeArea/Menu/Home/PlayButton",
        "Menu/TabBar/Tab0",
        "shot:tab-tournament",
        "Menu/TabBar/Tab1",
        "shot:tab-shop",
        "Menu/TabBar/Tab3",
        "shot:tab-skills",
        "Menu/TabBar/Tab4",
        "shot:tab-gear",
        "InventoryBallCard(Clone)",
        "shot:gear-card",
        "Menu/BackButton",
        "shot:gear-back",
        "Menu/Inventory/Tabs/AppearanceButton",
        "shot:appearance",
        "Menu/Inventory/AppearancePopin/CloseButton",
        "shot:gear-after-appearance",
        "Menu/TabBar/Tab2",
        "shot:tab-home",
        "Menu/Home/SettingsButton",
        "shot:settings",
        "GameCanvas/SafeArea/Settings/CloseButton",
        "shot:home-after-settings",
        "Menu/Home/DailyRewardsButton",
        "shot:daily",
        "label:CLAIM",
        "shot:daily-claimed",
        "Menu/BackButton",
        "shot:home-after-daily",
        "Menu/Home/TrainingButton",
        "shot:training-throw@throw",
        "shot:training-second@throw",
        "HUD/MenuReturnButton",
        "shot:menu-after-training@GameCanvas/SafeArea/Menu/Home/PlayButton",
    };
    run.state = [](Engine::PrefsStore& prefs) {
        prefs.SetInt("SavedLevelId", 3);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
    };
    run.wallLimit = std::chrono::seconds(480);
    Tour(run);
}

// From nine games both side modes are open: pin survival's invitation at the menu's load is
// taken, then 100 pins from its home button; each played for free to its end and left.
TEST(ScreenTourEndToEndTest, PinSurvivalAndOneHundredPins) {
    TourRun run;
    run.name = "side-modes";
    run.script = {
        "shot:survival-popup@GameCanvas/SafeArea/PinSurvivalPopup",
        "GameCanvas/SafeArea/PinSurvivalPopup/PlayForFreeButton",
        "shot:survival-throw@throw",
        "shot:survival-extra@GameCanvas/SafeArea/PinSurvivalExtraChance",
        "GameCanvas/SafeArea/PinSurvivalExtraChance/NoThanksButton",
        "shot:survival-end@GameCanvas/SafeArea/PinSurvivalEnd",
        "GameCanvas/SafeArea/PinSurvivalEnd/NoThanksButton",
        "shot:home@GameCanvas/SafeArea/Menu/Home/PlayButton",
        "Home/OneHundredPinButton",
        "shot:hundred-popup@GameCanvas/SafeArea/OneHundredPinPopup",
        "GameCanvas/SafeArea/OneHundredPinPopup/PlayForFreeButton",
        "shot:hundred-throw@throw",
        "shot:hundred-end@GameCanvas/SafeArea/OneHundredPinEnd",
        "GameCanvas/SafeArea/OneHundredPinEnd/NoThanksButton",
        "shot:menu-after-sides@GameCanvas/SafeArea/Menu/Home/PlayButton",
    };
    run.state = [](Engine::PrefsStore& prefs) {
        prefs.SetInt("SavedLevelId", 9);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
    };
    run.wallLimit = std::chrono::seconds(900);
    Tour(run);
}

// The debugger opened over the home screen through the SDK host: its home page, then the
// pages of rows and of long values (addresses, ids, settings records) and the options.
TEST(ScreenTourEndToEndTest, TheDebuggersHome) {
    TourRun run;
    run.name = "debugger";
    const std::string body = "ZantryDebugger(Clone)/Body/";
    run.script = {"shot:debugger-home@" + body + "HomeDebugScreen(Clone)",
                  "label:SDK List",
                  "shot:debugger-sdk-list@" + body + "SDKListDebugScreen(Clone)",
                  "Header/Back",
                  "label:ZantrySettings",
                  "shot:debugger-settings@" + body + "ZantrySettingsDebugScreen(Clone)",
                  "Header/Back",
                  "label:General",
                  "shot:debugger-general@" + body + "GeneralInfoDebugScreen(Clone)",
                  "Header/Back",
                  "label:Options",
                  "shot:debugger-options@" + body + "OptionsDebugScreen(Clone)"};
    run.state = [](Engine::PrefsStore& prefs) {
        prefs.SetInt("SavedLevelId", 3);
        prefs.SetInt("HasTriggeredUpgradeTutorial", 0);
    };
    run.extraArgs = {"--open-debugger"};
    run.wallLimit = std::chrono::seconds(240);
    const TourResult result = Tour(run);
    std::vector<std::string> faults;
    for (const std::string& shot : ShotsOf(run.script))
        if (const auto report = ReportOf(result, shot))
            for (const std::string& f : OverflowFaults(shot, *report)) faults.push_back(f);
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts out of place:" << Lines(faults, "");
}

}  // namespace
}  // namespace E2E
