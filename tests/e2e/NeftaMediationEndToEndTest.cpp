// A league match served by AppLovin MAX with Nefta bid floors: the built app runs headless,
// played by its autoplay, with the fake mediation stored off and Nefta's remote record
// switched on (with its app id and a second interstitial and rewarded unit) in a copy of the
// content whose privacy service is a loopback one answering for a player outside every
// privacy law. What the Nefta stand-in was told is in the log, one line a call.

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

namespace fs = std::filesystem;
using Engine::PrefsStore;
using Engine::Testing::LoopbackServer;
using nlohmann::json;

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};
// The shipped content's MAX units, and the Nefta ones the copy adds.
constexpr const char* kInterstitial = "f3a9c0e1d2b43516";
constexpr const char* kRewarded = "r5d8e7f6a9b01c23";
constexpr const char* kNeftaInterstitial = "n1e2f3t4a5f6s7u8";
constexpr const char* kNeftaRewarded = "n9e8f7t6a5r4v3u2";

TEST(NeftaMediationEndToEndTest, BothPairsLoadWithBidFloorsAndEveryShowIsReportedToNefta) {
    LoopbackServer privacy;
    privacy.On("/api/need_consent", LoopbackServer::Reply::Text(json{
                                        {"is_gdpr", false},
                                        {"is_ccpa", false},
                                        {"country_code", "US"},
                                        {"embargoed_country", false},
                                        {"privacy_version", "3"},
                                        {"ads_enforcement", false},
                                        {"adjust_enforcement", false},
                                        {"texts", "{}"}}.dump()));
    privacy.On("/api/consent_insights", LoopbackServer::Reply::Text("ok"));

    Engine::Testing::TempDir content, data, logs;
    CopyResources(content.path());
    EditJson(content.path() + "/resources/ZantrySettings.json", [&](json& settings) {
        settings["privacyServiceAddress"] = privacy.Url("/api/");
        settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
    });
    EditJson(content.path() + "/resources/ZantryOrvel/config.json", [](json& config) {
        config["Zantry.Moxel.Ads.Internal.NeftaConfiguration"] =
            json::array({json{{"enabled", true},
                              {"androidAppId", "nefta-e2e-app"},
                              {"androidFSAdUnitId", kNeftaInterstitial},
                              {"androidRVAdUnitId", kNeftaRewarded}}});
    });
    {
        PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("Zantry_FakeAdsEnabled", 0);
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

    // Nefta starts before MAX; each primary unit then loads with the floor of its insight,
    // and each Nefta unit after it with its own.
    const std::string fs = kInterstitial, rv = kRewarded;
    const std::string nfs = kNeftaInterstitial, nrv = kNeftaRewarded;
    const std::vector<Step> start{
        {"MAX is chosen", "[AdsManager] Mediation init start: MaxAds"},
        {"Nefta starts", "NeftaStandIn: InitWithAppId(nefta-e2e-app)"},
        {"MAX has started", "[MaxMediationAdapter] Max Mediation is initialized"},
        {"the interstitial insight is asked", "NeftaStandIn: GetInsights(4,none)"},
        {"the interstitial request uses it",
         "NeftaStandIn: OnExternalMediationRequest(2," + fs + ",insight(2,0.45),-1)"},
        {"the interstitial loads", "[MaxInterstitialAdapter] OnAdLoadedEvent - " + fs},
        {"and is reported", "NeftaStandIn: OnExternalMediationRequestLoaded(" + fs + ","},
        {"the Nefta interstitial request",
         "NeftaStandIn: OnExternalMediationRequest(2," + nfs + ",insight(2,0.45),-1)"},
        {"the Nefta interstitial loads", "[MaxInterstitialAdapter] OnAdLoadedEvent - " + nfs}};
    EXPECT_EQ(Follow(log, start).reached, start.size()) << Report(log, start);
    for (const std::string& unit : {rv, nrv}) {
        EXPECT_GE(CountIn(log, "NeftaStandIn: OnExternalMediationRequest(3," + unit +
                                   ",insight(3,0.45),-1)"),
                  1u)
            << unit;
        EXPECT_GE(CountIn(log, "NeftaStandIn: OnExternalMediationRequestLoaded(" + unit + ","), 1u)
            << unit;
    }
    EXPECT_EQ(CountIn(log, "Max Mediation is initialized"), 1u);
    EXPECT_EQ(CountIn(log, "Nefta is enabled but no app ID is configured."), 0u);
    EXPECT_EQ(CountIn(log, "Insights callback for"), 0u);
    EXPECT_EQ(CountIn(log, "FakeMediationBehaviour"), 0u);

    // Every show the game asked for was displayed and closed once, and its impression
    // reached Nefta; nothing failed or was lost.
    const size_t requests = CountIn(log, "[AdsManager.Interstitial] Displaying an interstitial ad");
    EXPECT_GE(requests, 1u) << "the end of the match asks for one";
    EXPECT_EQ(CountIn(log, "[MaxInterstitialAdapter] OnAdDisplayedEvent"), requests);
    EXPECT_EQ(CountIn(log, "[MaxInterstitialAdapter] OnAdHiddenEvent"), requests);
    const size_t rewarded = CountIn(log, "[MaxRewardedVideoAdapter] OnAdHiddenEvent");
    EXPECT_EQ(CountIn(log, "NeftaStandIn: OnExternalMediationImpression("), requests + rewarded);
    EXPECT_EQ(CountIn(log, "OnAdDisplayFailedEvent"), 0u);
    EXPECT_EQ(CountIn(log, "forcing resolution of the lost show"), 0u);
    EXPECT_EQ(CountIn(log, "no show of this ad unit is pending"), 0u);

    PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
    EXPECT_EQ(prefs.GetInt("ZantryMoxel_FSShownCount", 0), static_cast<int>(requests));
    EXPECT_EQ(prefs.GetInt("FsCount", 0), static_cast<int>(requests)) << "each one watched";
    EXPECT_FALSE(prefs.HasKey("zantry.nefta.logging.enabled")) << "Nefta's logging stays off";
    EXPECT_GE(privacy.RequestCount(), 1u) << "the consent came from the loopback service";
    std::cout << "[ note ] " << requests << " interstitial(s), " << rewarded
              << " rewarded show(s)\n";
}

}  // namespace
}  // namespace E2E
