// Adjust, MAX event tracking and TikTok switched on in the app's own content copy: a league
// match starts Adjust with the copy's token, sends the second game's milestone, and saves the
// device id the SDK answers; TikTok stays off without its remote switch.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AdjustEndToEndTest : public ::testing::Test {
protected:
    AdjustEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath =
            resources / "ZMSettings" / "AnalyticsSettings_android_worldwide.json";
        json settings = json::parse(ReadText(settingsPath));
        settings["adjustAppToken"] = "e2e-adjust-token";
        settings["tiktokAppId"] = "e2e-tiktok-app";
        settings["tiktokAccessToken"] = "e2e-tiktok-token-5678";
        std::ofstream(settingsPath) << settings.dump(2);
    }

    Engine::Testing::TempDir content;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
};

TEST_F(AdjustEndToEndTest, AMatchStartsAdjustSendsTheMilestoneAndSavesTheDeviceId) {
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));  // the match is the second game
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("Zantry.Moxel.Privacy.IsOverSixteen", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AdsConsent", 1);
        prefs.SetInt("Zantry.Moxel.Privacy.AnalyticsConsent", 1);
        ASSERT_TRUE(prefs.Save());
    }
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", std::to_string(60 * 60 * 12),
                "--data-dir", data.path(), "--content", content.path()},
               logs.path() + "/run.log");
    ASSERT_TRUE(run.started());
    // The game-finished report follows the match's last step; the stand-in writes its
    // record file off the main thread.
    const fs::path record = fs::path(data.path()) / "adjust-standin.txt";
    run.WaitFor(
        [&record](const std::string& log) {
            return Follow(log, LeagueMatch()).reached == LeagueMatch().size() &&
                   ReadText(record).find("_games_played") != std::string::npos;
        },
        std::chrono::seconds(600));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();
    ASSERT_EQ(Follow(log, LeagueMatch()).reached, LeagueMatch().size())
        << Report(log, LeagueMatch());

    const std::string adjust = ReadText(record);
    EXPECT_NE(adjust.find("InitSdk(e2e-adjust-token,"), std::string::npos) << adjust;
    EXPECT_NE(adjust.find("Sharing(google_dma.eea="), std::string::npos) << adjust;
    EXPECT_EQ(CountIn(adjust, "TrackEvent(2_games_played;"), 1u) << adjust;
    EXPECT_EQ(CountIn(adjust, "InitSdk("), 1u) << "one start however often consent is applied";

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetString("zm_adjust_user_id", ""), "stand-in-adid");

    // TikTok stays off without its remote switch; its token never shows in the log.
    EXPECT_EQ(CountIn(log, "e2e-tiktok-token"), 0u);
}

}  // namespace
}  // namespace E2E
