/*
 * Checks how a composite of audio ad networks picks and switches between a main and a fallback
 * network, and how the AudioMob adapter turns plug-in reports into analytics and network events.
 * The composite tests drive fakes from the scope's catalogue, setting their answers and raising
 * their events by hand. The AudioMob tests run the adapter against a scripted plug-in and read two
 * records: the tracker's calls and the order of events in heard. Plug-in reports arrive
 * asynchronously, so those tests call Settle() between an action and the expectations that depend
 * on its reports.
 */
#include "sdk/ads/audio/CompositeAudioAdsNetwork.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/audio/AudioMobAdsNetwork.h"
#include "sdk/ads/audio/testing/AudioAdsTestSupport.h"
#include "sdk/analytics/ads/testing/RecordingAdsTracker.h"
#include "sdk/ads/audio/AudioAdsAnalytics.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using Analytics::Testing::RecordingAdsTracker;
using Testing::AudioAdsTestScope;
using Testing::FakeAudioAdsNetwork;
using Vendor::AudioMob::AudioMobScript;

class CompositeAudioAdsNetworkTest : public ::testing::Test {
protected:
    AudioAdsTestScope scope;
};

// The slash-separated names are tried from left to right and unknown ones are skipped: the first
// known name gives the main network, the second the fallback, and later ones are dropped. So
// "fake/spare/audiomob" yields fake and spare, and Name() joins just the networks that were taken.
// The lookup is case-sensitive, as "Fake" finds nothing.
TEST_F(CompositeAudioAdsNetworkTest, NamesPickTheMainAndTheFallbackNetwork) {
    struct Case {
        const char* names;
        bool found;
        const char* main;
        const char* fallback;  // empty: none
        const char* name;
    };
    const Case cases[] = {
        {"audiomob", true, "audiomob", "", "audiomob"},
        {"unknown/audiomob", true, "audiomob", "", "audiomob"},
        {"fake/spare", true, "fake", "spare", "fake/spare"},
        {"fake/unknown", true, "fake", "", "fake"},
        {"fake/spare/audiomob", true, "fake", "spare", "fake/spare"},
        {"Fake", false, "", "", ""},
        {"unknown", false, "", "", ""},
    };
    for (const Case& c : cases) {
        CompositeAudioAdsNetwork composite;
        EXPECT_EQ(composite.TrySetFallback(c.names), c.found) << c.names;
        EXPECT_EQ(composite.Name(), c.name) << c.names;
        EXPECT_EQ(composite.MainAdNetwork() ? composite.MainAdNetwork()->Name() : "", c.main);
        EXPECT_EQ(composite.FallbackAdNetwork() ? composite.FallbackAdNetwork()->Name() : "",
                  c.fallback)
            << c.names;
        // No ad has been requested yet, so the current network is the main one; when no name was
        // known, both are null.
        EXPECT_EQ(composite.CurrentAdNetwork(), composite.MainAdNetwork());
    }
    // Without networks the composite still answers: it refuses to show, and its CPM is -1.0, which
    // cannot be taken for a real price.
    CompositeAudioAdsNetwork none;
    EXPECT_EQ(none.GetState(), AudioAdState::Misconfigured);
    EXPECT_EQ(none.GetLoadedCpm(), -1.0);
    EXPECT_FALSE(none.IsShowingAd());
    EXPECT_FALSE(none.ShowAudioAd(scope.PlaceMarker()));
}

// Follows the hand-over in its two forms: a refusal inside ShowAudioAd, and a failure event after
// the main network had accepted the request.
TEST_F(CompositeAudioAdsNetworkTest, TheFallbackServesWhenTheMainRefusesOrFails) {
    CompositeAudioAdsNetwork composite;
    // ASSERT rather than EXPECT, because the rest of the test dereferences main and spare.
    ASSERT_TRUE(composite.TrySetFallback("fake/spare"));
    auto main = scope.catalogue->Last("fake");
    auto spare = scope.catalogue->Last("spare");
    int failed = 0, shown = 0;
    composite.AudioAdFailed.Add([&] { ++failed; });
    composite.AudioAdShown.Add([&] { ++shown; });
    composite.Initialize(true, false, nullptr);
    // Both networks are initialized up front, so the fallback needs no start of its own when it
    // has to take over.
    EXPECT_EQ(main->calls.front(), "Initialize:1");
    EXPECT_EQ(spare->calls.front(), "Initialize:1");
    auto* marker = scope.PlaceMarker();

    // The main one says no: the fallback is asked at once.
    main->showAnswer = false;
    EXPECT_TRUE(composite.ShowAudioAd(marker));
    EXPECT_EQ(composite.CurrentAdNetwork(), spare);
    // The CPM follows the current network, so after the switch it is the fallback's price.
    EXPECT_EQ(composite.GetLoadedCpm(), spare->cpm);
    // The next request goes to the main one again; its later failure moves to the fallback
    // without a failure of the composite.
    main->showAnswer = true;
    EXPECT_TRUE(composite.ShowAudioAd(marker));
    EXPECT_EQ(composite.CurrentAdNetwork(), main);
    main->AudioAdFailed.Invoke();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(composite.CurrentAdNetwork(), spare);
    EXPECT_EQ(spare->calls.back(), "Show");
    // The fallback's own failure is the composite's.
    spare->AudioAdFailed.Invoke();
    EXPECT_EQ(failed, 1);
    spare->AudioAdShown.Invoke();
    main->AudioAdShown.Invoke();
    // Shown is passed on from both networks, whichever is current: one from the spare and one from
    // the main make 2.
    EXPECT_EQ(shown, 2);
}

// The AudioMob adapter over the plug-in stand-in. Reports come from the plug-in's thread;
// Settle() waits for them and lets the main thread run what they handed over.
class AudioMobAdsNetworkTest : public ::testing::Test {
protected:
    // The analytics listen to the same AudioAdsEvents instance that Start() hands to the network,
    // which is how a plug-in report reaches the tracker. The four listeners write into one list,
    // so a test can check the order of the events and not just that they came.
    AudioMobAdsNetworkTest() {
        analytics = std::make_unique<AudioAdsAnalytics>(tracker, AudioAdsEvents::Instance());
        network->UserSkipTriggered.Add([this] { heard.push_back("skip"); });
        network->AudioAdFailed.Add([this] { heard.push_back("failed"); });
        network->AudioAdShown.Add([this] { heard.push_back("shown"); });
        network->AudioAdClosed.Add([this] { heard.push_back("closed"); });
    }
    ~AudioMobAdsNetworkTest() override { analytics->Dispose(); }

    void Start(bool consent = true) {
        network->Initialize(consent, false, AudioAdsEvents::Instance());
        Settle();
    }
    // The order matters: the first flush waits for reports already under way, the advance moves
    // time on (a sixtieth of a second by default) and may cause new reports, the second flush
    // waits for those, and the last step runs what they posted to the main thread. Plugin() is
    // null until Initialize has created it, hence the checks.
    void Settle(float seconds = 0) {
        if (auto* plugin = network->Plugin()) plugin->Flush();
        scope.ads.analytics.world.Advance(seconds > 0 ? seconds : 1.0f / 60);
        if (auto* plugin = network->Plugin()) plugin->Flush();
        scope.ads.analytics.world.Step(1);
    }
    // Keeps the calls that start with "qel:" and cuts off those four characters, so
    // "qel:audio_ad_shown" comes out as "audio_ad_shown".
    std::vector<std::string> Qel() const {
        std::vector<std::string> out;
        for (const auto& call : tracker->calls)
            if (call.what.rfind("qel:", 0) == 0) out.push_back(call.what.substr(4));
        return out;
    }

    // Declared first, so it is built before the network and destroyed after it; the network's
    // destructor still unsubscribes from the plug-in.
    AudioAdsTestScope scope;
    std::shared_ptr<RecordingAdsTracker> tracker = std::make_shared<RecordingAdsTracker>();
    std::unique_ptr<AudioAdsAnalytics> analytics;
    std::shared_ptr<AudioMobAdsNetwork> network = std::make_shared<AudioMobAdsNetwork>();
    std::vector<std::string> heard;
};

TEST_F(AudioMobAdsNetworkTest, BeforeItsTemplateThereIsNoPlugIn) {
    // Initialize has not run, so these answers come from the adapter's null checks on the plug-in.
    EXPECT_EQ(network->GetLoadedCpm(), -1.0);
    EXPECT_EQ(network->GetState(), AudioAdState::TooEarly);
    EXPECT_FALSE(network->IsShowingAd());
    EXPECT_EQ(AudioMobAudioAdsSDK().GetSDKInformations().name, "AudioMob");
    EXPECT_EQ(AudioMobAudioAdsSDK().GetSDKInformations().versions.android, "10.2.2");
}

TEST_F(AudioMobAdsNetworkTest, TheConsentIsStoredBeforeThePlugInStarts) {
    Start(false);
    ASSERT_NE(network->Plugin(), nullptr);
    EXPECT_EQ(network->Plugin()->ConsentRead(), 0);
    // The default of -1 tells a missing key from a stored refusal, which is 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("AM_GDPR_Consent", -1), 0);
    EXPECT_TRUE(network->SdkInitialized());
    EXPECT_EQ(network->GetLoadedCpm(), 2.5);
}

TEST_F(AudioMobAdsNetworkTest, APlayedAdReportsItsStepsAndItsRevenue) {
    Start();
    auto* marker = scope.PlaceMarker({0.2f, 0.3f});
    ASSERT_TRUE(network->ShowAudioAd(marker));
    Settle();
    EXPECT_TRUE(network->IsShowingAd());
    EXPECT_EQ(network->GetState(), AudioAdState::ShowingAd);
    // The trigger comes from OnAdPaid; the other two come from the Started status, which reports
    // the show before the impression.
    EXPECT_EQ(Qel(), (std::vector<std::string>{"audio_ad_trigger", "audio_ad_shown", "ad_revenue"}));
    // eCPM is the price of a thousand impressions, so 2.5 gives 0.0025 for this one. Exact
    // equality holds because 2.5 is represented exactly as a float and both sides do the same
    // division.
    EXPECT_EQ(std::get<double>(tracker->calls.back().data.Find("publisher_revenue")->value),
              static_cast<double>(2.5f) / 1000);
    EXPECT_FALSE(network->ShowAudioAd(marker)) << "one at a time";
    network->CloseAudioAd();
    Settle();
    EXPECT_FALSE(network->IsShowingAd());
    EXPECT_FALSE(network->AdUnitId());
    // A close asked for by the caller ends with watched; audio_ad_closed is added for a skip.
    EXPECT_EQ(Qel().back(), "audio_ad_watched");
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "closed"}));
}

TEST_F(AudioMobAdsNetworkTest, ASkipReportsWatchedThenClosedThenTheUserSkip) {
    AudioMobScript script;
    script.skip = true;
    script.skipAfterSeconds = 1;
    AudioMobScript::Set(script);
    Start();
    ASSERT_TRUE(network->ShowAudioAd(scope.PlaceMarker()));
    Settle();
    // The first Settle moves on by one frame and the ad starts; this one passes the skip set at 1
    // second.
    Settle(2);
    const auto qel = Qel();
    EXPECT_EQ(std::vector<std::string>(qel.end() - 2, qel.end()),
              (std::vector<std::string>{"audio_ad_watched", "audio_ad_closed"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "closed", "skip"}));
}

TEST_F(AudioMobAdsNetworkTest, FailuresAreReportedWithTheirReason) {
    struct Case {
        bool fill;
        bool playbackFails;
        const char* code;
        std::vector<std::string> qel;
    };
    const Case cases[] = {
        {false, false, "RequestFailed", {"audio_ad_trigger", "audio_ad_failed"}},
        {true, true, "PlaybackFailed", {"audio_ad_trigger", "audio_ad_failed"}},
    };
    Start();
    for (const Case& c : cases) {
        // Emptied for each case, so that the exact list and the last call below belong to this
        // case alone.
        tracker->calls.clear();
        heard.clear();
        AudioMobScript script;
        script.fill = c.fill;
        script.playbackFails = c.playbackFails;
        AudioMobScript::Set(script);
        // True means that the request went out. That no ad came of it is learned afterwards,
        // through AudioAdFailed.
        EXPECT_TRUE(network->ShowAudioAd(scope.PlaceMarker())) << "asked";
        Settle();
        EXPECT_EQ(Qel(), c.qel) << c.code;
        const auto* code = tracker->calls.back().data.Find("error_code");
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(std::get<std::string>(code->value), c.code);
        EXPECT_EQ(heard.back(), "failed");
        EXPECT_FALSE(network->IsShowingAd());
    }
}

// A full-screen ad pauses the audio ad: no close, no failure, the ad kept; only the
// application's return resumes it, and only when this adapter paused it.
TEST_F(AudioMobAdsNetworkTest, APauseUnderAFullscreenAdIsNotAnEndAndResumesOnTheReturn) {
    Start();
    ASSERT_TRUE(network->ShowAudioAd(scope.PlaceMarker()));
    Settle();
    // Read after the start was reported, when the adapter holds the id of the ad itself rather
    // than that of its unit.
    const auto id = network->AdUnitId();
    ASSERT_TRUE(id);
    network->OnFullscreenAdShow();
    Settle();
    EXPECT_EQ(network->Plugin()->GetAdStatus(*id), Vendor::AudioMob::AdStatus::Paused);
    EXPECT_EQ(network->AdUnitId(), id);
    network->OnApplicationPause(true);
    Settle();
    EXPECT_EQ(network->Plugin()->GetAdStatus(*id), Vendor::AudioMob::AdStatus::Paused)
        << "going to the background resumes nothing";
    network->OnApplicationPause(false);
    Settle();
    EXPECT_EQ(network->Plugin()->GetAdStatus(*id), Vendor::AudioMob::AdStatus::Playing);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown"}));
    for (const auto& name : Qel()) EXPECT_NE(name, "audio_ad_failed");

    // Paused by someone else: left alone.
    network->Plugin()->PauseAd(network->AdUnit());
    Settle();
    // The earlier resume used up the adapter's own pause mark, and a pause made directly on the
    // plug-in does not set it, so this return finds nothing to resume.
    network->OnApplicationPause(false);
    Settle();
    EXPECT_EQ(network->Plugin()->GetAdStatus(*id), Vendor::AudioMob::AdStatus::Paused);
}

TEST_F(AudioMobAdsNetworkTest, TheAdIsPlacedAtTheMarkersFractionOfTheSdkCanvas) {
    Start();
    ASSERT_TRUE(network->ShowAudioAd(scope.PlaceMarker({0.25f, 0.8f})));
    auto* canvas = network->Plugin()->GetComponentInChildren<AudioMobCanvas>();
    ASSERT_NE(canvas, nullptr);
    // The expected place is computed from the live canvas size: on a canvas of 800 by 600, for
    // example, the marker at (0.25, 0.8) means (200, 480). This holds only with the anchor at the
    // lower corner, which is checked first.
    const Engine::Vector2 size = canvas->canvas->size();
    EXPECT_EQ(canvas->ad->anchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_NEAR(canvas->ad->anchoredPosition().x, 0.25f * size.x, 0.5f);
    EXPECT_NEAR(canvas->ad->anchoredPosition().y, 0.8f * size.y, 0.5f);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
