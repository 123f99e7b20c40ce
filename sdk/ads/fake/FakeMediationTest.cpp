/*
 * Drives the fake mediation through AdsManager as a game would: the fixture's Start builds adapter
 * and manager, the tests show ads, press the placeholder buttons and move the test world's clock,
 * and hubs records what was reported. The cases cover the on/off switch, the formats that the
 * settings allow, the time freeze, the reward, closing without a window, the banner's refresh and
 * a second ads start. Start must run before fake is used, since it sets that pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/fake/FakeAdsFactory.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/ads/fake/FakeBannerAd.h"
#include "sdk/ads/fake/FakeInterstitialAd.h"
#include "sdk/ads/fake/FakeMediationAdapter.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/fake/FakeRewardedVideoAd.h"
#include "sdk/ads/formats/Interstitial.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a provider from fresh settings, changed by configure when one is given, so that no case
// sees another's changes.
std::shared_ptr<IAdsConfigurationProvider> Provider(
    std::function<void(ZantrySettings&)> configure = nullptr) {
    auto settings = std::make_shared<ZantrySettings>();
    if (configure) configure(*settings);
    return std::make_shared<AdsConfigurationProvider>(
        std::make_shared<AdsSettingsProvider>(settings),
        std::make_shared<AdsPrivacyProvider>(Privacy::GdprConsent{}, nullptr), nullptr);
}

// Presses a button the way a player can: only while it is usable.
void Press(const Engine::Ref<Engine::UI::Button>& button) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->IsInteractable()) << button->gameObject()->name;
    button->onClick.Invoke();
}

class FakeMediationTest : public ::testing::Test {
protected:
    FakeMediationTest() {
        // IsEnabled is false outside development builds, so the tests force one.
        FakeAdsManager::Internal::SetDevelopmentBuild(true);
        FakeMediationBehaviour::RegisterTemplate();
    }
    ~FakeMediationTest() override {
        // Removes the override and, in case a test ended with an ad open, unfreezes time for the
        // next one.
        FakeAdsManager::Internal::SetDevelopmentBuild(std::nullopt);
        Engine::Time::SetTimeScale(1);
    }

    // A started manager over a fake adapter; the placeholders close only by their buttons.
    std::shared_ptr<AdsManager> Start(std::function<void(ZantrySettings&)> configure = nullptr) {
        const auto provider = Provider(std::move(configure));
        auto adapter = FakeAdsFactory().CreateMediationAdapter(provider);
        // The factory gives null when the settings switch fake ads off; fake is then left
        // unchanged.
        if (!adapter) return nullptr;
        auto manager = std::make_shared<AdsManager>(adapter);
        manager->Initialize(provider, nullptr);
        fake = FakeMediationBehaviour::Current();
        if (fake) {
            // In a run without a window, Awake has given both ads an auto-close delay; -1 undoes
            // it so that they wait for a press.
            fake->interstitialAd->autoCloseDelay = -1;
            fake->rewardedAd->autoCloseDelay = -1;
        }
        return manager;
    }

    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;
    FakeMediationBehaviour* fake = nullptr;
};

TEST_F(FakeMediationTest, TheSwitchTakesEffectOnlyInDevelopmentBuilds) {
    struct Case {
        const char* name;
        bool developmentBuild;
        std::optional<int> stored;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"development build, never switched", true, std::nullopt, true},
        {"development build, switched off", true, 0, false},
        {"development build, switched on", true, 1, true},
        {"release build, switched on", false, 1, false},
        {"release build, never switched", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the registry, or a factory registered by an earlier case would still be found in
        // a case that expects none.
        AdsFactoryRegistry::Internal::Reset();
        FakeAdsManager::Internal::SetDevelopmentBuild(c.developmentBuild);
        Engine::PlayerPrefs::DeleteKey(FakeAdsManager::ENABLE_FAKE_ADS_KEY);
        // With no stored value the key stays absent, which is a different case from a stored 0:
        // the first row is on, the second off.
        if (c.stored) Engine::PlayerPrefs::SetInt(FakeAdsManager::ENABLE_FAKE_ADS_KEY, *c.stored);
        EXPECT_EQ(FakeAdsManager::IsEnabled(), c.enabled);
        FakeAdsFactory::Register();
        std::shared_ptr<IAdsFactory> factory;
        EXPECT_EQ(AdsFactoryRegistry::Instance().TryGetFactory(MediationType::Fake, factory),
                  c.enabled);
    }

    // The debugger's switch is stored only where it can take effect.
    Engine::PlayerPrefs::DeleteKey(FakeAdsManager::ENABLE_FAKE_ADS_KEY);
    FakeAdsManager::Internal::SetDevelopmentBuild(false);
    // Outside a development build nothing is written, so the key must still be missing.
    FakeAdsManager::SetEnabled(true);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(FakeAdsManager::ENABLE_FAKE_ADS_KEY));
    FakeAdsManager::Internal::SetDevelopmentBuild(true);
    FakeAdsManager::SetEnabled(false);
    // The default -1 tells a missing key from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FakeAdsManager::ENABLE_FAKE_ADS_KEY, -1), 0);
    EXPECT_EQ(scope.env.core.engineLog->Count("[FakeAdsManager] Fake ads enabled: 0"), 1u);
    // At edit time only the stored value counts.
    Engine::Application::SetPlaying(false);
    EXPECT_FALSE(FakeAdsManager::IsEnabled());
    Engine::Application::SetPlaying(true);
}

TEST_F(FakeMediationTest, TheSettingsDecideWhichFormatsTheFakeMediationServes) {
    EXPECT_EQ(FakeAdsFactory().CreateMediationAdapter(
                  Provider([](ZantrySettings& s) { s.EnableInEditorEngineAds = false; })),
              nullptr);
    EXPECT_EQ(FakeAdsFactory().CreateMediationAdapter(nullptr), nullptr);

    auto manager = Start([](ZantrySettings& s) { s.EnableInEditorFSAds = false; });
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetInterstitialController()->InterstitialAdapter(), nullptr);
    // Starts as true, so the check proves that the callback ran with false.
    bool shown = true;
    manager->ShowInterstitial([&](bool s) { shown = s; }, true, "p");
    EXPECT_FALSE(shown);
    // Rewarded videos and banners still work, loaded at once.
    EXPECT_TRUE(manager->IsRewardedVideoAvailable());
    EXPECT_TRUE(manager->IsBannerAvailable());
    ASSERT_EQ(hubs.loaded.size(), 1u);
    EXPECT_EQ(hubs.loaded[0].AdNetworkName, "fake");
    EXPECT_EQ(hubs.loaded[0].RewardedVideoCpm, 7e-9);
}

TEST_F(FakeMediationTest, TheInterstitialPlaceholderHoldsTheGameUntilItsCloseButton) {
    auto manager = Start();
    // A scale other than the default 1 shows that the old value is restored and not just set to 1.
    Engine::Time::SetTimeScale(1.5f);
    std::vector<bool> completions;
    manager->ShowInterstitial([&](bool s) { completions.push_back(s); }, true, "final_round_ad");
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(fake->interstitialAd->IsVisible());
    EXPECT_FALSE(fake->interstitialAd->closeButton->IsInteractable());
    // The paid impression comes as soon as the placeholder is visible; it counts as shown.
    ASSERT_EQ(hubs.impressions.size(), 1u);
    EXPECT_EQ(hubs.impressions[0].Revenue, 5e-10);
    auto fs = std::dynamic_pointer_cast<Interstitial>(
        manager->GetInterstitialController()->InterstitialAdapter());
    // ConfirmDisplayed ran inside the show call, so no lost-show timer is left running.
    EXPECT_FALSE(fs->ShowWatchdog().IsArmed());

    // Real-time waits go on at time scale 0; 2.1 s passes the 2 s after which the button is
    // usable.
    scope.env.world.Advance(fake->interstitialAd->closeButtonDelay + 0.1f);
    Press(fake->interstitialAd->viewButton);
    EXPECT_EQ(hubs.Count("fs:Clicked"), 1u);
    Press(fake->interstitialAd->closeButton);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_EQ(Engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(fake->interstitialAd->IsVisible());
    // The next ad loaded at once.
    EXPECT_TRUE(manager->IsInterstitialLoaded());
    // The impression precedes the show success because the paid event fires inside
    // ShowInterstitial, before it returns true. After the close the next load follows without a
    // wait.
    EXPECT_THAT(hubs.Steps(),
                ElementsAre("fs:LoadRequested", "fs:Loaded", "rv:LoadRequested", "rv:Loaded",
                            "fs:ShowAttempt", "Impression", "fs:ShowSuccess", "fs:Clicked",
                            "fs:Closed", "fs:LoadRequested", "fs:Loaded"));
}

TEST_F(FakeMediationTest, TheRewardedPlaceholderGrantsItsRewardOnlyAfterTheCountdown) {
    auto manager = Start();
    std::vector<bool> rewards;
    manager->ShowRewardedVideo([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    FakeRewardedVideoAd& view = *fake->rewardedAd;
    EXPECT_FALSE(view.closeWithRewardButton->gameObject()->activeSelf());
    scope.env.world.Advance(view.skipButtonDelay + 0.1f);
    Press(view.closeWithoutRewardButton);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_EQ(Engine::Time::timeScale(), 1);

    manager->ShowRewardedVideo([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    // The second show counts from zero again: 0.5 s before the end the reward is not earned, and
    // 0.6 s more goes 0.1 s past the end.
    scope.env.world.Advance(view.rewardCountdown - 0.5f);
    EXPECT_FALSE(view.IsRewardEarned());
    scope.env.world.Advance(0.6f);
    EXPECT_TRUE(view.IsRewardEarned());
    Press(view.closeWithRewardButton);
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_EQ(hubs.closed.back().AdReward, std::optional<bool>(true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
}

// A placeholder left open: it counts as displayed (the watchdog does not resolve it as
// lost), a second full-screen show is refused meanwhile, and the game's time comes back
// when it finally closes.
TEST_F(FakeMediationTest, APlaceholderLeftOpenIsStillOnScreenForTheFormatObjects) {
    auto manager = Start();
    std::vector<std::string> completions;
    manager->ShowInterstitial([&](bool s) { completions.push_back(s ? "fs:1" : "fs:0"); }, true,
                              "p");
    // Well beyond the 2 s of the close button; with auto-close at -1 the ad stays.
    scope.env.world.Advance(15);
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_TRUE(hubs.failed.empty());

    // BeginFullscreen refuses, so the callback gets false at once, while the first ad keeps the
    // game frozen.
    manager->ShowRewardedVideo([&](bool r) { completions.push_back(r ? "rv:1" : "rv:0"); }, "rv");
    EXPECT_THAT(completions, ElementsAre("rv:0")) << "one placeholder at a time";
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_FALSE(fake->rewardedAd->IsVisible());

    Press(fake->interstitialAd->closeButton);
    EXPECT_THAT(completions, ElementsAre("rv:0", "fs:1"));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(manager->IsRewardedVideoAvailable()) << "the refused rewarded reloaded";
}

TEST_F(FakeMediationTest, WithoutAWindowThePlaceholdersCloseByThemselves) {
    auto manager = Start();
    // Sets what Awake sets without a window, since Start has put the delays back to -1.
    fake->interstitialAd->autoCloseDelay = fake->headlessAutoCloseDelay;
    fake->rewardedAd->autoCloseDelay = fake->headlessAutoCloseDelay;
    std::vector<bool> completions;
    manager->ShowInterstitial([&](bool s) { completions.push_back(s); }, true, "p");
    // 2 s until the button is usable, 1 s to the auto-close and 0.1 s to spare: 3.1 s.
    scope.env.world.Advance(fake->interstitialAd->closeButtonDelay + fake->headlessAutoCloseDelay +
                            0.1f);
    manager->ShowRewardedVideo([&](bool r) { completions.push_back(r); }, "rv");
    scope.env.world.Advance(fake->rewardedAd->rewardCountdown + fake->headlessAutoCloseDelay +
                            0.1f);
    // The second true is an earned reward: the video closes by itself after its countdown, with
    // the reward granted.
    EXPECT_THAT(completions, ElementsAre(true, true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(FakeMediationTest, TheBannerRefreshesEveryFifteenAndAHalfSecondsWhileShown) {
    auto manager = Start();
    std::vector<int> heights;
    manager->ShowBanner([&](float h) { heights.push_back(static_cast<int>(h)); });
    // Shown twice: still one loop.
    manager->ShowBanner([&](float h) { heights.push_back(static_cast<int>(h)); });
    // The loop opens with its 0.5 s hidden phase.
    EXPECT_FALSE(fake->bannerAd->IsVisible());
    scope.env.world.Advance(0.6f);
    EXPECT_TRUE(fake->bannerAd->IsVisible());
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.back(), 160) << "1920-pixel screen";
    // Counted from here, because the first display may call back for both ShowBanner calls.
    const size_t afterFirst = heights.size();
    // Takes the clock to 16.1 s, just past the second display at 16.0 s and well short of the
    // third at 31.5 s.
    scope.env.world.Advance(15.5f);
    EXPECT_EQ(heights.size(), afterFirst + 1);
    EXPECT_EQ(hubs.Count("banner:ShowSuccess"), heights.size());
    EXPECT_EQ(hubs.impressions.back().AdUnitFormat, Analytics::ImpressionAdUnitFormat::Banner);

    manager->HideBanner();
    EXPECT_FALSE(fake->bannerAd->IsVisible());
    EXPECT_FALSE(fake->IsBannerLoopRunning());
    // Now at 36.1 s, where a loop still running would have displayed again at 31.5 s.
    scope.env.world.Advance(20);
    EXPECT_EQ(heights.size(), afterFirst + 1);
    EXPECT_FALSE(fake->bannerAd->IsVisible());

    Engine::Screen::SetSize(1080, 2400);
    // 2400 / 1920 * 160 = 200.
    EXPECT_FLOAT_EQ(FakeBannerAd::NativeHeight(), 200);
    Engine::Screen::SetSize(1080, 1920);
}

TEST_F(FakeMediationTest, AnotherAdsStartReusesThePlaceholders) {
    auto first = Start();
    FakeMediationBehaviour* placeholders = fake;
    // Releases the first manager; its adapters unsubscribe in their destructors while the
    // placeholders live on.
    first.reset();
    auto second = Start();
    EXPECT_EQ(fake, placeholders);
    // The first adapters are gone and hear nothing any more.
    bool shown = false;
    second->ShowInterstitial([&](bool s) { shown = s; }, true, "p");
    // The ad itself can be clicked at once; the close button needs the 2 s that the next step
    // passes.
    Press(FakeMediationBehaviour::Current()->interstitialAd->viewButton);
    scope.env.world.Advance(3);
    Press(fake->interstitialAd->closeButton);
    EXPECT_TRUE(shown);
    // A first adapter still subscribed would report the click a second time.
    EXPECT_EQ(hubs.Count("fs:Clicked"), 1u);
    EXPECT_EQ(hubs.Count("fs:Closed"), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
