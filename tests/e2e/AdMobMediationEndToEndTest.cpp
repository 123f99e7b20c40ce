// A league match served by Google Mobile Ads: the built app runs headless, played by its
// autoplay, with the fake mediation stored off and the debugger's mediation override stored
// as AdMob. The release build honours the override only when its settings allow it, so the
// run gets a copy of the content whose settings do, and whose privacy service is a loopback
// one answering for a player outside every privacy law (with ads enforcement, the opt-out
// mediation would serve instead).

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
using Engine::Testing::LoopbackServer;

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};

TEST(AdMobMediationEndToEndTest, FromOneCompletedGame) {
    LoopbackServer privacy;
    privacy.On("/api/need_consent", LoopbackServer::Reply::Text(nlohmann::json{
                                        {"is_gdpr", false},
                                        {"is_ccpa", false},
                                        {"country_code", "US"},
                                        {"embargoed_country", false},
                                        {"privacy_version", "3"},
                                        {"ads_enforcement", false},
                                        {"adjust_enforcement", false},
                                        {"texts", "{}"}}.dump()));
    privacy.On("/api/consent_insights", LoopbackServer::Reply::Text("ok"));

    namespace fs = std::filesystem;
    Engine::Testing::TempDir content, data, logs;
    CopyResources(content.path());
    EditJson(content.path() + "/resources/ZantrySettings.json", [&](nlohmann::json& settings) {
        settings["privacyServiceAddress"] = privacy.Url("/api/");
        settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
        settings["EnableDebuggerMediationOverrideInRelease"] = true;
    });
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("Zantry_FakeAdsEnabled", 0);
        prefs.SetString("Zantry_MediationOverride", "AdMob");
        prefs.SetInt("ZantryLogLevel2", 3);
        ASSERT_TRUE(prefs.Save());
    }

    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", std::to_string(kFrameCap),
                "--data-dir", data.path(), "--content", content.path()},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    const bool done = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        kWallLimit);
    const int code = run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    ASSERT_TRUE(done) << Report(log, steps);
    EXPECT_EQ(code, 0) << Report(log, steps);

    // The start: the override picks Google Mobile Ads, which starts once and preloads.
    const std::vector<Step> start{
        {"AdMob is chosen", "[AdsManager] Mediation init start: AdMob"},
        {"the SDK has started", "[AdMobMediationAdapter] Google Mobile Ads SDK initialized."}};
    EXPECT_EQ(Follow(log, start).reached, start.size()) << Report(log, start);
    EXPECT_EQ(CountIn(log, "Google Mobile Ads SDK initialized."), 1u);
    EXPECT_EQ(CountIn(log, "FakeMediationBehaviour"), 0u);
    EXPECT_EQ(CountIn(log, "Could not pass the consent to"), 0u);
    EXPECT_EQ(CountIn(log, "OnAdFailedToPreload"), 0u);
    EXPECT_EQ(CountIn(log, "Serving Google's test ad units"), 0u) << "a release build";

    // Every show the game asked for went through the stand-in's card and closed once.
    const size_t interstitials =
        CountIn(log, "[AdsManager.Interstitial] Displaying an interstitial ad");
    EXPECT_GE(interstitials, 1u) << "the end of the match asks for one";
    EXPECT_EQ(CountIn(log, "[AdMobInterstitialAdapter] OnAdClosed"), interstitials);
    EXPECT_EQ(CountIn(log, "OnAdFailedToShow"), 0u);
    EXPECT_EQ(CountIn(log, "ad is not ready"), 0u);
    EXPECT_EQ(CountIn(log, "forcing resolution of the lost show"), 0u);

    PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_GameCount", 0), 1);
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_FSShownCount", 0), static_cast<int>(interstitials));
    EXPECT_EQ(prefs.GetInt("FsCount", 0), static_cast<int>(interstitials)) << "each one watched";
    // The rewarded shows the run asked for, if any, were watched and closed once each.
    const size_t rewarded = CountIn(log, "[AdMobRewardedVideoAdapter] OnAdClosed");
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_RVShownCount", 0), static_cast<int>(rewarded));
    EXPECT_EQ(prefs.GetString("Zantry_MediationOverride", ""), "AdMob");
    EXPECT_GE(privacy.RequestCount(), 1u) << "the consent came from the loopback service";
    std::cout << "[ note ] " << interstitials << " interstitial(s), " << rewarded
              << " rewarded show(s)\n";
}

}  // namespace
}  // namespace E2E
