#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Time.h"
#include "engine/storage/Record.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/max/MaxAdsHooks.h"
#include "sdk/ads/max/MaxTestScope.h"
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
    MaxWholeRoadTest() {
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData() +=
            [this](Analytics::QelEventName name, const Analytics::AnalyticsDictionary*,
                   const std::optional<std::string>&,
                   const ::Zantry::Moxel::EventContextProperties*) {
                qel.push_back(Engine::EnumToString(name));
            };
        RegisterAdsHooks();
        MaxAds::RegisterMaxAdsHooks();
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        ZantrySettings settings;
        settings.MaxAdsAndroidAdsKeys =
            R"({"maxAdsAdUnits": {"bannerAdUnit": "b", "interstitialAdUnit": "i",
                                  "rewardedVideoAdUnit": "r"}})";
        Privacy::GdprConsent consent;
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(settings, consent);
        world().Advance(1);
    }
    ~MaxWholeRoadTest() override {
        wrapper.reset();
        Engine::LoadStages::Clear();
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData().Clear();
    }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }
    std::vector<std::string> Qel(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& name : qel)
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }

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
    world().Advance(3);
    EXPECT_TRUE(rewards.empty()) << "the countdown runs";
    world().Advance(5);
    EXPECT_THAT(rewards, ElementsAre(true));
    world().Advance(1);

    std::vector<std::string> steps;
    for (const auto& step : hubs.Steps())
        if (step.find("Load") == std::string::npos) steps.push_back(step);
    EXPECT_THAT(steps, ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "Impression", "fs:Closed",
                                   "rv:ShowSuccess", "Impression", "rv:Closed"));
    EXPECT_THAT(Qel("fs_"), ElementsAre("fs_trigger", "fs_shown", "fs_watched"));
    EXPECT_THAT(Qel("rv_"), ElementsAre("rv_shown", "rv_watched"));
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded()) << "the next ads are loaded";
    EXPECT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
