/*
 * Drives the public ZantryAds calls against the fake mediation and checks what the game and the ad
 * event hubs get back. The fixture switches on the development build, registers the hooks, runs
 * the load stage and initialises the wrapper; the tests then move the clock of scope's world
 * forward. Tests that tap a close button turn auto-close off first, so that the tap is what ends
 * the ad.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/ads/fake/FakeInterstitialAd.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/fake/FakeMediationHooks.h"
#include "sdk/ads/fake/FakeRewardedVideoAd.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {
namespace {

using ::testing::ElementsAre;

// Presses a button as a player (or the headless autoplay) does: only while it is usable and
// nothing lies over it.
void Tap(const Engine::Ref<Engine::UI::Button>& button) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->IsInteractable());
    // The rectangle read next must reflect the current layout, so the layout is brought up to date
    // first.
    Engine::UI::Canvas::UpdateLayout();
    const Engine::Vector2 centre =
        button->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
    Engine::GameObject* top = Engine::UI::EventSystem::RaycastTopmost(centre);
    bool onButton = false;
    // The topmost hit may be a child of the button, such as its label, so the walk up the parents
    // accepts any object under it. No hit leaves onButton false.
    for (Engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        onButton = onButton || t->gameObject() == button->gameObject();
    ASSERT_TRUE(onButton) << "something covers " << button->gameObject()->name;
    button->onClick.Invoke();
}

// The road a show request from the game takes in a development build: ZantryAds, the ads
// manager, the format controller and object, the fake mediation's placeholder, its close
// button, and the game's callback, once.
class WholeRoadTest : public ::testing::Test {
protected:
    WholeRoadTest() {
        // The build flag and both hook registrations come before the load stage runs, so they are
        // in place for it; the fake behaviour is fetched last, once the wrapper has been
        // initialised.
        FakeAdsManager::Internal::SetDevelopmentBuild(true);
        RegisterAdsHooks();
        RegisterFakeMediationHooks();
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        Privacy::GdprConsent consent;
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(ZantrySettings(), consent);
        fake = FakeMediationBehaviour::Current();
    }
    ~WholeRoadTest() override {
        // The wrapper goes while scope and hubs still exist: members are destroyed only after this
        // body.
        wrapper.reset();
        Engine::LoadStages::Clear();
        FakeAdsManager::Internal::SetDevelopmentBuild(std::nullopt);
        // A test that stops while an ad is up can leave the time scale at zero, so it is put back
        // for the next test.
        Engine::Time::SetTimeScale(1);
    }

    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
    FakeMediationBehaviour* fake = nullptr;
};

TEST_F(WholeRoadTest, AnInterstitialRequestRunsTheWholeRoadAndCompletesOnce) {
    ASSERT_EQ(ZantryAds::GetSelectedMediationName(), "fake");
    ASSERT_NE(fake, nullptr);
    fake->interstitialAd->autoCloseDelay = -1;
    std::vector<bool> completions;

    // Too early for the first interstitial of a fresh install.
    ZantryAds::Interstitial::Show([&](bool s) { completions.push_back(s); }, false,
                                  "final_round_ad");
    // The refusal still answers the callback, with false and before the clock moves.
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_FALSE(fake->interstitialAd->IsVisible());

    scope.env.world.Advance(30.5f);
    ASSERT_TRUE(ZantryAds::Interstitial::ReadyToShow());
    ZantryAds::Interstitial::Show([&](bool s) { completions.push_back(s); }, false,
                                  "final_round_ad");
    EXPECT_TRUE(fake->interstitialAd->IsVisible());
    EXPECT_EQ(Engine::Time::timeScale(), 0) << "the game waits behind the ad";
    // Just past the delay that unlocks the close button; the list still has one entry because the
    // show completes only on closing.
    scope.env.world.Advance(fake->interstitialAd->closeButtonDelay + 0.1f);
    EXPECT_THAT(completions, ElementsAre(false));
    Tap(fake->interstitialAd->closeButton);
    // The extra time would bring out a second completion and lets the next ad load.
    scope.env.world.Advance(20);

    EXPECT_THAT(completions, ElementsAre(false, true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_EQ(hubs.Count("fs:ShowAttempt"), 1u) << "the paced-out request never reached the ad";
    EXPECT_EQ(hubs.Count("fs:ShowSuccess"), 1u);
    EXPECT_EQ(hubs.Count("fs:Closed"), 1u);
    EXPECT_EQ(hubs.Count("fs:ShowFailed"), 0u);
    EXPECT_EQ(hubs.impressions.size(), 1u);
    // The pacing took the show: the next one waits again.
    EXPECT_FALSE(ZantryAds::Interstitial::AreDisplayConditionsMet());
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded()) << "the next ad is ready";
}

TEST_F(WholeRoadTest, ARewardedRequestEarnsItsRewardAfterTheCountdown) {
    fake->rewardedAd->autoCloseDelay = -1;
    std::vector<bool> availability;
    ZantryAds::RewardedVideo::SubscribeOnLoadComplete([&](bool a) { availability.push_back(a); });
    ASSERT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
    std::vector<bool> rewards;
    ZantryAds::RewardedVideo::OnButtonShown("end_game_bonus_coins_RV");
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); },
                                   "end_game_bonus_coins_RV");
    // With a countdown of 5 s this advances 5.1 s, enough for the reward to be earned and its
    // button to appear for the tap.
    scope.env.world.Advance(fake->rewardedAd->rewardCountdown + 0.1f);
    Tap(fake->rewardedAd->closeWithRewardButton);
    scope.env.world.Advance(1);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_EQ(hubs.Count("rv:ButtonShown"), 1u);
    EXPECT_EQ(hubs.closed.back().AdReward, std::optional<bool>(true));
    // Availability dropped while the next ad loaded and came back at once.
    EXPECT_THAT(availability, ElementsAre(true, false, true));
}

TEST_F(WholeRoadTest, InAHeadlessRunTheAdClosesByItselfSoTheGameGoesOn) {
    ASSERT_GE(fake->interstitialAd->autoCloseDelay, 0) << "no window in tests";
    bool shown = false;
    // This comes as early as the request refused in the first test, yet is expected to show; it
    // passes true where that one passed false.
    ZantryAds::Interstitial::Show([&](bool s) { shown = s; }, true, "back_to_menu");
    scope.env.world.Advance(10);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(WholeRoadTest, TheBannerShowsWithItsHeightAndHides) {
    std::vector<float> heights;
    ZantryAds::Banner::Show([&](float h) { heights.push_back(h); });
    scope.env.world.Advance(0.6f);
    EXPECT_THAT(heights, ElementsAre(160.0f));
    EXPECT_TRUE(ZantryAds::Banner::IsAvailable());
    EXPECT_FLOAT_EQ(ZantryAds::Banner::GetNativeHeightInDp(), 160);
    ZantryAds::Banner::Hide();
    // A hidden banner must not report its height again, so the list keeps its single entry over
    // these 30 s.
    scope.env.world.Advance(30);
    EXPECT_THAT(heights, ElementsAre(160.0f));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
