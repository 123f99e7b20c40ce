#include "sdk/ads/ZantryAds.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/BackoffRetryScheduler.h"
#include "sdk/ads/MediationUserIdManager.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

class ZantryAdsTest : public ::testing::Test {
protected:
    ZantryAdsTest() { ZantryAds::ResetForTests(); }
    ~ZantryAdsTest() override { ZantryAds::ResetForTests(); }

    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Testing::TestWorld world;
};

TEST_F(ZantryAdsTest, EveryShowCompletesOnceAtOnceWithFalse) {
    std::vector<std::string> results;
    ZantryAds::Interstitial::Show([&](bool shown) { results.push_back(shown ? "i:1" : "i:0"); },
                                  true, "final_round_ad");
    ZantryAds::RewardedVideo::Show([&](bool reward) { results.push_back(reward ? "r:1" : "r:0"); },
                                   "end_game_bonus_coins_RV");
    EXPECT_EQ(results, (std::vector<std::string>{"i:0", "r:0"}));
    world.Step(3);
    EXPECT_EQ(results.size(), 2u) << "nothing completes later a second time";

    // A request without a callback does nothing.
    ZantryAds::Interstitial::Show(nullptr);
    ZantryAds::RewardedVideo::Show(nullptr);
}

TEST_F(ZantryAdsTest, WithoutAMediationEveryQuestionHasItsNeutralAnswer) {
    ZantryAds::Preload();
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), std::nullopt);
    EXPECT_EQ(ZantryAds::GetSelectedMediationType(), std::nullopt);
    EXPECT_FALSE(ZantryAds::Interstitial::IsLoaded());
    EXPECT_FALSE(ZantryAds::Interstitial::ReadyToShow());
    EXPECT_FALSE(ZantryAds::Interstitial::AreDisplayConditionsMet());
    EXPECT_FALSE(ZantryAds::RewardedVideo::IsAvailable());
    EXPECT_FALSE(ZantryAds::Banner::IsAvailable());
    EXPECT_EQ(ZantryAds::Banner::GetNativeHeightInDp(), 0.0f);
    EXPECT_EQ(ZantryAds::Banner::GetNativeHeightInPx(), 0.0f);

    // The calls the running module would act on are accepted and change nothing.
    bool called = false;
    const auto onLoaded = Engine::Delegate<void(bool)>([&](bool) { called = true; });
    const auto onClicked = Engine::Delegate<void()>([&] { called = true; });
    ZantryAds::RewardedVideo::SubscribeOnLoadComplete(onLoaded);
    ZantryAds::RewardedVideo::SubscribeOnNotAvailable(onClicked);
    ZantryAds::Banner::SubscribeOnClicked(onClicked);
    ZantryAds::Banner::Show([&](float) { called = true; });
    ZantryAds::Banner::Hide();
    ZantryAds::SetMuteAds(true);
    ZantryAds::IncrementGamesPlayed();
    ZantryAds::RewardedVideo::OnButtonShown("end_game_bonus_coins_RV");
    ZantryAds::RewardedVideo::UnsubscribeOnLoadComplete(onLoaded);
    ZantryAds::RewardedVideo::UnsubscribeOnNotAvailable(onClicked);
    ZantryAds::Banner::UnsubscribeOnClicked(onClicked);
    world.Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

TEST_F(ZantryAdsTest, TheBridgeStartsNothingAndListsNoNetwork) {
    auto* host = Engine::GameObject::Create("ZantryMoxel");
    host->AddComponent<BackoffRetryScheduler>();
    std::vector<std::optional<std::string>> names;
    ZantryAds::OnMediationNameChanged().Add(
        Engine::Delegate<void(const std::optional<std::string>&)>(
            [&](const std::optional<std::string>& n) { names.push_back(n); }));

    Moxel::Ads::Bridge::AdsWrapper wrapper(host->transform());
    wrapper.ConfigureAndInitialize(ZantrySettings(), Privacy::GdprConsent{});
    wrapper.ConfigureAndInitialize(ZantrySettings(), Privacy::GdprConsent{});
    wrapper.InitAudioAdsPopupTrigger();
    EXPECT_TRUE(wrapper.GetAdsPrivacyLinks().empty());
    wrapper.Dispose();
    EXPECT_TRUE(names.empty()) << "no mediation was selected";

    MediationUserIdManager::SetCustomUserId("player-7");
    EXPECT_EQ(MediationUserIdManager::CustomUserId(), "player-7");
    EXPECT_EQ(AdsLogger::Main().Name(), "AdsLogger.Main");
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
