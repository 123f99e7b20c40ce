// A player who has not answered the consent question while ads enforcement holds: the ads
// entry takes the opt-out path, and Quav alone serves the game's interstitials from a Quav
// ad server the test starts on 127.0.0.1. Every other service address stays empty.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using nlohmann::json;

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};

TEST(QuavOptOutEndToEndTest, AnOptedOutPlayersInterstitialsCompleteThroughQuav) {
    Engine::Testing::TempDir data, logs, content;
    LoopbackServer adServer;
    adServer.On("/quav/ad", [](const LoopbackServer::Seen& seen) {
        const auto body = json::parse(seen.body, nullptr, false);
        const bool rewarded = body.is_object() && body.value("format", "") == "rewarded";
        return LoopbackServer::Reply::Text(json{
            {"id", rewarded ? "quav-rv" : "quav-fs"},
            {"revenue", 0.3},
            {"creativeId", "lane"}}.dump());
    });
    const fs::path resources = fs::path(content.path()) / "resources";
    fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources, fs::copy_options::recursive);
    std::ofstream(resources / "QuavPluginSettings.json")
        << json{{"adServerUrl", adServer.Url("/quav/ad")}}.dump();
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("Zantry_FakeAdsEnabled", 0);
        prefs.SetInt("ZantryLogLevel2", 3);
        ASSERT_TRUE(prefs.Save());
    }

    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"},
                            {"Quav has started", "[QuavAdsAdapter] Quav Sdk is initialized"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", std::to_string(kFrameCap),
                "--data-dir", data.path(), "--content", content.path()},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(run.started());
    const bool played = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        kWallLimit);
    run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    ASSERT_TRUE(played) << Report(log, steps);

    EXPECT_EQ(CountIn(log, "Quav Sdk is initialized"), 1u);
    EXPECT_EQ(CountIn(log, "FakeMediationBehaviour"), 0u);
    EXPECT_EQ(CountIn(log, "Max Mediation is initialized"), 0u);
    // Each show the game asked for was closed once on the Quav card.
    const size_t requests = CountIn(log, "[AdsManager.Interstitial] Displaying an interstitial ad");
    EXPECT_GE(requests, 1u) << "the end of the match asks for one";
    EXPECT_EQ(CountIn(log, "[QuavInterstitialAdapter] OnInterstitialDismissed"), requests);
    EXPECT_EQ(CountIn(log, "Autoplay: tap QuavAdCard/Close"), requests);
    EXPECT_EQ(CountIn(log, "ShowAd - Interstitial ad is not ready"), 0u);
    EXPECT_EQ(CountIn(log, "forcing resolution of the lost show"), 0u);
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("FsCount", 0), static_cast<int>(requests)) << "each one watched";

    // No consent: the plug-in was told the opt-out mode with every ad request.
    ASSERT_GE(adServer.RequestCount(), 1u);
    for (const auto& request : adServer.Requests()) {
        const auto body = json::parse(request.body);
        EXPECT_EQ(body["sdkParameters"]["tcf_mode"], "2");
    }
}

}  // namespace
}  // namespace E2E
