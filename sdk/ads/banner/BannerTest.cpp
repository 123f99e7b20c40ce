/*
 * Tests the banner's show, hide, load and refresh flow, the controller in front of it and the
 * strip behind it. A scripted banner writes the calls it would make to the mediation into a list
 * of hooks, while the tests play the SDK's part by calling its success and failure handlers by
 * hand. The checks compare the exact order of those hooks, the heights the game's callbacks
 * received and the events recorded from the ad hubs. Screen size and density are global state,
 * which the fixture puts back after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/banner/Banner.h"
#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/banner/BannerController.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/ScriptedBanner.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"
#include "sdk/core/utils/ScreenSizeUtils.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ScriptedBanner;

// The scope is declared first, so it is set up before the recorder and the banner and torn down
// after them.
class BannerTest : public ::testing::Test {
protected:
    BannerTest() {
        banner->Initialize();
        // Initialize may leave hooks of its own; clearing them lets the tests compare the whole
        // list with only the calls they caused.
        banner->hooks.clear();
    }
    // Some tests change the safe area and the density, which outlive the fixture, so both go back
    // to a full 1080 by 1920 screen at 420 dpi for the next test.
    ~BannerTest() override {
        Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 1920));
        Engine::Screen::SetDpi(420);
    }
    void Displayed() { banner->OnShowSuccess(ScriptedBanner::Record()); }
    void Loaded() { banner->OnLoadSuccess(ScriptedBanner::Record()); }

    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;
    std::shared_ptr<ScriptedBanner> banner = std::make_shared<ScriptedBanner>();
    std::vector<std::string> heights;
    // The height is cut to an int, so a callback named "a" that hears 50 adds "a:50"; the name
    // shows which of several callbacks was called.
    std::function<void(float)> Callback(const std::string& name) {
        return [this, name](float h) { heights.push_back(name + ":" + std::to_string(int(h))); };
    }
};

TEST_F(BannerTest, TheGameHearsEveryDisplayedBannerUntilItHidesTheBanner) {
    Loaded();
    banner->Show(Callback("a"));
    EXPECT_THAT(banner->hooks, ElementsAre("ShowAd", "ResumeAutoRefreshAd", "Background:on"));
    EXPECT_THAT(heights, IsEmpty()) << "nothing displayed yet";
    Displayed();
    // A second Show only swaps the callback.
    banner->Show(Callback("b"));
    EXPECT_EQ(scope.env.core.engineLog->Count("[AdsManager.Banner] Banner is already showing"), 1u);
    // Only the callback given last hears the refresh: "b" gets its 50 and "a" is not called again.
    Displayed();  // a refresh
    EXPECT_THAT(heights, ElementsAre("a:50", "b:50"));

    banner->Hide();
    EXPECT_THAT(banner->hooks, ElementsAre("ShowAd", "ResumeAutoRefreshAd", "Background:on",
                                           "HideAd", "Background:off"));
    // The SDK may still display a banner while the game hid it: recorded as hidden only.
    Displayed();
    EXPECT_THAT(heights, ElementsAre("a:50", "b:50"));
    // Two displays while visible and one after Hide make three records, so a hidden display still
    // reaches the hub though not the game.
    ASSERT_EQ(hubs.bannersShown.size(), 3u);
    EXPECT_EQ(hubs.bannersShown[1].IsHidden, std::optional<bool>(false));
    EXPECT_EQ(hubs.bannersShown[2].IsHidden, std::optional<bool>(true));
    // Every displayed banner has an id of its own.
    EXPECT_NE(hubs.bannersShown[0].ImpressionId, hubs.bannersShown[1].ImpressionId);

    // Shown again with a banner displayed before: the callback runs at once.
    banner->nativeHeight = 90;  // the cached height still counts
    // "c" gets 50 with no Displayed call in between, although the native height is now 90.
    banner->Show(Callback("c"));
    EXPECT_THAT(heights, ElementsAre("a:50", "b:50", "c:50"));
    banner->Hide();
    // This Hide finds the banner hidden already and logs the message; the count of 1 shows that
    // the two hides of a visible banner did not.
    banner->Hide();
    EXPECT_EQ(scope.env.core.engineLog->Count("[AdsManager.Banner] Banner is not displayed"), 1u);
}

TEST_F(BannerTest, HeightsComeFromTheMediationWithFiftyWhenItHasNone) {
    // A native height of 0 counts as no answer, and the game gets 50 in its place.
    banner->nativeHeight = 0;
    banner->Show(Callback("a"));
    Displayed();
    EXPECT_THAT(heights, ElementsAre("a:50"));

    auto measured = std::make_shared<ScriptedBanner>();
    measured->nativeHeight = 50;
    // At 320 dpi one density-independent unit is 320 / 160 = 2 pixels, so 50 units become 100
    // pixels.
    Engine::Screen::SetDpi(320);
    EXPECT_FLOAT_EQ(measured->GetNativeBannerHeightInDp(), 50);
    EXPECT_FLOAT_EQ(measured->GetNativeBannerHeightInPx(), 100);
    measured->nativeHeight = -1;
    auto none = std::make_shared<ScriptedBanner>();
    none->nativeHeight = -1;
    // A negative height is passed through as it is: scaled by the density of 2 still in force it
    // would come back as -2.
    EXPECT_FLOAT_EQ(none->GetNativeBannerHeightInPx(), -1);
}

TEST_F(BannerTest, AutoRefreshStaysPausedUnderAFullscreenAdAndResumesOnlyWhenAskedFor) {
    banner->PauseAutoRefresh();
    banner->Show(Callback("a"));
    // The pause comes before the banner is asked for, and Show keeps it: there is no
    // ResumeAutoRefreshAd here, unlike in a Show without a pause.
    EXPECT_THAT(banner->hooks, ElementsAre("PauseAutoRefreshAd", "ShowAd", "Background:on"));
    banner->ResumeAutoRefresh();
    EXPECT_EQ(banner->hooks.back(), "ResumeAutoRefreshAd");

    banner->Hide();
    banner->hooks.clear();
    banner->ResumeAutoRefresh();
    EXPECT_THAT(banner->hooks, IsEmpty()) << "not asked for: only the flag";

    banner->Destroy();
    banner->Destroy();
    banner->PauseAutoRefresh();
    // One DestroyAd for two Destroy calls, and the pause after them adds no hook, so nothing
    // reaches the mediation for a destroyed banner.
    EXPECT_THAT(banner->hooks, ElementsAre("DestroyAd"));
}

TEST_F(BannerTest, ALoadedBannerIsPutOnScreenWhenTheGameAlreadyAskedForIt) {
    banner->Show(Callback("a"));
    // Clearing the hooks after Show leaves just what the load triggers: a further ShowAd, with no
    // second resume or background call.
    banner->hooks.clear();
    Loaded();
    EXPECT_THAT(banner->hooks, ElementsAre("ShowAd"));
    // A failed load changes the state and the error only.
    banner->OnLoadFailed(ZantryErrorAdInfo{3, "no fill", 0, ""});
    EXPECT_EQ(banner->GetState(), AdLoadingState::Failed);
    EXPECT_EQ(banner->GetLastError()->ErrorMessage, "no fill");
    EXPECT_THAT(heights, IsEmpty());
}

TEST_F(BannerTest, ClicksAndImpressionsNameTheDisplayedBanner) {
    banner->Show(nullptr);
    Displayed();
    // The id is read after the display and before the click; the three steps below must all carry
    // it, so that a click or an impression can be matched to its display.
    const std::string id = banner->LoadedAdId();
    banner->OnClicked(ScriptedBanner::Record());
    banner->OnImpression(std::make_shared<Analytics::FakeImpressionAnalyticsInfo>());
    EXPECT_THAT(hubs.Steps(), ElementsAre("banner:ShowSuccess", "banner:Clicked", "Impression"));
    for (const auto& [step, stepId] : hubs.steps) EXPECT_EQ(stepId, id) << step;
    EXPECT_EQ(hubs.impressions[0].AdUnitFormat, Analytics::ImpressionAdUnitFormat::Banner);
}

TEST_F(BannerTest, TheControllerWithoutABannerAnswersZero) {
    BannerController controller(nullptr);
    controller.Show(Callback("none"));
    EXPECT_THAT(heights, ElementsAre("none:0"));
    EXPECT_EQ(controller.GetNativeBannerHeightInDp(), 0);
    EXPECT_FALSE(controller.IsLoaded());

    BannerController withBanner(banner);
    withBanner.Show(nullptr);
    withBanner.Disable();
    // Disable on a shown banner hides it first, background included, and destroys it afterwards.
    // The fixture shares ownership, so the hooks can still be read once the controller has let go.
    EXPECT_THAT(banner->hooks, ElementsAre("ShowAd", "ResumeAutoRefreshAd", "Background:on",
                                           "HideAd", "Background:off", "DestroyAd"));
    EXPECT_FALSE(withBanner.IsEnabled());
}

// The strip behind the banner, made from its template.
TEST_F(BannerTest, TheBackgroundStripFollowsTheBannerAndTheBottomSafeArea) {
    BannerBackground::RegisterTemplate();
    int made = 0;
    // Counts how often Show asks for a new strip, which lets the test tell a strip that is reused
    // from one that is made again. The template has to be registered before this runs, as it is
    // looked up by name.
    BannerBackground::Internal::SetInstantiate([&] {
        ++made;
        return Engine::Templates::Instantiate(BannerBackground::TemplateName);
    });
    // The safe area starts 34 pixels above the bottom edge, so with the default banner height the
    // strip is 34 + 168 = 202 pixels high.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 34, 1080, 1920 - 34));

    BannerBackground::UpdateHeight(50, 3);  // nothing to resize yet
    BannerBackground::Show(Engine::Color::red());
    BannerBackground* strip = BannerBackground::Instance();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->BannerHeight(), 34 + BannerBackground::ANDROID_BANNER_HEIGHT);
    EXPECT_EQ(strip->background->color, Engine::Color::red());

    // Height 0 leaves it as it is.
    BannerBackground::UpdateHeight(0, 2);
    EXPECT_EQ(strip->BannerHeight(), 34 + BannerBackground::ANDROID_BANNER_HEIGHT);
    // 50 units at density 3, scaled from the native screen to the engine's.
    BannerBackground::UpdateHeight(50, 3);
    const float ratio = Core::Utils::ScreenSizeUtils::GetResolutionNativeToEngineRatio().y;
    // The product is cut to whole pixels before the inset is added: with a ratio of 1 this gives
    // 34 + 150 = 184.
    const int expected = 34 + static_cast<int>(ratio * 50 * 3);
    EXPECT_EQ(strip->BannerHeight(), expected);
    EXPECT_FLOAT_EQ(strip->background->rectTransform()->size().y, static_cast<float>(expected));

    BannerBackground::Hide();
    // Hiding only deactivates the object, so the pointer stays valid and the next Show can switch
    // the same strip on again.
    EXPECT_FALSE(strip->gameObject()->activeSelf());
    BannerBackground::Show(Engine::Color::white());
    EXPECT_TRUE(strip->gameObject()->activeSelf());
    EXPECT_EQ(made, 1) << "one strip for the process";

    // A second strip coming to life removes itself.
    Engine::Templates::Instantiate(BannerBackground::TemplateName);
    // The extra strip was made directly from the template, past the counting function; the first
    // one must stay the instance.
    EXPECT_EQ(BannerBackground::Instance(), strip);
}

TEST_F(BannerTest, WithoutATemplateTheBannerStillWorks) {
    // No template is registered and no way to make a strip is set here, so Show has nothing to
    // create and the two calls after it run with a null instance.
    BannerBackground::Show(Engine::Color::white());
    BannerBackground::UpdateHeight(50, 1);
    BannerBackground::Hide();
    EXPECT_EQ(BannerBackground::Instance(), nullptr);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
