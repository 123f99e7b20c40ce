/*
 * Checks which of two full-screen ads the controllers show, which revenue they report and how they
 * turn requests down. The tests build scripted ads whose loading and dismissal they drive by hand,
 * and pass them to a controller. The outcome is then read from completions, ad state, recorded
 * display conditions, logged warnings and the hub recorder. Expected lists are compared whole and
 * in order, so an extra or misplaced entry fails a test too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/conditions/IAdDisplayConditions.h"
#include "sdk/ads/controllers/CpmUtilities.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/controllers/RewardedVideoController.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/ScriptedFullscreenAd.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using Testing::ScriptedInterstitial;
using Testing::ScriptedRewardedVideo;

// Display conditions the test sets, recording what the controllers report.
class RecordingConditions final : public IAdDisplayConditions {
public:
    bool AreInterstitialConditionsMet() override { return met; }
    // Both kinds of report go into one list with the flag as 1 or 0, so a test can check their
    // order across kinds.
    void InterstitialDisplayed(bool shown) override {
        calls.push_back(std::string("Interstitial:") + (shown ? "1" : "0"));
    }
    void RewardedVideoDisplayed(bool completed) override {
        calls.push_back(std::string("Rewarded:") + (completed ? "1" : "0"));
    }
    std::string GetInterstitialConditionStatusString() override { return {}; }
    std::string GetInterstitialConditionTimeString() override { return {}; }
    std::string GetInterstitialConditionString() override { return {}; }

    // Starts as met, so conditions turn a request down only in a test that sets this to false.
    bool met = true;
    std::vector<std::string> calls;
};

class ControllersTest : public ::testing::Test {
protected:
    // Declared before the recorder, so it is built first and destroyed last.
    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;

    // The outer optional says whether the ad loads at all, the inner one whether its revenue is
    // known. An empty outer value leaves the ad initialised but not loaded.
    static std::shared_ptr<ScriptedInterstitial> Fs(std::optional<std::optional<double>> load) {
        auto ad = std::make_shared<ScriptedInterstitial>();
        ad->Initialize();
        if (load) ad->LoadWith(*load);
        return ad;
    }
    // Picks warnings by type alone, in logged order, so comparing the whole list also shows that
    // no other warning was logged.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& line : scope.env.core.engineLog->Lines())
            if (line.type == Engine::LogType::Warning) out.push_back(line.text);
        return out;
    }
};

constexpr std::nullopt_t kNotLoaded = std::nullopt;
// Typed as optional<double> on purpose: it fills the outer optional with an empty inner one,
// meaning loaded without revenue. A bare nullopt would empty the outer one and mean not loaded.
const std::optional<double> kNoRevenue = std::nullopt;

// Which of the two loaded-or-not ads a show uses.
TEST_F(ControllersTest, TheBestAdIsTheOnlyLoadedOneOrTheSecondWhenItPaysAtLeastAsMuch) {
    struct Case {
        const char* name;
        std::optional<std::optional<double>> primary;
        std::optional<std::optional<double>> second;
        const char* expected;  // "primary" or "second"
    };
    // In the NaN row, NaN >= 0.002 is false, so the choice falls through to the primary. The last
    // row expects the primary because that is the ad which receives the request when nothing is
    // loaded.
    const std::vector<Case> cases = {
        {"equal revenues: the second", 0.002, 0.002, "second"},
        {"the second pays more", 0.001, 0.003, "second"},
        {"the primary pays more", 0.003, 0.001, "primary"},
        {"the second has no revenue", 0.002, kNoRevenue, "primary"},
        {"the primary has no revenue", kNoRevenue, 0.002, "primary"},
        {"NaN", 0.002, std::nan(""), "primary"},
        {"only the second loaded", kNotLoaded, 0.001, "second"},
        {"only the primary loaded", 0.001, kNotLoaded, "primary"},
        {"nothing loaded", kNotLoaded, kNotLoaded, "primary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives across all cases; without this, attempts from earlier rows would
        // break the count of one in the last row.
        hubs.Clear();
        auto primary = Fs(c.primary);
        auto second = Fs(c.second);
        InterstitialController controller(primary, second);
        const bool secondExpected = std::string(c.expected) == "second";
        const std::string expectedId =
            secondExpected ? second->LoadedAdId() : primary->LoadedAdId();
        // With nothing loaded there is no loaded id to expect, so that row skips the check.
        if (c.primary || c.second) {
            EXPECT_EQ(controller.GetImpressionId("any"), expectedId);
        }
        // With neither ad loaded the expected state is NotInitialized, even though Fs has called
        // Initialize on both.
        EXPECT_EQ(controller.GetState(), (c.primary || c.second) ? AdLoadingState::Loaded
                                                                 : AdLoadingState::NotInitialized);
        std::vector<bool> completions;
        controller.ShowInterstitial([&](bool s) { completions.push_back(s); }, false, "p", "");
        // The primary is also the expected choice when nothing is loaded, hence the added check
        // that it had an ad to open.
        EXPECT_EQ(primary->IsShowing(), !secondExpected && c.primary.has_value());
        EXPECT_EQ(second->IsShowing(), secondExpected);
        if (!c.primary && !c.second) {
            // The primary turns the request down itself, with its not-loaded record.
            EXPECT_THAT(completions, ElementsAre(false));
            ASSERT_EQ(hubs.attempts.size(), 1u);
            EXPECT_FALSE(hubs.attempts[0].AdLoaded);
        }
    }
}

TEST_F(ControllersTest, TheBestLoadedCpmIsTheLargerKnownRevenue) {
    struct Case {
        const char* name;
        std::optional<std::optional<double>> first;
        std::optional<std::optional<double>> second;
        // Tells a missing second ad, passed as null, from one that exists but never loaded.
        bool secondPresent;
        std::optional<double> expected;
    };
    // A missing side counts as -1: 0.5 without a second ad gives max(0.5, -1) = 0.5, while two
    // unknown sides give no value.
    const std::vector<Case> cases = {
        {"one side at 0.5, the other absent", 0.5, kNotLoaded, false, 0.5},
        {"no revenue known", kNoRevenue, kNoRevenue, true, std::nullopt},
        {"nothing loaded", kNotLoaded, kNotLoaded, true, std::nullopt},
        {"a revenue of 0 counts", 0.0, kNoRevenue, true, 0.0},
        {"the larger wins", 0.2, 0.7, true, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = Fs(c.first);
        auto second = c.secondPresent ? Fs(c.second) : nullptr;
        // Exact comparison of doubles works because the larger input is handed back with no
        // arithmetic. The controller is then asked about the same ads and must agree.
        EXPECT_EQ(CpmUtilities::GetBestLoadedCpm(first.get(), second.get()), c.expected);
        InterstitialController controller(first, second);
        EXPECT_EQ(controller.GetBestLoadedCpm(), c.expected);
    }
}

TEST_F(ControllersTest, AnInterstitialRequestIsTurnedDownInOrderConditionsThenNoAdThenShowing) {
    auto conditions = std::make_shared<RecordingConditions>();
    conditions->met = false;
    auto primary = Fs(0.01);
    InterstitialController controller(primary, nullptr);
    controller.SetAdDisplayConditions(conditions);
    std::vector<bool> completions;
    auto record = [&](bool s) { completions.push_back(s); };

    controller.ShowInterstitial(record, false, "p", "");
    // The ad is loaded and not showing, so the unmet conditions are what makes this false.
    EXPECT_FALSE(controller.CanBeShown());
    // Forcing skips only the conditions.
    controller.ShowInterstitial(record, true, "p", "");
    EXPECT_TRUE(primary->IsShowing());
    // The ad opened by the forced request has not been dismissed, so this one meets an ad already
    // showing.
    controller.ShowInterstitial(record, true, "p", "");
    InterstitialController empty(nullptr, nullptr);
    empty.ShowInterstitial(record, true, "p", "");
    // A null completion has to be tolerated; the warning is the trace this request leaves.
    empty.ShowInterstitial(nullptr, true, "p", "");

    // Five requests give three completions: the forced show is still open and the last request
    // passes no callback. Four warnings follow, since the only request that logs none is the one
    // that opened the ad.
    EXPECT_THAT(completions, ElementsAre(false, false, false));
    EXPECT_THAT(
        Warnings(),
        ElementsAre(
            "AdsLogger.Main: [InterstitialController] Interstitial display conditions not met. "
            "Interstitial not shown",
            "AdsLogger.Main: [InterstitialController] An interstitial from this adapter is already "
            "showing. Interstitial not shown",
            "AdsLogger.Main: [InterstitialController] Interstitial is not initialized or disabled. "
            "Interstitial not shown",
            "AdsLogger.Main: [InterstitialController] Interstitial is not initialized or disabled. "
            "Interstitial not shown"));
    EXPECT_EQ(hubs.attempts.size(), 1u) << "turned-down requests never reach the ad";
    // The one ad that opened was never dismissed, so there is no finished show to report.
    EXPECT_TRUE(conditions->calls.empty());
}

TEST_F(ControllersTest, EachFinishedShowIsReportedToTheDisplayConditionsOfItsKind) {
    auto conditions = std::make_shared<RecordingConditions>();
    auto fs = Fs(0.01);
    auto rv = std::make_shared<ScriptedRewardedVideo>();
    rv->Initialize();
    rv->LoadWith(0.01);
    InterstitialController interstitials(fs, nullptr);
    RewardedVideoController rewarded(rv, nullptr);
    interstitials.SetAdDisplayConditions(conditions);
    rewarded.SetAdDisplayConditions(conditions);

    // The null completions in this test show that reports to the conditions do not depend on the
    // caller passing a callback.
    interstitials.ShowInterstitial(nullptr, false, "p", "");
    // Dismissal ends the show and brings the report; value() would throw if the ad had no loaded
    // record.
    fs->OnDismissed(fs->LoadedAdInfo().value());
    fs->LoadWith(0.01);
    // In place of a rewarded video: counted as one.
    interstitials.ShowInterstitialAsRewarded(nullptr, "rv_p", "fs_higher_cpm");
    fs->OnDismissed(fs->LoadedAdInfo().value());
    rewarded.Show(nullptr, "rv_p");
    // The false means the reward was not earned, so the report is Rewarded:0. The interstitial
    // shown as rewarded has no such flag and counts as completed on dismissal.
    rv->OnDismissed(rv->LoadedAdInfo().value(), false);

    EXPECT_THAT(conditions->calls, ElementsAre("Interstitial:1", "Rewarded:1", "Rewarded:0"));
}

TEST_F(ControllersTest, WithoutFormatObjectsEveryAnswerIsNeutral) {
    RewardedVideoController rewarded(nullptr, nullptr);
    // The result starts as true so that the false expected below can only come from the callback.
    bool called = false, result = true;
    rewarded.Show(
        [&](bool r) {
            called = true;
            result = r;
        },
        "rv");
    // Checked straight after Show, so the callback must have run before Show returned.
    EXPECT_TRUE(called);
    EXPECT_FALSE(result);
    EXPECT_FALSE(rewarded.IsLoaded());
    EXPECT_EQ(rewarded.GetState(), AdLoadingState::NotInitialized);
    EXPECT_EQ(rewarded.GetImpressionId("u"), "");
    EXPECT_FALSE(rewarded.GetRevenue().has_value());
    EXPECT_FALSE(rewarded.GetBestLoadedCpm().has_value());
    EXPECT_TRUE(rewarded.GetLoadables().empty());
    // The single line also shows that the queries above log no warning; only the show request
    // does.
    EXPECT_THAT(Warnings(),
                ElementsAre("AdsLogger.Main: [RewardedVideoController] Rewarded video is not "
                            "initialized or disabled. Rewarded video not shown"));
}

TEST_F(ControllersTest, InitializeAndLoadReachBothFormatObjectsPrimaryFirst) {
    auto primary = std::make_shared<ScriptedRewardedVideo>();
    auto second = std::make_shared<ScriptedRewardedVideo>();
    RewardedVideoController controller(primary, second);
    controller.Initialize();
    controller.Load();
    // Each ad keeps its own hook list, so these two checks cover the steps within an ad; the
    // primary's place in front is read from GetLoadables.
    EXPECT_THAT(primary->hooks, ElementsAre("CreateAd", "LoadAd"));
    EXPECT_THAT(second->hooks, ElementsAre("CreateAd", "LoadAd"));
    // ASSERT stops the test on a wrong size, before the next line indexes the list.
    ASSERT_EQ(controller.GetLoadables().size(), 2u);
    // The cast takes the ILoadable part of the scripted ad, so both sides compare as the same
    // pointer type.
    EXPECT_EQ(controller.GetLoadables()[0].get(), static_cast<ILoadable*>(primary.get()));
    EXPECT_EQ(controller.GetState(), AdLoadingState::Loading);
    // Only the second ad finishes loading. That is enough for the controller to report Loaded and
    // 0.4 while the primary is still loading.
    second->LoadWith(0.4);
    EXPECT_EQ(controller.GetState(), AdLoadingState::Loaded);
    EXPECT_EQ(controller.GetRevenue(), 0.4);
    // The rewarded button report goes to the ad a show would use.
    controller.OnButtonShown("shop_RV");
    ASSERT_EQ(hubs.buttons.size(), 1u);
    EXPECT_EQ(hubs.buttons[0].ImpressionId, second->LoadedAdId());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
