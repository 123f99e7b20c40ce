/*
 * Drives the manager and the grace period with a fake network, a fake clock and a captured log,
 * and checks state, timers, log lines and the calls the network recorded. Start places a marker if
 * asked and initializes the manager with a given record; the tests then fire game starts and ends
 * or move the clock by hand. The manager is a singleton and the stored first-period progress
 * outlives it, so a test that needs a new session calls ResetForTests or builds a new grace
 * period.
 */
#include "sdk/ads/audio/AudioAdsManager.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/audio/AudioAdsGracePeriod.h"
#include "sdk/ads/audio/AudioAdsLog.h"
#include "sdk/ads/audio/CompositeAudioAdsNetwork.h"
#include "sdk/ads/audio/testing/AudioAdsTestSupport.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using Engine::PlayerPrefs;
using Testing::AudioAdsTestScope;
using Testing::FakeAudioAdsTime;

// The defaults give no cool-down and no grace period, so a test that sets only the frequency has
// an ad due as soon as the count is reached. Both kill rules are on.
std::shared_ptr<AudioAdConfig> Config(int frequency, int coolDown = 0, int first = 0,
                                      int next = 0, const std::string& network = "fake") {
    auto config = std::make_shared<AudioAdConfig>();
    config->adNetwork = network;
    config->gameStartTriggerFrequency = frequency;
    config->coolDownBetweenAudioAds = coolDown;
    config->firstAudioAdGracePeriod = first;
    config->nextAudioAdGracePeriod = next;
    config->killWhenGameFinishes = true;
    config->killWhenFsOrRvStarts = true;
    return config;
}

class AudioAdsManagerTest : public ::testing::Test {
protected:
    // Runs with remote configuration on, so the given record is the one used. Without a marker,
    // GetState answers PositionConfigMissing once the manager is enabled.
    AudioAdsManager& Start(std::shared_ptr<AudioAdConfig> config, bool placeMarker = true) {
        if (placeMarker) scope.PlaceMarker();
        auto& manager = AudioAdsManager::Instance();
        manager.Initialize(*scope.Provider(true), std::move(config), AudioAdsEvents::Instance(),
                           time);
        return manager;
    }
    std::shared_ptr<Testing::FakeAudioAdsNetwork> Fake() { return scope.catalogue->Last("fake"); }
    // Counts the requests that reached the network, refused ones included.
    int Shows() {
        int n = 0;
        for (const auto& c : Fake()->calls) n += c == "Show";
        return n;
    }

    AudioAdsTestScope scope;
    std::shared_ptr<FakeAudioAdsTime> time = std::make_shared<FakeAudioAdsTime>();
};

// Game starts that attempt an ad, for a frequency; the show is refused where asked.
TEST_F(AudioAdsManagerTest, TheTriggerAttemptsEveryFrequencyStartsAndRetriesAfterARefusal) {
    struct Case {
        int frequency;
        std::vector<int> refusedAt;   // game starts at which the network says no
        std::vector<int> attempts;    // game starts that reached the network
    };
    // In the second row the refusal at start 3 leaves the counter at 3, so start 4 tries again;
    // that one is accepted and clears the counter, which makes 7 the next. With frequency 1 a
    // refusal changes nothing in the list, as each start is due anyway.
    const Case cases[] = {
        {3, {}, {3, 6, 9}},
        {3, {3}, {3, 4, 7}},
        {1, {2}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        AudioAdsManager::ResetForTests();
        auto& manager = Start(Config(c.frequency));
        std::vector<int> attempts;
        for (int start = 1; start <= 9; ++start) {
            // An ad left playing from the last start would make GetState answer ShowingAd and keep
            // this start from reaching the network.
            Fake()->showing = false;
            Fake()->showAnswer =
                std::find(c.refusedAt.begin(), c.refusedAt.end(), start) == c.refusedAt.end();
            const int before = Shows();
            AudioAdsTestScope::GameStarts();
            if (Shows() > before) attempts.push_back(start);
        }
        EXPECT_EQ(attempts, c.attempts) << "frequency " << c.frequency;
        EXPECT_TRUE(manager.IsEnabled());
    }
}

TEST_F(AudioAdsManagerTest, ConfigurationsThatLeaveAudioAdsOff) {
    auto& manager = AudioAdsManager::Instance();
    // Remote configuration on and no remote record: the local one is not used.
    manager.Initialize(*scope.Provider(true, R"({"adNetwork": "fake", "gameStartTriggerFrequency": 1})"),
                       nullptr, AudioAdsEvents::Instance(), time);
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_EQ(manager.GetState(), AudioAdState::Disabled);
    // Both lines are expected, in this order: the missing record is reported first, then the
    // default record put in its place stops at its frequency of 0.
    const int warning = scope.log().IndexOf("Remote AudioAdConfig is absent: audio ads stay disabled.");
    const int frequency = scope.log().IndexOf(
        "The audio ad network won't be initialized because the game start frequency of the "
        "configuration is set to 0.");
    ASSERT_GE(warning, 0);
    EXPECT_GT(frequency, warning);

    struct Case {
        std::shared_ptr<AudioAdConfig> config;
        const char* line;
    };
    // Each row stops Initialize at a later check: the frequency, then the name, which is blank
    // once trimmed, then the lookup of the network.
    const Case cases[] = {
        {Config(0), "game start frequency of the configuration is set to 0."},
        {Config(1, 0, 0, 0, "  "), "there is no ad network name in the configuration."},
        {Config(1, 0, 0, 0, "nobody"), "The audio ad network called nobody hasn't been found."},
    };
    for (const Case& c : cases) {
        AudioAdsManager::ResetForTests();
        scope.log().Clear();
        auto& m = AudioAdsManager::Instance();
        m.Initialize(*scope.Provider(true), c.config, AudioAdsEvents::Instance(), time);
        EXPECT_FALSE(m.IsEnabled()) << c.line;
        EXPECT_EQ(scope.log().Count(c.line), 1u) << c.line;
        EXPECT_EQ(m.GetLoadedCpm(), -1.0) << "no network";
    }
}

TEST_F(AudioAdsManagerTest, TheLocalRecordServesWhenRemoteConfigurationIsOffAndNamesAreNormalised) {
    scope.PlaceMarker();
    auto& manager = AudioAdsManager::Instance();
    // The local text and the passed record differ in network and frequency, so the checks below
    // tell which one was used.
    manager.Initialize(
        *scope.Provider(false, R"({"adNetwork": " Fake ", "gameStartTriggerFrequency": 2})"),
        Config(1, 0, 0, 0, "spare"), AudioAdsEvents::Instance(), time);
    ASSERT_TRUE(manager.IsEnabled());
    EXPECT_EQ(manager.GetAdNetworkName(), "fake");
    EXPECT_EQ(manager.GetCurrentAudioAdConfig()->gameStartTriggerFrequency, 2);
    EXPECT_EQ(Fake()->calls.front(), "Initialize:1") << "with the ads consent";
    // A second start changes nothing.
    manager.Initialize(*scope.Provider(true), Config(5), AudioAdsEvents::Instance(), time);
    EXPECT_EQ(manager.GetCurrentAudioAdConfig()->gameStartTriggerFrequency, 2);
}

TEST_F(AudioAdsManagerTest, TheStateIsCheckedInItsOrder) {
    auto& manager = AudioAdsManager::Instance();
    EXPECT_EQ(manager.GetState(), AudioAdState::Disabled);
    // The record has a first period of 600 seconds, so TooEarly can appear later, and the marker
    // is held back so that its absence is seen first.
    Start(Config(1, 120, 600), false);
    EXPECT_EQ(manager.GetState(), AudioAdState::PositionConfigMissing);
    // No marker exists yet, so this answer shows that a playing ad is checked first.
    Fake()->showing = true;
    EXPECT_EQ(manager.GetState(), AudioAdState::ShowingAd) << "before the marker";
    Fake()->showing = false;
    AudioAdPositionBehaviour* marker = scope.PlaceMarker();
    EXPECT_EQ(manager.GetState(), AudioAdState::TooEarly) << "the grace period runs";
    // An inactive marker counts as missing, which again takes precedence over the unfinished grace
    // period.
    marker->gameObject()->SetActive(false);
    EXPECT_EQ(manager.GetState(), AudioAdState::PositionConfigMissing);
    // GetState calls through the marker pointer, so destroying the marker has to unlink it.
    Engine::Object::DestroyImmediate(marker->gameObject());
    EXPECT_EQ(manager.GetState(), AudioAdState::PositionConfigMissing);
}

TEST_F(AudioAdsManagerTest, ANewerMarkerReplacesTheOlderAndOneOutsideACanvasIsAnError) {
    AudioAdPositionBehaviour* first = scope.PlaceMarker();
    Engine::Ref<AudioAdPositionBehaviour> firstRef(first);
    AudioAdPositionBehaviour* second = scope.PlaceMarker({0.25f, 0.75f});
    // The check comes after one step of the world, by which time the older marker must be gone.
    scope.ads.analytics.world.Step(1);
    EXPECT_FALSE(firstRef) << "destroyed";
    EXPECT_EQ(AudioAdPositionBehaviour::Current(), second);
    const Engine::Vector2 at = second->GetPercentPosition();
    EXPECT_NEAR(at.x, 0.25f, 1e-3f);
    EXPECT_NEAR(at.y, 0.75f, 1e-3f);

    // No parent is given, so this object lies outside any canvas.
    auto* loose = Engine::UI::RectTransform::Create("Loose");
    loose->gameObject()->AddComponent<AudioAdPositionBehaviour>();
    EXPECT_EQ(scope.log().Count("The AudioAdPosition prefab must be placed inside a UI Canvas."), 1u);
}

// Grace periods on a fake clock, over sessions (a session: a new manager and grace period).
TEST_F(AudioAdsManagerTest, GracePeriodsCountOverSessionsThenPerSession) {
    {
        // A first length of 0 ends the wait in the constructor, without any timer call, and stores
        // that it ended.
        AudioAdsGracePeriod none(0, 0, time);
        EXPECT_TRUE(none.GracePeriodEnded());
        EXPECT_EQ(PlayerPrefs::GetInt("FirstGracePeriodEnded"), 1);
    }
    AudioAdsGracePeriod::ForceReset();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstGracePeriodEnded", -1), 0);
    {
        // 400 of 600 seconds are stored and the object then goes out of scope, so only PlayerPrefs
        // carries them into the next session.
        AudioAdsGracePeriod session1(600, 300, time);
        session1.StartTimer();
        time->Advance(400);
        session1.UpdateTimer();
        EXPECT_FALSE(session1.GracePeriodEnded());
        EXPECT_EQ(PlayerPrefs::GetInt("FirstGracePeriodTotalTime"), 400);
    }
    {
        AudioAdsGracePeriod session2(600, 300, time);
        session2.StartTimer();
        time->Advance(150);
        session2.UpdateTimer();
        EXPECT_FALSE(session2.GracePeriodEnded());
        // A game start drops what was counted since the last update.
        time->Advance(30);
        session2.StartTimer();
        // The 30 seconds before the restart are left out, so these 50 bring the total from 550 to
        // exactly 600, and reaching the length is enough.
        time->Advance(50);
        session2.UpdateTimer();
        EXPECT_TRUE(session2.GracePeriodEnded()) << "400 + 150 + 50";
        EXPECT_EQ(PlayerPrefs::GetInt("FirstGracePeriodEnded"), 1);
    }
    {
        AudioAdsGracePeriod session3(600, 300, time);
        EXPECT_FALSE(session3.GracePeriodEnded()) << "each later session waits its own";
        session3.StartTimer();
        // One second short of this session's 300; the next update reaches it.
        time->Advance(299);
        session3.UpdateTimer();
        EXPECT_FALSE(session3.GracePeriodEnded());
        time->Advance(1);
        session3.UpdateTimer();
        EXPECT_TRUE(session3.GracePeriodEnded());
        EXPECT_EQ(session3.SessionTotalElapsedTime(), 300);
    }
}

TEST_F(AudioAdsManagerTest, TheCoolDownSpacesShownAdsAndARefusalDoesNotMoveIt) {
    auto& manager = Start(Config(1, 120));
    // No ad has been shown yet, so the elapsed time is capped at the cool-down.
    EXPECT_EQ(manager.GetTimer(), (std::pair<float, float>{120, 120}));
    AudioAdsTestScope::GameStarts();
    EXPECT_EQ(Shows(), 1);
    // Without this the refusal below would be for a playing ad rather than for the cool-down.
    Fake()->showing = false;
    time->Advance(60);
    EXPECT_EQ(manager.GetTimer(), (std::pair<float, float>{60, 120}));
    AudioAdsTestScope::GameStarts();
    EXPECT_EQ(Shows(), 1) << "too early";
    EXPECT_EQ(scope.log().Count("not enough time has passed since the last one."), 1u);
    // 60 + 60 reaches the cool-down of 120. The next start raises the counter to 2, because the
    // refused start was counted too, and the accepted ad sets it back to 0.
    time->Advance(60);
    AudioAdsTestScope::GameStarts();
    EXPECT_EQ(Shows(), 2) << "120 s after the first, the refusal moved nothing";
    EXPECT_EQ(manager.GameStartCounter(), 0);
}

TEST_F(AudioAdsManagerTest, TheTimerFollowsTheFirstThenTheSessionGracePeriod) {
    auto& manager = Start(Config(1, 120, 600, 300));
    EXPECT_EQ(manager.GetTimer(), (std::pair<float, float>{0, 600}));
    AudioAdsTestScope::GameStarts();
    // The game end adds all 700 seconds in one update and so passes the 600 of the first period.
    time->Advance(700);
    AudioAdsTestScope::GameEnds();
    EXPECT_TRUE(manager.GetGracePeriod()->GracePeriodEnded());
    EXPECT_EQ(manager.GetTimer(), (std::pair<float, float>{120, 120}));
    // The stored end of the first period survives the reset, so the new manager waits 300 for its
    // session, not 600.
    AudioAdsManager::ResetForTests();
    auto& next = Start(Config(1, 120, 600, 300));
    EXPECT_EQ(next.GetTimer(), (std::pair<float, float>{0, 300}));
}

TEST_F(AudioAdsManagerTest, KillRulesCloseTheAdAtGameEndAndUnderFullscreenAds) {
    auto& manager = Start(Config(1));
    AudioAdsTestScope::GameStarts();
    AudioAdsTestScope::GameEnds();
    Analytics::AdShownEventAnalyticsInfo shown;
    Analytics::InterstitialEvents::Instance()->ShowSuccess(shown);
    manager.OnApplicationPause(true);
    // The first Close comes from the game end and the second from the interstitial, which is
    // passed on even though the ad is already closed; Fullscreen follows it.
    EXPECT_EQ(Fake()->calls, (std::vector<std::string>{"Initialize:1", "Show", "Close", "Close",
                                                       "Fullscreen", "Pause:1"}));
    // No ad is playing, so this call shows one and the next closes it. The cool-down of 0 lets it
    // play at once after the last ad.
    manager.ShowOrHideAudioAd();
    EXPECT_EQ(Fake()->calls.back(), "Show");
    manager.ShowOrHideAudioAd();
    EXPECT_EQ(Fake()->calls.back(), "Close");
}

TEST_F(AudioAdsManagerTest, EachStateHasItsLogLineAndDescriptions) {
    struct Case {
        AudioAdState state;
        const char* line;  // empty: nothing
        const char* manager;
        const char* network;
    };
    // The last row uses a value outside the named states to reach the fallback of each method.
    const Case cases[] = {
        {AudioAdState::Disabled, "The Audio ad module is disabled. Therefore, no ads will be shown.",
         "AudioAdsManager is disabled.", "x is disabled"},
        {AudioAdState::ShowingAd, "An audio ad is already showing. No new ad will be shown.",
         "AudioAdsManager is showing an audio ad.", "x is showing an ad."},
        {AudioAdState::PositionConfigMissing,
         "You must add the AudioAdPosition prefab (Assets/ZantryMoxel/Ads/AudioAds) in your scene "
         "or call ZantryMoxel.SetAudioAdPosition before showing an audio ad.",
         "AudioAdsManager's position is missing.", "x could not find configuration."},
        {AudioAdState::LoadingAd, "Attempt to load an audio ad.",
         "AudioAdsManager is attempting to load an audio ad.", "x is trying to load or find ad."},
        {AudioAdState::TooEarly,
         "No audio ad can be displayed because not enough time has passed since the last one.",
         "AudioAdsManager is on cooldown.", "x is not initialized properly."},
        {AudioAdState::Ready, "", "AudioAdsManager is ready.", "x is ready."},
        {AudioAdState::Misconfigured,
         "The Audio ad module is misconfigured. Therefore, no ads will be shown.",
         "AudioAdsManager is misconfigured.", "x is misconfigured."},
        {AudioAdState::SilentOrBelowVolumeThreshold,
         "Phone is in silent mode or the volume is below threshold.",
         "Phone is in silent mode or the volume is below threshold.",
         "x won't play because phone is in silent mode or the volume is below threshold."},
        {static_cast<AudioAdState>(42), "Not handled state: 42", "Unknown state.",
         "x has an unknown state."},
    };
    for (const Case& c : cases) {
        scope.log().Clear();
        AudioAdsLog::LogIssues("Tag", c.state);
        // For Ready the whole log must stay empty, which is stricter than the absence of one line.
        if (*c.line)
            EXPECT_EQ(scope.log().Count(std::string("[Tag] ") + c.line), 1u) << c.line;
        else
            EXPECT_EQ(scope.log().Lines().size(), 0u);
        EXPECT_EQ(AudioAdsLog::GetAudioAdsManagerDescription(c.state), c.manager);
        EXPECT_EQ(AudioAdsLog::GetAdNetworkStateDescription("x", c.state), c.network);
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
