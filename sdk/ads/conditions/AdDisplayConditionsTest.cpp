/*
 * Drives the interstitial pacing along a virtual clock and checks the state, the yes/no answer and
 * the texts it gives at chosen moments. The tests build a conditions object around a callback that
 * hands out a frequency record, move the clock forward, report shows and games, then read the
 * state back. Player prefs carry what outlives a process, so tests seed or read them to play
 * earlier and later sessions. Time only runs forward, which is why the moments within a test are
 * in rising order.
 */
#include "sdk/ads/conditions/AdDisplayConditions.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using State = AdDisplayConditions::AdConditionState;

// A new scope and record for each test, so the clock and stored values of one test do not reach
// the next.
class AdDisplayConditionsTest : public ::testing::Test {
protected:
    // The callback captures the fixture and reads its config member, so the object must not
    // outlive the test. Changes a test makes to the record go through the same pointer.
    std::unique_ptr<AdDisplayConditions> Make() {
        return std::make_unique<AdDisplayConditions>(
            [this]() -> std::shared_ptr<const AdFrequencyConfiguration> { return config; });
    }
    // Runs the virtual clock up to `seconds` since the process started.
    void At(float seconds) {
        // Takes an absolute moment and advances by the difference: at 30 s, At(35) moves 5 s. A
        // moment already passed moves nothing, so an out-of-order step would silently be checked
        // at the later time.
        const float now = Engine::Time::unscaledTime();
        if (seconds > now) scope.env.world.Advance(seconds - now);
    }

    Testing::AdsFormatsTestScope scope;
    std::shared_ptr<AdFrequencyConfiguration> config = std::make_shared<AdFrequencyConfiguration>();
};

// A fresh install with the default pacing, over one session.
TEST_F(AdDisplayConditionsTest, TheDefaultPacingOverOneSession) {
    auto conditions = Make();
    // The action runs once the clock has reached the moment and before the state is read, so the
    // expected state already includes its effect.
    struct Step {
        float at;
        std::function<void()> action;
        State expected;
    };
    // With the defaults 30/-1/30/3 the first interstitial is ready at 30 s. The one shown at 30.5
    // s starts a new wait, which the third game ends at 32 s, long before the 30 s are over. The
    // one at 33 s sets the games back to none, so readiness comes from time alone at 33 + 30 = 63
    // s. The rewarded video at 64 s blocks until 64 + 5 = 69 s.
    const std::vector<Step> timeline = {
        {0.5f, nullptr, State::FirstInterstitialTooEarly},
        {29.8f, nullptr, State::FirstInterstitialTooEarly},
        {30.0f, nullptr, State::FirstInterstitialReadyToShow},
        {30.5f, [&] { conditions->InterstitialDisplayed(true); },
         State::InterstitialTooEarlyAndNotEnoughGamesPlayed},
        {31.0f, [&] { conditions->IncrementGamesPlayed(); },
         State::InterstitialTooEarlyAndNotEnoughGamesPlayed},
        {32.0f,
         [&] {
             // Together with the game at 31 s these make three, the default maximum between
             // interstitials.
             conditions->IncrementGamesPlayed();
             conditions->IncrementGamesPlayed();
         },
         State::EnoughGamesWerePlayed},
        {33.0f, [&] { conditions->InterstitialDisplayed(true); },
         State::InterstitialTooEarlyAndNotEnoughGamesPlayed},
        // A show that did not happen changes nothing.
        {34.0f, [&] { conditions->InterstitialDisplayed(false); },
         State::InterstitialTooEarlyAndNotEnoughGamesPlayed},
        {63.0f, nullptr, State::InterstitialReadyToShow},
        {64.0f, [&] { conditions->RewardedVideoDisplayed(true); },
         State::RewardedVideoWasPlayedRecently},
        {68.9f, nullptr, State::RewardedVideoWasPlayedRecently},
        {69.0f, nullptr, State::InterstitialReadyToShow},
        // A rewarded video closed without its reward does not hold interstitials back.
        {70.0f, [&] { conditions->RewardedVideoDisplayed(false); }, State::InterstitialReadyToShow},
    };
    for (const Step& step : timeline) {
        At(step.at);
        if (step.action) step.action();
        EXPECT_EQ(conditions->GetCurrentInterstitialConditionState(), step.expected)
            << "at " << step.at << " s: "
            << AdDisplayConditions::StateName(conditions->GetCurrentInterstitialConditionState());
        // Three states allow a show; the too-early ones and the recent rewarded video forbid it. A
        // new state that allows a show has to be added here as well.
        const bool met = step.expected == State::FirstInterstitialReadyToShow ||
                         step.expected == State::EnoughGamesWerePlayed ||
                         step.expected == State::InterstitialReadyToShow;
        EXPECT_EQ(conditions->AreInterstitialConditionsMet(), met) << "at " << step.at;
    }
    // The session has left its mark in the prefs; the rules test below stores the same key to play
    // a returning player.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(AdDisplayConditions::FirstAppLaunchKey));
}

// The rules that a record's values switch on and off, each checked at a few moments.
TEST(AdDisplayConditionsRulesTest, EachDelayOfTheRecordDecidesOnItsOwn) {
    // The record is configured before the conditions object is built, and the before step runs
    // right after, with the clock still at the start. The moments must rise within a case.
    struct Case {
        const char* name;
        std::function<void(AdFrequencyConfiguration&)> configure;
        bool returningPlayer;  // an interstitial was shown in an earlier session
        std::function<void(AdDisplayConditions&)> before;
        std::vector<std::pair<float, State>> expected;
    };
    // A record starts from the defaults and a case changes only the fields it is about, so the
    // other delays stay at 30/-1/30/3.
    const std::vector<Case> cases = {
        {"no first delay: the delay between interstitials from the process start",
         [](auto& c) { c.delayInSecondsBeforeFirstInterstitialAd = -1; },
         false,
         nullptr,
         {{10, State::FirstInterstitialTooEarly}, {30, State::FirstInterstitialReadyToShow}}},
        {"games before the session's first interstitial never matter",
         [](auto& c) { c.delayInSecondsBeforeFirstInterstitialAd = -1; },
         false,
         [](auto& d) {
             // Five games exceed the maximum of three, yet at 10 s the state is still too early:
             // before the first interstitial of the session only time counts.
             for (int i = 0; i < 5; ++i) d.IncrementGamesPlayed();
         },
         {{10, State::FirstInterstitialTooEarly}}},
        {"a returning player waits for the session's first delay",
         [](auto& c) { c.delayInSecondsBeforeSessionFirstInterstitialAd = 60; },
         true,
         nullptr,
         {{40, State::FirstInterstitialTooEarly}, {60, State::FirstInterstitialReadyToShow}}},
        {"-1 after a rewarded video means 5 s",
         [](auto& c) {
             // A first delay of 0 is over at once, which leaves the rewarded delay alone to
             // decide. The video ends at about 0 s, so 4.9 s is still held back and 5.1 s is not.
             c.delayInSecondsBeforeFirstInterstitialAd = 0;
             c.delayInSecondsBetweenRewardedVideoAndInterstitial = -1;
         },
         false,
         [](auto& d) { d.RewardedVideoDisplayed(true); },
         {{4.9f, State::RewardedVideoWasPlayedRecently},
          {5.1f, State::FirstInterstitialReadyToShow}}},
        {"-2 after a rewarded video never holds back",
         [](auto& c) {
             // At 0.5 s the 5 s that -1 stands for would still hold back, so this case tells -2
             // apart from -1.
             c.delayInSecondsBeforeFirstInterstitialAd = 0;
             c.delayInSecondsBetweenRewardedVideoAndInterstitial = -2;
         },
         false,
         [](auto& d) { d.RewardedVideoDisplayed(true); },
         {{0.5f, State::FirstInterstitialReadyToShow}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the conditions object, so it is destroyed after it and the clock and
        // prefs are there for the object's whole life.
        Testing::AdsFormatsTestScope fresh;  // a new process each
        auto config = std::make_shared<AdFrequencyConfiguration>();
        c.configure(*config);
        // Stored before the object is built, as a real earlier session would have left it. A
        // stored 0 is enough to mark the returning player.
        if (c.returningPlayer)
            Engine::PlayerPrefs::SetInt(AdDisplayConditions::FirstAppLaunchKey, 0);
        // The callback holds its own reference to the record.
        auto conditions = std::make_unique<AdDisplayConditions>(
            [config]() -> std::shared_ptr<const AdFrequencyConfiguration> { return config; });
        if (c.before) c.before(*conditions);
        for (const auto& [at, state] : c.expected) {
            const float now = Engine::Time::unscaledTime();
            if (at > now) fresh.env.world.Advance(at - now);
            EXPECT_EQ(conditions->GetCurrentInterstitialConditionState(), state) << "at " << at;
        }
    }
}

// The cumulative delay counts use time over every session until the first interstitial;
// ads started a second time in one process must not count this process twice.
TEST_F(AdDisplayConditionsTest, TheCumulativeDelayCountsEachSecondOfUseOnce) {
    config->cumulativeDelayInSecondsBeforeFirstInterstitialAd = 300;
    // Stands for 250 s of use in earlier sessions, so 50 s of this process are missing to the 300
    // s.
    Engine::PlayerPrefs::SetFloat(AdDisplayConditions::TimeSpentKey, 250);
    auto first = Make();
    At(10);
    EXPECT_EQ(first->GetCurrentInterstitialConditionState(), State::FirstInterstitialTooEarly);
    EXPECT_EQ(first->GetInterstitialConditionTimeString(), "260s (cumulative)/300s");
    // Losing the focus stores the total so far: 250 + 10 = 260 s.
    first->OnApplicationFocus(false);
    EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(AdDisplayConditions::TimeSpentKey, 0), 260, 0.1);

    // A second ads start in the same process.
    auto second = Make();
    At(30);
    second->OnApplicationFocus(false);
    // Only the 20 s since the last save are added: 260 + 20 = 280. Counting the process from its
    // start again would give 260 + 30 = 290.
    EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(AdDisplayConditions::TimeSpentKey, 0), 280, 0.1);
    EXPECT_EQ(second->GetCurrentInterstitialConditionState(), State::FirstInterstitialTooEarly);
    // 250 s from before plus 50 s of this process reach the limit of 300 exactly, and reaching it
    // is enough.
    At(50);
    EXPECT_EQ(second->GetCurrentInterstitialConditionState(), State::FirstInterstitialReadyToShow);
    second->InterstitialDisplayed(true);

    // From the first interstitial on the cumulative rule is over for good: no more time is
    // stored, and a later process ignores it.
    const float stored = Engine::PlayerPrefs::GetFloat(AdDisplayConditions::TimeSpentKey, 0);
    At(60);
    second->OnApplicationFocus(false);
    // Compared exactly, unlike the sums above, because the stored value must not be touched at
    // all.
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(AdDisplayConditions::TimeSpentKey, 0), stored);
    // Plays the start of a new process inside the same scope: the prefs stay, so the next object
    // still knows that an interstitial was shown.
    AdDisplayConditions::Internal::Reset();
    auto later = Make();
    EXPECT_TRUE(later->FirstEverInterstitialDisplayed());
    // The text lists the configured values, so the cumulative delay appears here although it no
    // longer decides anything.
    EXPECT_EQ(later->GetInterstitialConditionString(),
              "Interstitial conditions set to: 300(cumulative)/-1/30/3");
}

TEST_F(AdDisplayConditionsTest, TheTextsNameTheRuleInForce) {
    auto conditions = Make();
    // The order is first-ever delay, session's first delay, delay between interstitials, games. A
    // cumulative delay, when set, takes the first place, as in the test above.
    EXPECT_EQ(conditions->GetInterstitialConditionString(),
              "Interstitial conditions set to: 30/-1/30/3");
    At(10);
    EXPECT_EQ(conditions->GetInterstitialConditionStatusString(), "FirstInterstitialTooEarly");
    EXPECT_EQ(conditions->GetInterstitialConditionTimeString(), "10s/30s");
    At(30);
    EXPECT_EQ(conditions->GetInterstitialConditionTimeString(), "30s/30s");
    conditions->InterstitialDisplayed(true);
    conditions->IncrementGamesPlayed();
    At(35);
    // 5 s since the interstitial at 30 s, and one game of three.
    EXPECT_EQ(conditions->GetInterstitialConditionTimeString(), "5s/30s - 1/3");
    conditions->RewardedVideoDisplayed(true);
    At(37);
    EXPECT_EQ(conditions->GetInterstitialConditionStatusString(), "RewardedVideoWasPlayedRecently");
    // While a rewarded video holds interstitials back, the text counts from that video: 37 - 35 =
    // 2 s of its 5.
    EXPECT_EQ(conditions->GetInterstitialConditionTimeString(), "2s/5s");
    At(61);
    // Counts from the interstitial again, 61 - 30 = 31 s. The games part is gone because time
    // alone has made it ready.
    EXPECT_EQ(conditions->GetInterstitialConditionTimeString(), "31s/30s");
    EXPECT_TRUE(conditions->AreInterstitialConditionsMet());
    // One check of the conditions writes one log line; reading the texts must not add another.
    EXPECT_EQ(scope.env.core.engineLog->Count("[AdDisplayConditions] Are interstitial conditions "
                                              "met? InterstitialReadyToShow - 31s/30s"),
              1u);

    EXPECT_EQ(AdFrequencyConfiguration{}.ToString(),
              "- delay before first interstitial at the first-ever session: 30\n"
              "- delay before session's first interstitial: -1\n"
              "- delay between interstitials: 30\n"
              "- max games between interstitials: 3\n"
              "- delay between rewarded video and interstitial: 5\n"
              "- Replace rewarded with interstitial if FS CPM higher: False\n"
              "- Replace rewarded with interstitial if RV is not loaded: False\n"
              "- Cumulative delay before first interstitial at the first-ever session: -1");
    // A missing callback is refused on construction rather than at the first check.
    EXPECT_THROW(AdDisplayConditions(nullptr), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
