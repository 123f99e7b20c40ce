/*
 * Checks two things with scripted ads: when an interstitial replaces a rewarded video, and how the
 * availability watcher reports to its subscribers. The replacement test runs a table of load
 * states, revenues and switches through real controllers. The watcher tests load, show and dismiss
 * ads by hand and record the events heard, so that both their order and their absence can be
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/conditions/AdAvailability.h"
#include "sdk/ads/conditions/InterstitialReplaceRewardedController.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/controllers/RewardedVideoController.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/ScriptedFullscreenAd.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ScriptedInterstitial;
using Testing::ScriptedRewardedVideo;

using Load = std::optional<std::optional<double>>;  // none: not loaded; inner: the revenue
// Converts to an empty outer optional, so the ad is never loaded.
constexpr std::nullopt_t kNotLoaded = std::nullopt;
// Typed as the inner optional on purpose: it becomes a filled Load holding no revenue, an ad that
// is loaded but whose revenue is unknown. A plain nullopt here would mean not loaded.
const std::optional<double> kNoRevenue = std::nullopt;

class ReplaceRewardedTest : public ::testing::Test {
protected:
    Testing::AdsFormatsTestScope scope;
};

TEST_F(ReplaceRewardedTest, AnInterstitialStandsInForARewardedVideoOnlyWhenARuleSaysSo) {
    struct Case {
        const char* name;
        bool ifNotLoaded;
        bool onCpm;
        bool debug;
        Load interstitial;
        Load rewarded;
        RewardedReplaceState expected;
        const char* reason;
    };
    using S = RewardedReplaceState;
    // Several cases pin the order of the rules: with both switches on and no rewarded video, the
    // reason is the missing load although 0.01 also beats an unknown revenue. The debug case
    // replaces even though 0.001 is less than 0.5.
    const std::vector<Case> cases = {
        {"rewarded not loaded", true, false, false, 0.01, kNotLoaded, S::RewardedNotLoaded,
         "rv_not_loaded"},
        {"not-loaded is checked before revenue", true, true, false, 0.01, kNotLoaded,
         S::RewardedNotLoaded, "rv_not_loaded"},
        {"interstitial pays more than an unknown rewarded revenue", false, true, false, 0.02,
         kNoRevenue, S::InterstitialCpmHigher, "fs_higher_cpm"},
        {"equal revenues keep the rewarded video", false, true, false, 0.02, 0.02,
         S::DoNotReplaceRewarded, ""},
        {"two unknown revenues never replace", false, true, false, kNoRevenue, kNoRevenue,
         S::DoNotReplaceRewarded, ""},
        {"no interstitial loaded", true, true, false, kNotLoaded, kNotLoaded,
         S::DoNotReplaceRewarded, ""},
        {"both switches off", false, false, false, 0.5, kNotLoaded, S::DoNotReplaceRewarded, ""},
        {"revenue only, rewarded not loaded, interstitial without revenue", false, true, false,
         kNoRevenue, kNotLoaded, S::DoNotReplaceRewarded, ""},
        {"debug with no interstitial loaded", false, false, true, kNotLoaded, 0.01,
         S::DoNotReplaceRewarded, ""},
        {"debug forces a loaded interstitial", false, false, true, 0.001, 0.5,
         S::DebugForceFsInsteadOfRv, "debug_force_fs_instead_of_rv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fs = std::make_shared<ScriptedInterstitial>();
        auto rv = std::make_shared<ScriptedRewardedVideo>();
        // Tests the outer optional and passes on the inner one, so an ad can load without a
        // revenue.
        if (c.interstitial) fs->LoadWith(*c.interstitial);
        if (c.rewarded) rv->LoadWith(*c.rewarded);
        auto fsController = std::make_shared<InterstitialController>(fs, nullptr);
        auto rvController = std::make_shared<RewardedVideoController>(rv, nullptr);
        InterstitialReplaceRewardedConfig config;
        config.EnableReplaceRewardedIfNotLoaded = c.ifNotLoaded;
        config.EnableReplaceRewardedOnCpm = c.onCpm;
        InterstitialReplaceRewardedController replace(fsController, rvController, config);
        replace.SetDebugForceFsInsteadOfRv(c.debug);
        EXPECT_EQ(replace.GetRewardedReplaceState(), c.expected);
        EXPECT_EQ(replace.GetReplaceReason(), c.reason);
        // The state, the reason and the yes/no answer must agree in every case.
        EXPECT_EQ(replace.ShouldShowInterstitial(), c.expected != S::DoNotReplaceRewarded);
    }
}

TEST_F(ReplaceRewardedTest, TheAvailabilityWatcherTellsOnlyChanges) {
    auto rv = std::make_shared<ScriptedRewardedVideo>(AdLoaderType::Simple);
    auto second = std::make_shared<ScriptedRewardedVideo>();
    RewardedVideoController controller(rv, second);
    AdAvailability availability;
    std::vector<std::string> heard;
    // Both events write to one list, so the expectations also fix the order between them.
    availability.OnChanged.Add([&](bool a) { heard.push_back(a ? "changed:1" : "changed:0"); });
    availability.OnNotAvailable.Add([&] { heard.push_back("not available"); });

    // One controller contributes both of its ads, hence two watched.
    availability.Add(&controller);
    EXPECT_EQ(availability.WatchedCount(), 2u);
    EXPECT_THAT(heard, IsEmpty()) << "false stays false";

    rv->Initialize();
    rv->LoadWith(0.01);
    second->LoadWith(0.01);
    EXPECT_THAT(heard, ElementsAre("changed:1")) << "a second load success is no change";

    // The shown ad's reload (its ad consumed) while the second is still loaded: no change.
    rv->Show(nullptr, "rv");
    // The dismissal uses up the first ad, but the second keeps the total at available, so nothing
    // is told.
    rv->OnDismissed(rv->LoadedAdInfo().value(), true);
    EXPECT_THAT(heard, ElementsAre("changed:1"));

    // The last loaded ad starts a new load.
    second->Load();
    // The change is told before the separate not-available event. That event did not come when
    // watching began with nothing loaded, because it goes with a change from true to false.
    EXPECT_THAT(heard, ElementsAre("changed:1", "changed:0", "not available"));

    // Cleared: nothing is heard from the ads any more.
    availability.Clear();
    // This load would turn the availability to true if the ad were still watched.
    rv->LoadWith(0.02);
    EXPECT_THAT(heard, ElementsAre("changed:1", "changed:0", "not available"));
    EXPECT_FALSE(availability.IsAvailable());
}

TEST_F(ReplaceRewardedTest, AThrowingSubscriberDoesNotSilenceTheOthers) {
    auto rv = std::make_shared<ScriptedRewardedVideo>();
    AdAvailability availability;
    bool heard = false;
    // Added before the recording subscriber, so the throw comes first and would cut that one off
    // if it were not contained.
    availability.OnChanged.Add([](bool) { throw std::runtime_error("game handler"); });
    availability.OnChanged.Add([&](bool) { heard = true; });
    availability.Add(std::vector<std::shared_ptr<ILoadable>>{rv});
    // The exception must not travel back into the ad that reported its load either.
    EXPECT_NO_THROW(rv->LoadWith(0.01));
    EXPECT_TRUE(heard);
    // The new state holds even though a subscriber failed while being told of it.
    EXPECT_TRUE(availability.IsAvailable());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
