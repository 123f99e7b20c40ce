// The debugger's ads page in the built app: a run told to open the debugger taps its way to
// the ads page, folds the sections above the interstitial and presses "Show Interstitial";
// the fake mediation's ad closes by itself, the page reports the callback in its popup and
// the event files hold the interstitial's events.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped content, with no wait before the first interstitial of an install: the taps
// come within seconds of the start.
void CopyContentWithoutFirstDelay(const std::string& target) {
    const fs::path resources = fs::path(target) / "resources";
    fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources, fs::copy_options::recursive);
    const fs::path settingsPath = resources / "ZantrySettings.json";
    json settings = json::parse(ReadText(settingsPath));
    settings["delayInSecondsBeforeFirstInterstitialAd"] = 0;
    std::ofstream(settingsPath) << settings.dump(2);
}

// The event names of the event files on the device, in file order.
std::vector<std::string> EventNamesOnDisk(const std::string& dataDir) {
    std::vector<std::string> names;
    for (const json& record : EventRecordsOnDisk(dataDir))
        if (record.contains("name")) names.push_back(record["name"].get<std::string>());
    return names;
}

TEST(DebuggerAdsEndToEndTest, ShowInterstitialFromTheAdsPageRunsTheAdAndReportsItsCallback) {
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs, content;
    CopyContentWithoutFirstDelay(content.path());
    {
        Engine::PrefsStore prefs(data.path());
        // The home menu's ads item, then the sections above the interstitial folded so its
        // buttons come on screen, then the show.
        prefs.SetString("Autoplay_Taps",
                        "label:Ads|label:Mediation selection|label:Ads Settings|"
                        "label:General info|label:Banner|label:Show Interstitial");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = AutoplayArguments(data.path(), 60 * 60 * 10);
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--content") args[i + 1] = content.path();
    args.push_back("--open-debugger");
    const std::string popup = "Popup: The interstitial callback has been called. Shown: True";
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(run.started());
    const bool done = run.WaitFor(
        [&popup](const std::string& log) { return log.find(popup) != std::string::npos; },
        std::chrono::seconds(240));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();

    ASSERT_TRUE(done) << log.substr(log.size() > 6000 ? log.size() - 6000 : 0);
    EXPECT_EQ(CountIn(log, "tap target never pressable"), 0u) << log;
    EXPECT_EQ(CountIn(log, "A debugger prefab is null."), 0u);
    const std::vector<Step> steps = {
        {"the debugger opens", "Opening the debugger through the SDK host"},
        {"the ads item is pressed",
         "Autoplay: scripted tap ZantryDebugger(Clone)/Body/HomeDebugScreen(Clone)/Rows/"
         "DebugMenuItemButton"},
        {"a section of the ads page is folded",
         "Autoplay: scripted tap ZantryDebugger(Clone)/Body/AdsDebugScreen(Clone)/Rows/"
         "DebugHideableSection"},
        {"the show button is pressed",
         "Autoplay: scripted tap ZantryDebugger(Clone)/Body/AdsDebugScreen(Clone)/Rows/"
         "DebugButtonWithInputField"},
        {"the popup reports the shown ad", popup},
    };
    EXPECT_EQ(Follow(log, steps).reached, steps.size()) << Report(log, steps);
    EXPECT_EQ(CountIn(log, "Shown: False"), 0u);
    // The QEL events of the show, in order, in the event files of the data folder.
    const std::vector<std::string> names = EventNamesOnDisk(data.path());
    std::vector<std::string> shown;
    for (const std::string& name : names)
        if (name == "fs_trigger" || name == "fs_shown" || name == "fs_watched")
            shown.push_back(name);
    EXPECT_EQ(shown, (std::vector<std::string>{"fs_trigger", "fs_shown", "fs_watched"}))
        << ::testing::PrintToString(names);
}

}  // namespace
}  // namespace E2E
