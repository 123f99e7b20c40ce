/*
 * Runs the shared load and show flow on scripted interstitials and rewarded videos, with the test
 * playing the SDK. A typical test initializes an ad, gives it a loaded ad with LoadWith, calls
 * Show and then reports events such as OnDismissed or OnFailedToShow by hand. Results are read
 * from the caller's callback, the ShowStopped event, the statistics and the records gathered in
 * hubs. Timeouts and delivery between threads are driven by advancing scope.env.world, so no test
 * waits in real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/PlayerLoop.h"
#include "sdk/ads/lifecycle/AdShowWatchdog.h"
#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/ScriptedFullscreenAd.h"
#include "sdk/analytics/ads/FakeImpressionAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::ScriptedInterstitial;
using Testing::ScriptedRewardedVideo;

// The network text is derived from the message, so Error("no fill") also carries "network no
// fill". As the two strings and the two codes differ, a record that mixes them up fails its check.
ZantryErrorAdInfo Error(const std::string& message) {
    return ZantryErrorAdInfo{7, message, 70, "network " + message};
}

class FullscreenAdTest : public ::testing::Test {
protected:
    // Declared before hubs, so it is set up first and torn down last. GoogleTest builds a new
    // fixture for each test, and tests that compare absolute counts, such as Shown being 1, need
    // the statistics to start from zero.
    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;

    // Dereferences the statistics without a null check, so it may be used only for formats the
    // manager knows while the scope is alive.
    int32_t Shown(AdFormat format) {
        return AdsStatisticsManager::Instance().Get(format)->GetShownCount();
    }
    int32_t Watched(AdFormat format) {
        return AdsStatisticsManager::Instance().Get(format)->GetWatchedCount();
    }
};

// What happens after an accepted show, in the orders the SDK may report it; the caller
// hears exactly the first outcome.
TEST_F(FullscreenAdTest, AnInterstitialShowCompletesOnceWhateverTheOrderOfEvents) {
    // The events in after run once Show has been accepted. The two record counts are kept apart
    // from expected because a show can complete true without a closed record.
    struct Case {
        const char* name;
        std::function<void(ScriptedInterstitial&)> after;
        bool expected;
        size_t closedRecords;
        size_t failedRecords;
    };
    const std::vector<Case> cases = {
        {"closed", [](auto& ad) { ad.OnDismissed(ad.LoadedAdInfo().value()); }, true, 1, 0},
        {"closed twice",
         [](auto& ad) {
             // Copied before the first event, so both reports carry the same info whatever the end
             // of the show does to LoadedAdInfo.
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             ad.OnDismissed(info);
             ad.OnDismissed(info);
         },
         true, 1, 0},
        {"failed, then closed",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             // The failure resolves the show as false and sends the single failed record. The
             // close that follows may add neither a closed record nor a second completion.
             ad.OnFailedToShow(info, Error("first"));
             ad.OnDismissed(info);
         },
         false, 0, 1},
        {"closed, then failed",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             ad.OnDismissed(info);
             // A late failure still replaces the last error, but OnFailedToShow then stops at its
             // resolved check, hence 0 failed records.
             ad.OnFailedToShow(info, Error("late"));
         },
         true, 1, 0},
        {"lost without taking the screen, then closed",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             // With false the watchdog path reports an undisplayed show, which is where the one
             // failed record comes from although the SDK reported no failure.
             ad.OnShowTerminalLost(false);
             ad.OnDismissed(info);
         },
         false, 0, 1},
        {"lost after taking the screen, then failed",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             // The ad took the screen, so the caller hears true, yet no close or accepted failure
             // was reported: both record counts stay 0.
             ad.OnShowTerminalLost(true);
             ad.OnFailedToShow(info, Error("late"));
         },
         true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so records of the previous one must go before sizes
        // are compared.
        hubs.Clear();
        auto ad = std::make_shared<ScriptedInterstitial>(AdLoaderType::Simple);
        ad->Initialize();
        ad->LoadWith(0.01);
        std::vector<bool> completions;
        int stopped = 0;
        ad->ShowStopped().Add([&](bool) { ++stopped; });
        // The watched count keeps growing from case to case, so only the difference is checked.
        const int32_t watchedBefore = Watched(AdFormat::Interstitial);
        ad->Show([&](bool shown) { completions.push_back(shown); }, "final_round_ad");
        ASSERT_TRUE(ad->IsShowing());
        c.after(*ad);
        // Comparing the whole vector checks value and number together: {true} matches neither an
        // empty list nor {true, true}.
        EXPECT_EQ(completions, std::vector<bool>{c.expected});
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(hubs.closed.size(), c.closedRecords);
        EXPECT_EQ(hubs.failed.size(), c.failedRecords);
        // Watched follows the closed records, not the completion value. "closed" adds 1, while
        // "lost after taking the screen" completes true and adds 0.
        EXPECT_EQ(Watched(AdFormat::Interstitial), watchedBefore + int32_t(c.closedRecords));
        EXPECT_FALSE(ad->IsShowing());
        EXPECT_FALSE(ad->ShowWatchdog().IsArmed());
        // The show's end reloaded at once (Simple policy).
        EXPECT_EQ(ad->GetState(), AdLoadingState::Loading);
    }
}

TEST_F(FullscreenAdTest, ARewardedShowCompletesOnceWithTheRewardFlag) {
    struct Case {
        const char* name;
        std::function<void(ScriptedRewardedVideo&)> after;
        bool expected;
        int32_t watchedAdded;
    };
    const std::vector<Case> cases = {
        {"closed with reward", [](auto& ad) { ad.OnDismissed(ad.LoadedAdInfo().value(), true); },
         true, 1},
        {"closed without reward",
         [](auto& ad) { ad.OnDismissed(ad.LoadedAdInfo().value(), false); }, false, 0},
        {"lost after taking the screen, then closed without reward",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             // The watchdog's true stands; the later close without reward cannot turn it into
             // false. Nothing is added to the watched count, because that close comes after the
             // show was resolved.
             ad.OnShowTerminalLost(true);
             ad.OnDismissed(info, false);
         },
         true, 0},
        {"failed, then closed with reward",
         [](auto& ad) {
             const ZantryAdInfo info = ad.LoadedAdInfo().value();
             ad.OnFailedToShow(info, Error("x"));
             // The reward flag arrives too late: the failure has already answered false, so
             // neither the caller nor the watched count sees the reward.
             ad.OnDismissed(info, true);
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hubs.Clear();
        auto ad = std::make_shared<ScriptedRewardedVideo>();
        ad->Initialize();
        ad->LoadWith(0.02);
        std::vector<bool> completions;
        const int32_t watchedBefore = Watched(AdFormat::RewardedVideo);
        ad->Show([&](bool rewarded) { completions.push_back(rewarded); }, "end_game_bonus_RV");
        c.after(*ad);
        EXPECT_EQ(completions, std::vector<bool>{c.expected});
        EXPECT_EQ(Watched(AdFormat::RewardedVideo), watchedBefore + c.watchedAdded);
        // A show ended by a failure or by the watchdog may leave no closed record, and back() on
        // an empty vector is undefined behaviour.
        if (!hubs.closed.empty()) {
            // A close without reward must carry an explicit false; an empty optional would not
            // compare equal.
            EXPECT_EQ(hubs.closed.back().AdReward, std::optional<bool>(c.expected));
            EXPECT_EQ(hubs.closed.back().AdWatchedCount, Watched(AdFormat::RewardedVideo));
        }
    }
}

// Shows that end before the SDK takes them: each completes false at once.
TEST_F(FullscreenAdTest, ShowsThatNeverReachTheScreenCompleteFalseAtOnce) {
    // Shared by the four ads below, so the final check of four false values shows that each show
    // completed exactly once.
    std::vector<bool> completions;
    auto record = [&](bool shown) { completions.push_back(shown); };

    // Neither initialized nor loaded. The attempt is still recorded, with AdLoaded false and a
    // shown count of 0.
    auto notLoaded = std::make_shared<ScriptedInterstitial>();
    notLoaded->Show(record, "back_to_menu");
    ASSERT_EQ(hubs.attempts.size(), 1u);
    EXPECT_FALSE(hubs.attempts[0].AdLoaded);
    EXPECT_EQ(hubs.attempts[0].AdCount, 0);

    auto refused = std::make_shared<ScriptedInterstitial>(AdLoaderType::Simple);
    refused->Initialize();
    refused->LoadWith(0.01);
    refused->acceptShow = false;
    // Drops the CreateAd and LoadAd entries made during setup, leaving only what Show itself
    // causes.
    refused->hooks.clear();
    refused->Show(record, "back_to_menu");
    EXPECT_THAT(refused->hooks, ElementsAre("ShowAd", "LoadAd")) << "a fresh load starts";
    EXPECT_EQ(refused->GetState(), AdLoadingState::Loading);
    EXPECT_FALSE(refused->IsShowing());
    // A refusal is neither a success nor a failure for the hubs: just the caller's false and the
    // reload show it.
    EXPECT_EQ(hubs.Count("fs:ShowSuccess"), 0u);
    EXPECT_EQ(hubs.Count("fs:ShowFailed"), 0u);
    // The attempt with a loaded ad counted although the SDK refused it.
    EXPECT_EQ(Shown(AdFormat::Interstitial), 1);

    auto throwing = std::make_shared<ScriptedInterstitial>();
    throwing->Initialize();
    throwing->LoadWith(0.01);
    // An exception from ShowAd must stay inside Show and count as a refusal, or the test would end
    // here and the caller would get no answer.
    throwing->throwInShowAd = true;
    throwing->Show(record, "back_to_menu");
    EXPECT_FALSE(throwing->IsShowing());

    auto rewarded = std::make_shared<ScriptedRewardedVideo>();
    rewarded->Initialize();
    rewarded->LoadWith(0.01);
    rewarded->acceptShow = false;
    rewarded->Show(record, "rv");
    // A refused rewarded show is not counted.
    EXPECT_EQ(Shown(AdFormat::RewardedVideo), 0);

    EXPECT_THAT(completions, ElementsAre(false, false, false, false));
}

TEST_F(FullscreenAdTest, ASecondShowWhileOnScreenIsTurnedAwayWithoutTouchingTheFirst) {
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->Initialize();
    ad->LoadWith(0.01);
    std::vector<std::string> completions;
    int stopped = 0;
    ad->ShowStopped().Add([&](bool) { ++stopped; });
    // The callbacks are separate lambdas, so they cannot be recognised as the same caller and the
    // second hears false immediately. The "first:" and "second:" prefixes let one list check who
    // was answered, with what and in which order.
    ad->Show([&](bool s) { completions.push_back(std::string("first:") + (s ? "1" : "0")); }, "a");
    ad->Show([&](bool s) { completions.push_back(std::string("second:") + (s ? "1" : "0")); }, "b");
    EXPECT_THAT(completions, ElementsAre("second:0"));
    EXPECT_EQ(stopped, 0) << "a turned-away request raises no ShowStopped";
    // The first show was left pending by the rejection, so its own close still completes it with
    // true.
    ad->OnDismissed(ad->LoadedAdInfo().value());
    EXPECT_THAT(completions, ElementsAre("second:0", "first:1"));
    EXPECT_EQ(stopped, 1);
}

TEST_F(FullscreenAdTest, ANullCallbackStillResolvesTheShowOnce) {
    auto ad = std::make_shared<ScriptedRewardedVideo>();
    ad->Initialize();
    ad->LoadWith(0.01);
    std::vector<bool> stops;
    ad->ShowStopped().Add([&](bool r) { stops.push_back(r); });
    // nullptr becomes an empty std::function. TriggerCallback skips the call but still raises
    // ShowStopped, so listeners hear the result.
    ad->Show(nullptr, "rv");
    ad->OnDismissed(ad->LoadedAdInfo().value(), true);
    // Reports a second close with empty info; stops must still hold a single value.
    ad->OnDismissed(ZantryAdInfo{}, true);
    EXPECT_THAT(stops, ElementsAre(true));
}

TEST_F(FullscreenAdTest, AThrowingCallbackOrListenerNeitherEscapesNorRepeats) {
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->Initialize();
    ad->LoadWith(0.01);
    int calls = 0;
    bool laterListenerRan = false;
    // Added ahead of the well-behaved listener on purpose: in the reverse order, laterListenerRan
    // would be true even if one exception cut off the rest.
    ad->ShowStopped().Add([](bool) { throw std::runtime_error("listener"); });
    ad->ShowStopped().Add([&](bool) { laterListenerRan = true; });
    ad->Show(
        [&](bool) {
            ++calls;
            throw std::runtime_error("game callback");
        },
        "a");
    EXPECT_NO_THROW(ad->OnDismissed(ad->LoadedAdInfo().value()));
    EXPECT_NO_THROW(ad->OnDismissed(ZantryAdInfo{}));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(laterListenerRan);
    // At least one entry rather than exactly one, because LogCallbackError passes the same text to
    // both ErrorTag and ExceptionTag.
    EXPECT_GE(scope.env.core.engineLog->Count(
                  "[AdsManager.Interstitial] Error trying to trigger interstitial callback : game "
                  "callback"),
              1u);
}

// The watchdog, run by real frames: an accepted show the SDK never ends is resolved after
// ten focused seconds as not displayed.
TEST_F(FullscreenAdTest, ALostShowIsResolvedByTheWatchdogAsNotDisplayed) {
    auto ad = std::make_shared<ScriptedInterstitial>(AdLoaderType::Simple);
    ad->Initialize();
    ad->LoadWith(0.01);
    std::vector<bool> completions;
    ad->Show([&](bool s) { completions.push_back(s); }, "a");
    ASSERT_TRUE(ad->ShowWatchdog().IsArmed());
    // 9.5 seconds is still short of the ten-second limit, so nobody may have been answered yet;
    // one more second makes 10.5 and passes it.
    scope.env.world.Advance(9.5f);
    EXPECT_TRUE(completions.empty());
    scope.env.world.Advance(1.0f);
    EXPECT_THAT(completions, ElementsAre(false));
    ASSERT_EQ(hubs.failed.size(), 1u);
    EXPECT_EQ(hubs.failed[0].ErrorCode, AdShowWatchdog::LostShowErrorCode);
    EXPECT_EQ(hubs.failed[0].ErrorMessage, AdShowWatchdog::LostShowErrorMessage);
    // Pins the number itself, while the checks above would follow the constant if it changed.
    EXPECT_EQ(ad->GetLastError()->ErrorCode, -1);
    // A close that arrives after the resolution changes nothing.
    ad->OnDismissed(ZantryAdInfo{});
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_TRUE(hubs.closed.empty());
}

// A mediation that tells when its ad is on screen needs no watchdog, also when it tells
// while its show call is still running.
TEST_F(FullscreenAdTest, AShowConfirmedAsDisplayedIsNotJudgedByTheWatchdog) {
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->Initialize();
    ad->LoadWith(0.01);
    // The ad is confirmed from a ShowStarted listener, while Show is still running. This covers
    // the order in which the confirmation comes before the watchdog would be armed and must be
    // remembered.
    ad->ShowStarted().Add([&] { ad->Displayed(); });
    bool done = false;
    ad->Show([&](bool) { done = true; }, "a");
    EXPECT_FALSE(ad->ShowWatchdog().IsArmed());
    // Three times the watchdog's limit, so a watchdog armed by mistake would have resolved the
    // show by now.
    scope.env.world.Advance(30.0f);
    EXPECT_FALSE(done);
    ad->OnDismissed(ad->LoadedAdInfo().value());
    EXPECT_TRUE(done);
}

TEST_F(FullscreenAdTest, EachRecordCarriesTheIdOfTheAdItIsAbout) {
    // The default loader here is the manual one. Nothing reloads after the close, so no further
    // steps appear in the list below and the loaded id stays empty.
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->Initialize();
    ad->LoadWith(0.01);
    const std::string loadedId = ad->LoadedAdId();
    // Checked first because blank ids would also equal each other in the loop below.
    ASSERT_EQ(loadedId.size(), 36u);
    ad->Show(nullptr, "final_round_ad");
    const ZantryAdInfo info = ad->LoadedAdInfo().value();
    ad->OnClicked(info);
    ad->OnImpression(std::make_shared<Analytics::ImpressionAnalyticsInfo>());
    ad->OnDismissed(info);
    // An impression reported after the show ended still names that show.
    ad->OnImpression(std::make_shared<Analytics::ImpressionAnalyticsInfo>());

    EXPECT_THAT(hubs.Steps(),
                ElementsAre("fs:LoadRequested", "fs:Loaded", "fs:ShowAttempt", "fs:ShowSuccess",
                            "fs:Clicked", "Impression", "fs:Closed", "Impression"));
    // The ids come from different fields: Loaded sends _loadedAdId, Clicked sends _displayedAdId,
    // and the last impression falls back to _lastSavedId. They must all name the same ad.
    for (const auto& [step, id] : hubs.steps) EXPECT_EQ(id, loadedId) << step;
    EXPECT_TRUE(ad->LoadedAdId().empty()) << "cleared when the show ended";
    ASSERT_EQ(hubs.impressions.size(), 2u);
    EXPECT_EQ(hubs.impressions[0].AdUnitFormat, Analytics::ImpressionAdUnitFormat::Interstitial);
    EXPECT_EQ(hubs.impressions[0].AdTag, "final_round_ad");
    EXPECT_EQ(hubs.impressions[0].AdCount, 1);
    EXPECT_EQ(hubs.loaded[0].InterstitialCpm, 0.01);
    EXPECT_EQ(hubs.closed[0].AdTag, "final_round_ad");
    EXPECT_EQ(hubs.closed[0].AdWatchedCount, 1);
}

TEST_F(FullscreenAdTest, AnInterstitialInPlaceOfARewardedVideoSaysSoInEveryRecordOfThatShow) {
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->Initialize();
    ad->LoadWith(0.01);
    bool replacingWhileStopping = false;
    // Read inside the listener because the flag is cleared only after ShowStopped and the callback
    // have run.
    ad->ShowStopped().Add([&](bool) { replacingWhileStopping = ad->IsReplacingRewarded(); });
    // Has to be set before Show, since the attempt record is raised during that call and must
    // carry the reason too.
    ad->SetReplaceReason("rv_not_loaded");
    ad->Show(nullptr, "rv_placement");
    ad->OnClicked(ad->LoadedAdInfo().value());
    ad->OnDismissed(ad->LoadedAdInfo().value());
    EXPECT_TRUE(replacingWhileStopping);
    EXPECT_FALSE(ad->IsReplacingRewarded()) << "cleared with the completion";
    // Pointers to the common base let one loop check four record types. They point into the
    // recorder's lists, so no record may be added while they are in use.
    for (const Analytics::AdAnalyticsInfo* record : std::vector<const Analytics::AdAnalyticsInfo*>{
             &hubs.attempts[0], &hubs.shown[0], &hubs.clicked[0], &hubs.closed[0]}) {
        EXPECT_EQ(record->IsFsShownInsteadOfRv, std::optional<bool>(true));
        EXPECT_EQ(record->ReasonFsShownInsteadOfRv, "rv_not_loaded");
    }
    // The next show is an ordinary one.
    ad->LoadWith(0.01);
    ad->Show(nullptr, "back_to_menu");
    // An ordinary show says false explicitly instead of leaving the field empty.
    EXPECT_EQ(hubs.attempts.back().IsFsShownInsteadOfRv, std::optional<bool>(false));
}

TEST_F(FullscreenAdTest, AFailedShowSetsTheLastErrorAndReloads) {
    auto ad = std::make_shared<ScriptedRewardedVideo>(AdLoaderType::Simple);
    ad->Initialize();
    ad->LoadWith(0.01);
    // Starts as true, so the later check proves that the callback ran and delivered false.
    bool rewarded = true;
    ad->Show([&](bool r) { rewarded = r; }, "rv");
    ad->hooks.clear();
    ad->OnFailedToShow(ad->LoadedAdInfo().value(), Error("no fill"));
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(ad->GetLastError(), Error("no fill"));
    // Exactly one load follows the failure, requested by OnFailedToShow after the caller has been
    // answered.
    EXPECT_THAT(ad->hooks, ElementsAre("LoadAd"));
    ASSERT_EQ(hubs.failed.size(), 1u);
    EXPECT_EQ(hubs.failed[0].ErrorCode, 7);
    EXPECT_EQ(hubs.failed[0].AdNetworkErrorString, "network no fill");
    // A later failure of the same show only updates the error.
    ad->OnFailedToShow(ZantryAdInfo{}, Error("again"));
    EXPECT_EQ(ad->GetLastError(), Error("again"));
    EXPECT_EQ(hubs.failed.size(), 1u);
}

TEST_F(FullscreenAdTest, LoadsFollowTheLoadPolicy) {
    // A failed load is retried at once by the Simple policy.
    auto simple = std::make_shared<ScriptedInterstitial>(AdLoaderType::Simple);
    simple->Initialize();
    EXPECT_THAT(simple->hooks, ElementsAre("CreateAd", "LoadAd"));
    // OnLoadFailed ends with ContinueLoad, which under this policy reaches LoadAd before
    // returning; hence a third hook with no frame advanced.
    simple->OnLoadFailed(Error("timeout"));
    EXPECT_THAT(simple->hooks, ElementsAre("CreateAd", "LoadAd", "LoadAd"));
    EXPECT_EQ(simple->GetLastError(), Error("timeout"));

    // Manual: Initialize loads nothing.
    auto manual = std::make_shared<ScriptedInterstitial>();
    manual->Initialize();
    EXPECT_THAT(manual->hooks, ElementsAre("CreateAd"));

    // A load asked for before the SDK side is ready is dropped with a warning.
    auto early = std::make_shared<ScriptedInterstitial>();
    early->canLoad = false;
    early->Load();
    EXPECT_TRUE(early->hooks.empty());
    // Shows that the request stopped before OnLoading, which would have moved the state on.
    EXPECT_EQ(early->GetState(), AdLoadingState::NotInitialized);
    EXPECT_EQ(scope.env.core.engineLog->Count(
                  "[AdsManager.Interstitial] Load requested before the adapter is initialized; "
                  "deferring until Initialize() starts the load."),
              1u);
}

// An SDK that reports the paid impression on its own thread: the record is completed from
// the show state on the main thread, at the next frame.
TEST_F(FullscreenAdTest, AnImpressionFromAnotherThreadIsFilledOnTheMainThread) {
    auto ad = std::make_shared<ScriptedRewardedVideo>();
    ad->Initialize();
    ad->LoadWith(0.01);
    ad->Show(nullptr, "rv");
    // Read before the second thread exists, so this access cannot race with it.
    const std::string displayed = ad->DisplayedAdId();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id heardOn;
    Analytics::AdsCommonEvents::Instance()->OnImpression.Add(
        [&](const Analytics::ImpressionAnalyticsInfo&) { heardOn = std::this_thread::get_id(); });
    std::thread sdk(
        [&] { ad->OnImpression(std::make_shared<Analytics::FakeImpressionAnalyticsInfo>()); });
    // Joining first means the SDK's call has fully returned. The empty list then proves that the
    // record is waiting for a frame, not that the thread was slow.
    sdk.join();
    EXPECT_TRUE(hubs.impressions.empty());
    // A single frame must be enough to deliver the impression.
    scope.env.world.Step(1);
    ASSERT_EQ(hubs.impressions.size(), 1u);
    EXPECT_EQ(heardOn, mainThread);
    EXPECT_EQ(hubs.impressions[0].ImpressionId, displayed);
    EXPECT_EQ(hubs.impressions[0].AdUnitFormat, Analytics::ImpressionAdUnitFormat::RewardedVideo);
}

TEST_F(FullscreenAdTest, TheRewardedButtonReportTellsWhetherAnAdIsLoaded) {
    auto ad = std::make_shared<ScriptedRewardedVideo>();
    // Reported before Initialize on purpose: the button can be on screen with no ad, and that must
    // still give a record.
    ad->OnButtonShown("shop_RV");
    ad->Initialize();
    ad->LoadWith(0.25, "net-a");
    ad->OnButtonShown("shop_RV");
    ASSERT_EQ(hubs.buttons.size(), 2u);
    EXPECT_FALSE(hubs.buttons[0].AdLoaded);
    EXPECT_EQ(hubs.buttons[0].AdNetworkName, "");
    // Without an ad the price is absent, not 0, so it cannot be mistaken for a loaded ad that pays
    // nothing.
    EXPECT_FALSE(hubs.buttons[0].RewardedVideoCpm.has_value());
    EXPECT_TRUE(hubs.buttons[1].AdLoaded);
    EXPECT_EQ(hubs.buttons[1].AdTag, "shop_RV");
    EXPECT_EQ(hubs.buttons[1].AdNetworkName, "net-a");
    EXPECT_EQ(hubs.buttons[1].RewardedVideoCpm, 0.25);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
