/*
 * Drives interstitial and rewarded shows from the public ZantryAds calls down to the scripted MAX
 * SDK and back to the game's callback. The fixture's constructor brings the whole ads stack up,
 * and the tests then move a simulated clock with Advance and compare what was recorded on the way:
 * hub steps, tracked event names and SDK calls. A derived fixture runs the same setup with Nefta
 * switched on, so that two units compete for each format. Nothing loads or closes in real time, so
 * the amounts passed to Advance are part of what the tests check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Time.h"
#include "engine/storage/Record.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/max/MaxAdsHooks.h"
#include "sdk/ads/max/MaxTestScope.h"
#include "sdk/ads/nefta/NeftaConfiguration.h"
#include "sdk/ads/nefta/NeftaTestSupport.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {
namespace {

using ::testing::ElementsAre;
using Vendor::AppLovinMax::MaxSdkStandIn;

// The road a show request from the game takes with MAX as the only mediation: ZantryAds,
// the ads manager, the format controller and object, the MAX adapter, the stand-in SDK's
// card (closing by itself without a window), and the game's callback, once.
class MaxWholeRoadTest : public ::testing::Test {
protected:
    // With `nefta`, Nefta's remote record is on with a second unit per full-screen format.
    explicit MaxWholeRoadTest(bool nefta = false) {
        // Here nefta is the bool parameter, which hides the NeftaScope member of the same name.
        // The remote record and the scripted loads must be in place before ConfigureAndInitialize
        // starts the stack below.
        if (nefta) EnableNefta();
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData() +=
            [this](Analytics::QelEventName name, const Analytics::AnalyticsDictionary*,
                   const std::optional<std::string>&,
                   const ::Zantry::Moxel::EventContextProperties*) {
                qel.push_back(Engine::EnumToString(name));
            };
        // Both sets of hooks are registered before BeforeFirstScene is run, so that the stage runs
        // with them in place.
        RegisterAdsHooks();
        MaxAds::RegisterMaxAdsHooks();
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        ZantrySettings settings;
        // These are the primary units. The second units, "i2" and "r2", come from the remote
        // record in EnableNefta.
        settings.MaxAdsAndroidAdsKeys =
            R"({"maxAdsAdUnits": {"bannerAdUnit": "b", "interstitialAdUnit": "i",
                                  "rewardedVideoAdUnit": "r"}})";
        Privacy::GdprConsent consent;
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(settings, consent);
        // Gives initialization and the first loads time to finish; the first test expects both
        // formats ready without advancing further.
        world().Advance(1);
    }
    ~MaxWholeRoadTest() override {
        wrapper.reset();
        Engine::LoadStages::Clear();
        // The event is static and its handler captures this, so a handler left behind would write
        // into the qel of a destroyed fixture.
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData().Clear();
    }
    void EnableNefta() {
        scope.ads.env.SetRemoteConfiguration(
            [] { return true; },
            [](const std::type_info& type, void* item) {
                // The item arrives as void*, so the type has to be matched before the cast. Other
                // configuration types are answered with false and left untouched.
                if (type != typeid(::Zantry::Moxel::Ads::Internal::NeftaConfiguration))
                    return false;
                auto* config =
                    static_cast<::Zantry::Moxel::Ads::Internal::NeftaConfiguration*>(item);
                config->enabled = true;
                config->androidAppId = "nefta-app";
                config->androidFSAdUnitId = "i2";
                config->androidRVAdUnitId = "r2";
                return true;
            });
        // The Nefta interstitial unit and the primary rewarded unit earn more.
        MaxSdkStandIn::script().loads["i2"].push_back({true, 0.05});
        MaxSdkStandIn::script().loads["r"].push_back({true, 0.03});
    }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }
    // The hubs' steps of the shows, loads left out.
    std::vector<std::string> ShowSteps() const {
        std::vector<std::string> steps;
        for (const auto& step : hubs.Steps())
            if (step.find("Load") == std::string::npos) steps.push_back(step);
        return steps;
    }
    std::vector<std::string> Qel(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& name : qel)
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the two scopes exist before the
    // recorder and the wrapper and outlive them.
    Ads::Nefta::Testing::NeftaScope nefta;
    Testing::MaxTestScope scope;
    Ads::Testing::AdHubRecorder hubs;
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
    std::vector<std::string> qel;
};

TEST_F(MaxWholeRoadTest, AnInterstitialAndARewardedRequestEachCompleteOnceThroughTheCard) {
    ASSERT_EQ(ZantryAds::GetSelectedMediationName(), "maxads");
    ASSERT_TRUE(ZantryAds::Interstitial::IsLoaded());
    ASSERT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
    // Drops the hub steps of the setup. The qel list is not cleared, so the event checks at the
    // end also cover anything tracked while the fixture was built.
    hubs.Clear();

    std::vector<bool> shown;
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    EXPECT_EQ(MaxSdkStandIn::CardOnScreen(), "interstitial");
    EXPECT_EQ(Engine::Time::timeScale(), 0) << "the game waits behind the ad";
    world().Advance(5);
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);

    std::vector<bool> rewards;
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    EXPECT_EQ(MaxSdkStandIn::CardOnScreen(), "rewarded");
    // The rewarded card is looked at twice: after 3 the callback must still be silent, and by 8 in
    // total it must have come exactly once.
    world().Advance(3);
    EXPECT_TRUE(rewards.empty()) << "the countdown runs";
    world().Advance(5);
    EXPECT_THAT(rewards, ElementsAre(true));
    // Leaves time for the reloads that the last two expectations look for.
    world().Advance(1);

    // The lists are matched whole and in order, so a repeated step fails the test as well as a
    // missing one. The rewarded show has no ShowAttempt step.
    EXPECT_THAT(ShowSteps(), ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "Impression",
                                         "fs:Closed", "rv:ShowSuccess", "Impression", "rv:Closed"));
    EXPECT_THAT(Qel("fs_"), ElementsAre("fs_trigger", "fs_shown", "fs_watched"));
    EXPECT_THAT(Qel("rv_"), ElementsAre("rv_shown", "rv_watched"));
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded()) << "the next ads are loaded";
    EXPECT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
}

// The same road with Nefta on: every unit of both pairs loads through its track (the
// insight asked, the request reported, the floor set) before the first show, each show
// takes the better ad of its pair, and each completes once.
class MaxNeftaWholeRoadTest : public MaxWholeRoadTest {
protected:
    MaxNeftaWholeRoadTest() : MaxWholeRoadTest(true) {}
    static size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return i;
        // A missing call yields calls.size(), so "less than size" means the call was made. In an
        // order check, a missing earlier call gets the largest index and fails as well.
        return calls.size();
    }
};

TEST_F(MaxNeftaWholeRoadTest, BothPairsLoadThroughTheirTracksAndTheBetterAdOfEachIsShown) {
    using ::Vendor::Nefta::NeftaStandIn;
    ASSERT_EQ(ZantryAds::GetSelectedMediationName(), "maxads");
    world().Advance(2);
    ASSERT_TRUE(ZantryAds::Interstitial::IsLoaded());
    ASSERT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
    // These references have to follow the live call lists, since max.back() is read again after
    // each show. The local nefta hides the fixture's member.
    const auto& max = MaxSdkStandIn::Calls();
    const auto& nefta = NeftaStandIn::Calls();
    for (const auto& [unit, load, parameter] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"i", "LoadInterstitial", "SetInterstitialExtraParameter"},
             {"i2", "LoadInterstitial", "SetInterstitialExtraParameter"},
             {"r", "LoadRewardedAd", "SetRewardedAdExtraParameter"},
             {"r2", "LoadRewardedAd", "SetRewardedAdExtraParameter"}}) {
        SCOPED_TRACE(unit);
        const int type = load == "LoadInterstitial" ? 2 : 3;
        const size_t loaded = IndexOf(max, load + "(" + unit + ")");
        // Stops the test if the unit did not load; otherwise loaded would equal max.size(), and
        // the order check below would pass for a floor set at any time.
        ASSERT_LT(loaded, max.size());
        EXPECT_LT(IndexOf(max, parameter + "(" + unit + ",tO3Ry,0.45)"), loaded);
        // For "i" the text sought is "OnExternalMediationRequest(2,i,insight(2,0.45),-1)". The
        // insight's 0.45 is the same floor that had to reach MAX before the load.
        EXPECT_LT(IndexOf(nefta, "OnExternalMediationRequest(" + std::to_string(type) + "," + unit +
                                     ",insight(" + std::to_string(type) + ",0.45),-1)"),
                  nefta.size());
        EXPECT_LT(IndexOf(nefta, "OnExternalMediationRequestLoaded(" + unit + "," +
                                     (unit == "i2"  ? "0.05"
                                      : unit == "r" ? "0.03"
                                                    : "0.012") +
                                     ")"),
                  nefta.size());
    }
    EXPECT_EQ(std::count_if(max.begin(), max.end(),
                            [](const std::string& c) { return c.rfind("Load", 0) == 0; }),
              4)
        << "one load per unit, none by the format objects' own loaders";
    hubs.Clear();

    std::vector<bool> shown;
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    // The show must be the latest SDK call. Only the start is compared, as further arguments
    // follow the unit.
    EXPECT_EQ(max.back().rfind("ShowInterstitial(i2,", 0), 0u) << "the Nefta unit earns more";
    world().Advance(5);
    EXPECT_THAT(shown, ElementsAre(true));

    std::vector<bool> rewards;
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    // The comma after the unit matters: without it, "ShowRewardedAd(r" would also match a show of
    // "r2".
    EXPECT_EQ(max.back().rfind("ShowRewardedAd(r,", 0), 0u) << "the primary unit earns more";
    // The same 8 that the plain test spends in two parts, 3 and then 5.
    world().Advance(8);
    EXPECT_THAT(rewards, ElementsAre(true));
    world().Advance(2);

    EXPECT_THAT(ShowSteps(), ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "Impression",
                                         "fs:Closed", "rv:ShowSuccess", "Impression", "rv:Closed"));
    EXPECT_LT(IndexOf(nefta, "OnExternalMediationImpression(i2,0.05)"), nefta.size());
    EXPECT_LT(IndexOf(nefta, "OnExternalMediationImpression(r,0.03)"), nefta.size());
    // The shown units went back through their tracks and are loaded again.
    EXPECT_EQ(std::count(max.begin(), max.end(), "LoadInterstitial(i2)"), 2);
    // One load from the setup and one after the show. The exact count would also expose a second
    // reload of the same unit.
    EXPECT_EQ(std::count(max.begin(), max.end(), "LoadRewardedAd(r)"), 2);
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded());
    EXPECT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
