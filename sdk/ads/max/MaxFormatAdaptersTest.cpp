#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/core/PlayerLoop.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/max/MaxBannerAdapter.h"
#include "sdk/ads/max/MaxInterstitialAdapter.h"
#include "sdk/ads/max/MaxRewardedVideoAdapter.h"
#include "sdk/ads/max/MaxTestScope.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {
namespace {

using ::testing::ElementsAre;
using Vendor::AppLovinMax::AdInfo;
using Vendor::AppLovinMax::ErrorInfo;
using Vendor::AppLovinMax::MaxSdkCallbacks;
using Vendor::AppLovinMax::MaxSdkStandIn;
using Vendor::AppLovinMax::Reward;

AdInfo Ad(const std::string& unit, const std::string& creative, double revenue = 0.02) {
    AdInfo ad;
    ad.AdUnitIdentifier = unit;
    ad.AdFormat = "INTER";
    ad.NetworkName = "Network";
    ad.CreativeIdentifier = creative;
    ad.Revenue = revenue;
    ad.WaterfallInfo.Name = "waterfall-a";
    ad.WaterfallInfo.TestName = "test-a";
    return ad;
}

// The MAX events are raised straight from the tests (as the plug-in does, on the main
// thread); the stand-in's own scheduled answers never run because the world is only stepped
// where a test says so, and then only after the stand-in was told not to answer loads.
class MaxFormatAdaptersTest : public ::testing::Test {
public:
    MaxFormatAdaptersTest() {
        // A delay of a million seconds lies far beyond any time the tests advance, so a load
        // started by Initialize stays unanswered until a test sets the delay to 0.
        MaxSdkStandIn::script().loadDelaySeconds = 1e6f;
        MaxSdkStandIn::script().reportHidden = false;
    }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }
    int Count(const std::string& line) {
        return static_cast<int>(scope.ads.env.core.engineLog->Count(line));
    }

    // Members are built in declaration order and destroyed in reverse, so the recorder exists only
    // while the scope is alive. Keep this order.
    Testing::MaxTestScope scope;
    Ads::Testing::AdHubRecorder hubs;
};

TEST_F(MaxFormatAdaptersTest, AnInterstitialFollowsItsOwnUnitOnlyAndCompletesItsShowOnce) {
    MaxSdkStandIn::script().loadDelaySeconds = 0;
    // The scripted entry makes the load of unit-b fail while unit-a gets its ad, so both units run
    // side by side with different results.
    MaxSdkStandIn::script().loads["unit-b"].push_back({false});
    auto a = std::make_shared<MaxInterstitialAdapter>("unit-a");
    auto b = std::make_shared<MaxInterstitialAdapter>("unit-b");
    std::vector<std::string> raised;
    a->OnAdLoaded().Add([&](const std::any& record) {
        raised.push_back("loaded:" + std::any_cast<AdInfo>(record).AdUnitIdentifier);
    });
    a->OnAdLoadFailed().Add([&](const std::any&) { raised.push_back("load failed"); });
    a->OnAdDisplayed().Add([&] { raised.push_back("displayed"); });
    a->OnAdHidden().Add([&] {
        raised.push_back("hidden");
        throw std::runtime_error("a listener fails");
    });
    a->Initialize();
    b->Initialize();
    world().Step(2);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded()) << "its own unit had no fill";
    EXPECT_EQ(b->GetLastError()->ErrorCode, 204);
    EXPECT_EQ(a->LoadedAdInfo()->AdUnit, "unit-a");
    EXPECT_EQ(a->LoadedAdInfo()->WaterfallName, "Default Waterfall");

    std::vector<bool> completions;
    a->Show([&](bool shown) { completions.push_back(shown); }, "final_round_ad");
    EXPECT_EQ(MaxSdkStandIn::Calls().back(),
              "ShowInterstitial(unit-a,," + Analytics::AnalyticsUserIdHelper::GetUserId() + ")");
    MaxSdkStandIn::CloseCard();  // its events are raised below
    // Copied by value, because the adapter's record is replaced when the next ad loads, while the
    // events below still need the ad that was shown.
    const AdInfo shownAd = a->AdInfo()->MaxNativeAdInfo.value();
    auto& events = MaxSdkCallbacks::Interstitial();
    events.OnAdDisplayedEvent.Invoke("unit-a", shownAd);
    events.OnAdRevenuePaidEvent.Invoke("unit-a", shownAd);
    // A close of unit-b must not end the show pending on unit-a, which is why the list of
    // completions is still empty after it.
    events.OnAdHiddenEvent.Invoke("unit-b", Ad("unit-b", "c-9"));
    EXPECT_TRUE(completions.empty());
    // The first close completes the show; the second finds none pending and produces the single
    // log line counted below.
    events.OnAdHiddenEvent.Invoke("unit-a", shownAd);
    events.OnAdHiddenEvent.Invoke("unit-a", shownAd);  // late: no show pending
    world().Step(1);

    EXPECT_THAT(completions, ElementsAre(true)) << "the throwing listener did not stop it";
    EXPECT_THAT(raised, ElementsAre("loaded:unit-a", "displayed", "hidden", "loaded:unit-a"))
        << "the next ad loaded at once";
    EXPECT_EQ(Count("OnAdHiddenEvent - unit-a - no show of this ad unit is pending; ignored"), 1);
    std::vector<std::string> shows;
    // Load steps are left out because the first load and the reload after the close add their own;
    // what remains is the order of one show.
    for (const auto& step : hubs.Steps())
        if (step != "fs:LoadRequested" && step != "fs:Loaded") shows.push_back(step);
    EXPECT_THAT(shows, ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "Impression", "fs:Closed"));
    ASSERT_EQ(hubs.impressions.size(), 1u);
    EXPECT_EQ(hubs.impressions[0].Revenue, std::optional<double>(0.012));
}

TEST_F(MaxFormatAdaptersTest, ARevenueBeforeAnyLoadCarriesOnlyTheUnitAndAnExpiredAdIsALoad) {
    auto ad = std::make_shared<MaxInterstitialAdapter>("unit-a");
    ad->Initialize();
    auto& events = MaxSdkCallbacks::Interstitial();
    // No load has been reported, so the adapter holds no record to update. The event's revenue of
    // 0.5 and its test name therefore do not appear in the impression.
    events.OnAdRevenuePaidEvent.Invoke("unit-a", Ad("unit-a", "c-1", 0.5));
    world().Step(1);
    ASSERT_EQ(hubs.impressions.size(), 1u);
    EXPECT_EQ(hubs.impressions[0].AdUnitId, "unit-a");
    EXPECT_EQ(hubs.impressions[0].Revenue, std::nullopt);
    EXPECT_EQ(hubs.impressions[0].WaterfallTestName, "");

    int loadedEvents = 0;
    ad->OnAdLoaded().Add([&](const std::any&) { ++loadedEvents; });
    // The first record is the expired ad and the second its replacement; the adapter must hold the
    // second, as the creative "new" shows.
    events.OnExpiredAdReloadedEvent.Invoke("unit-a", Ad("unit-a", "old"), Ad("unit-a", "new"));
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(ad->LoadedAdInfo()->Creative, "new");
    EXPECT_EQ(loadedEvents, 0) << "the bid-floor tracks hear nothing of it";
}

TEST_F(MaxFormatAdaptersTest, BidFloorLoadsSetTheUnitsParametersFirstWhateverTheLocale) {
    auto rewarded = std::make_shared<MaxRewardedVideoAdapter>("unit-rv");
    rewarded->Initialize();
    try {
        // German number format writes 1.25 with a comma, so the expected "1.25" proves that the
        // floor is formatted independently of the locale. Where the locale is not installed the
        // constructor throws, and the test goes on to check the calls under the default one.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
    }
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Drops the calls made by Initialize, so the list compared below holds just the three loads.
    MaxSdkStandIn::ClearCalls();
    rewarded->LoadWithBidfloor(1.25);
    rewarded->LoadWithBidfloor(std::nullopt);
    rewarded->LoadDefault();
    // Both locales are process-wide and are put back before the expectations, so a failure there
    // cannot leak them into other tests.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    // Each load sets two parameters and then loads. A floor of 1.25 gives retries disabled and
    // "1.25"; no floor gives retries disabled and an empty value; the default load enables the
    // retries again and clears the floor left by an earlier load.
    EXPECT_THAT(
        MaxSdkStandIn::Calls(),
        ElementsAre("SetRewardedAdExtraParameter(unit-rv,disable_auto_retries,true)",
                    "SetRewardedAdExtraParameter(unit-rv,tO3Ry,1.25)", "LoadRewardedAd(unit-rv)",
                    "SetRewardedAdExtraParameter(unit-rv,disable_auto_retries,true)",
                    "SetRewardedAdExtraParameter(unit-rv,tO3Ry,)", "LoadRewardedAd(unit-rv)",
                    "SetRewardedAdExtraParameter(unit-rv,disable_auto_retries,false)",
                    "SetRewardedAdExtraParameter(unit-rv,tO3Ry,)", "LoadRewardedAd(unit-rv)"));
    EXPECT_TRUE(hubs.loaded.empty());
    MaxSdkCallbacks::Rewarded().OnAdLoadedEvent.Invoke("unit-rv", Ad("unit-rv", "c"));
    ASSERT_EQ(hubs.loaded.size(), 1u);
    EXPECT_FALSE(hubs.loaded[0].hasBidFloor) << "the last load went without a floor";
}

TEST_F(MaxFormatAdaptersTest, AShowTheSdkIsNotReadyForIsRefused) {
    auto ad = std::make_shared<MaxInterstitialAdapter>("unit-a");
    ad->Initialize();
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Invoke("unit-a", Ad("unit-a", "c-1"));
    int refused = 0;
    ad->OnAdShowRefused().Add([&] { ++refused; });
    std::vector<bool> completions;
    // The stand-in holds no ad for the unit: the adapter believes one is loaded.
    ad->Show([&](bool shown) { completions.push_back(shown); }, "back_to_menu");
    // The world is not stepped after Show, so the refusal has to reach the caller before Show
    // returns.
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Count("[MaxInterstitialAdapter] ShowAd - Interstitial ad is not ready"), 1);
}

// A rewarded ad the stand-in holds, loaded and shown; the caller's outcomes are kept.
class MaxRewardedTest : public MaxFormatAdaptersTest {
public:
    MaxRewardedTest() {
        ad = std::make_shared<MaxRewardedVideoAdapter>("unit-rv");
        ad->Initialize();
        ad->OnAdHidden().Add([this] { ++hiddenRaised; });
    }
    // The SDK loads an ad and the game shows it.
    void LoadAndShow(const std::string& creative) {
        // The delay is zero for this one load and goes back up before the show, so a reload
        // started when the show ends is not answered unless the test asks for it.
        MaxSdkStandIn::script().loadDelaySeconds = 0;
        ad->Load();
        world().Step(2);
        MaxSdkStandIn::script().loadDelaySeconds = 1e6f;
        // A failed ASSERT leaves just this helper, not the test that called it, so the test's own
        // expectations still run afterwards.
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show([this](bool rewarded) { outcomes.push_back(rewarded); }, "end_game_bonus_RV");
        ASSERT_TRUE(ad->HasAcceptedShow());
        // The card's own events are the test's to raise; the ad keeps the focus, as the
        // SDK's activity does on a device.
        MaxSdkStandIn::CloseCard();
        Engine::Player::SetFocus(false);
        world().Step(1);
        // Reward and Hidden put this creative into their events; a test changes it to send an
        // event that belongs to another ad.
        current = creative;
    }
    void Reward() {
        MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Invoke(
            "unit-rv", Vendor::AppLovinMax::Reward{"coins", 1}, Ad("unit-rv", current));
    }
    void Hidden() {
        MaxSdkCallbacks::Rewarded().OnAdHiddenEvent.Invoke("unit-rv", Ad("unit-rv", current));
    }

    std::shared_ptr<MaxRewardedVideoAdapter> ad;
    std::vector<bool> outcomes;
    int hiddenRaised = 0;
    std::string current;
};

// Runs four endings through the same adapter object, one after the other, so state left over from
// one show would disturb the next.
TEST_F(MaxRewardedTest, EachOrderOfRewardAndCloseEndsTheShowOnce) {
    struct Case {
        const char* name;
        std::function<void(MaxRewardedTest&)> events;
        bool rewarded;
    };
    const std::vector<Case> cases = {
        {"reward, then close",
         [](auto& t) {
             t.Reward();
             t.Hidden();
         },
         true},
        {"close without reward", [](auto& t) { t.Hidden(); }, false},
        {"reward and no close: the fallback",
         [](auto& t) {
             t.Reward();
             // One second beyond the grace period lets the fallback armed by the reward end the
             // show without any close event.
             t.world().Advance(RewardTerminalFallback::TERMINAL_GRACE_IN_SECONDS + 1);
         },
         true},
        {"display failed",
         [](auto& t) {
             MaxSdkCallbacks::Rewarded().OnAdDisplayFailedEvent.Invoke(
                 "unit-rv", ErrorInfo{-1, "failed", 0, ""}, Ad("unit-rv", t.current));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        hiddenRaised = 0;
        LoadAndShow("c");
        c.events(*this);
        world().Step(1);
        // The list must hold exactly one entry, so both a missing and a doubled completion fail.
        // The checks after it make sure that the fallback, the accepted show and the reward entry
        // are all cleared for the next case.
        EXPECT_THAT(outcomes, ElementsAre(c.rewarded));
        EXPECT_FALSE(ad->Fallback().IsArmed());
        EXPECT_FALSE(ad->HasAcceptedShow());
        EXPECT_EQ(ad->RewardsReceived().count("unit-rv"), 0u);
    }
}

// A close that comes after the fallback ended the show, once the next ad has loaded, must
// neither end anything nor take the new ad's reward flag.
TEST_F(MaxRewardedTest, ALateCloseAfterAReloadLeavesTheNextShowItsReward) {
    // The first show gets a reward but no close, so the fallback ends it and raises the hidden
    // event once.
    LoadAndShow("first");
    Reward();
    world().Advance(RewardTerminalFallback::TERMINAL_GRACE_IN_SECONDS + 1);
    ASSERT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(hiddenRaised, 1);

    MaxSdkStandIn::script().loadDelaySeconds = 0;
    ad->Load();
    world().Step(2);
    // Reward entries are kept per ad unit, and the new load has made one for the same unit. The
    // late close names that unit too, so it could remove the entry if the adapter did not check
    // for a pending show.
    ASSERT_EQ(ad->RewardsReceived().count("unit-rv"), 1u);
    current = "first";
    Hidden();  // the first ad's close, late
    EXPECT_EQ(ad->RewardsReceived().count("unit-rv"), 1u) << "the new load's entry stays";
    EXPECT_EQ(hiddenRaised, 1) << "nothing raised for it";

    // The ad is already loaded, so the steps of LoadAndShow after its load are repeated here by
    // hand; calling the helper would load once more.
    ad->Show([this](bool rewarded) { outcomes.push_back(rewarded); }, "end_game_bonus_RV");
    MaxSdkStandIn::CloseCard();
    Engine::Player::SetFocus(false);
    world().Step(1);
    current = "second";
    Reward();
    Hidden();
    // The first result came from the fallback and the second from the new show's own reward and
    // close; the late close added none.
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

// The watchdog ends a show whose SDK went silent after the reward; the fallback armed by
// that reward must not end the next show.
TEST_F(MaxRewardedTest, AFallbackArmedBeforeAWatchdogResolutionDoesNotEndTheNextShow) {
    LoadAndShow("first");
    Reward();
    ASSERT_TRUE(ad->Fallback().IsArmed());
    // LoadAndShow left the player without focus. Giving it back lets the watchdog's focused grace
    // period run out and end the show.
    Engine::Player::SetFocus(true);  // the ad is gone, its close never came
    world().Advance(AdShowWatchdog::FOCUSED_GRACE_IN_SECONDS + 1);
    ASSERT_EQ(outcomes.size(), 1u) << "the watchdog resolved it";
    EXPECT_FALSE(ad->Fallback().IsArmed());

    world().Advance(1);
    LoadAndShow("second");
    // By now the first reward's grace period has fully passed, while the second show has had no
    // event of its own. A second outcome here could come only from something left over.
    world().Advance(RewardTerminalFallback::TERMINAL_GRACE_IN_SECONDS);
    EXPECT_EQ(outcomes.size(), 1u) << "the old fallback stayed silent";
    // The new show's own events decide it.
    Reward();
    Hidden();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1]);
}

TEST_F(MaxFormatAdaptersTest, ABannerRevenueReportsTheShowThenTheImpressionEvenWhenTheFirstFails) {
    auto banner = std::make_shared<MaxBannerAdapter>("unit-banner");
    banner->Initialize();
    EXPECT_THAT(MaxSdkStandIn::Calls(),
                ElementsAre("SetBannerCustomData(unit-banner," +
                                Analytics::AnalyticsUserIdHelper::GetUserId() + ")",
                            "CreateBanner(unit-banner,2)"));
    MaxSdkCallbacks::Banner().OnAdLoadedEvent.Invoke("unit-banner", Ad("unit-banner", "b-1"));
    // The listener throws inside the show step, which exercises the catch in OnRevenuePaid: the
    // error is logged once and the impression still follows.
    Analytics::BannerEvents::Instance()->OnShowSuccess.Add(
        [](const Analytics::AdEventAnalyticsInfo&) { throw std::runtime_error("listener"); });
    std::vector<float> heights;
    banner->Show([&](float h) { heights.push_back(h); });
    MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Invoke("unit-banner", Ad("unit-banner", "b-1"));
    world().Step(1);
    EXPECT_EQ(hubs.Count("banner:ShowSuccess"), 1u);
    ASSERT_EQ(hubs.impressions.size(), 1u);
    EXPECT_EQ(Count("[MaxBannerAdapter] Error handling the banner show success"), 1);
    EXPECT_FLOAT_EQ(banner->GetNativeBannerHeightInDp(), 50);
    EXPECT_FLOAT_EQ(banner->GetMediationScreenDensity(), 2.625f);
}

// The impression id is the best ad's whichever unit is named: the unit is not looked at.
TEST_F(MaxFormatAdaptersTest, TheImpressionIdIsTheBestAdsWhicheverUnitIsNamed) {
    auto primary = std::make_shared<MaxInterstitialAdapter>("unit-a");
    auto second = std::make_shared<MaxInterstitialAdapter>("unit-b");
    InterstitialController controller(primary, second);
    controller.Initialize();
    // The revenue decides which ad is best: 0.05 on unit-b beats 0.01 on unit-a, so the second
    // adapter's id is expected for each name in the loop.
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Invoke("unit-a", Ad("unit-a", "a", 0.01));
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Invoke("unit-b", Ad("unit-b", "b", 0.05));
    // If both ids were equal, the loop below would pass no matter which ad was chosen.
    ASSERT_NE(primary->LoadedAdId(), second->LoadedAdId());
    for (const char* unit : {"unit-a", "unit-b", "unit-x", ""})
        EXPECT_EQ(controller.GetImpressionId(unit), second->LoadedAdId()) << unit;
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
