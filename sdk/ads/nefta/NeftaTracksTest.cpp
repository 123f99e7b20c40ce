#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/nefta/NeftaAdController.h"
#include "sdk/ads/nefta/NeftaAdFormatExtensions.h"
#include "sdk/ads/nefta/NeftaAdRequest.h"
#include "sdk/ads/nefta/NeftaTestSupport.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {
namespace {

using MaxMediation::Nefta::NeftaAdFormatExtensions;
using MaxMediation::Nefta::NeftaAdRequest;
using MaxMediation::Nefta::NeftaInsightsDispatcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::Vendor::Nefta::NeftaStandIn;
using RS = NeftaAdRequestState;
using Testing::RecordingNeftaWrapper;
using Testing::ScriptedBidfloorAd;

// A track whose state a test sets and whose loads it reads.
class FakeTrack final : public BaseNeftaAdRequest {
public:
    // Two null pointers are enough here, because the load hooks below are overridden to note a
    // name and touch neither.
    FakeTrack() : BaseNeftaAdRequest(nullptr, nullptr) {}
    void Set(RS state) { SetState(state); }
    std::vector<std::string> calls;

protected:
    void LoadWithInsights() override { calls.push_back("optimized"); }
    void LoadWithoutInsights() override { calls.push_back("default"); }
    void ResetInsight() override {}
};

// The rule behind the rows: an idle track optimizes unless the other one is optimizing or showing.
// In that case it waits until a first outcome has arrived and from then on loads without a floor.
// When both are idle the first track goes first, so the second sees it as optimizing.
TEST(NeftaAdControllerTest, AnIdleTrackLoadsByTheOtherTracksStateAndTheFirstOutcome) {
    struct Case {
        const char* name;
        RS first;
        std::optional<RS> second;  // none: no second track
        bool responded;
        std::vector<std::string> firstLoads, secondLoads;
    };
    const std::vector<Case> cases = {
        {"start: the first optimizes, the second waits",
         RS::Idle,
         RS::Idle,
         false,
         {"optimized"},
         {}},
        {"after an outcome the second loads without a floor",
         RS::Idle,
         RS::Idle,
         true,
         {"optimized"},
         {"default"}},
        {"the other optimizes, before any outcome",
         RS::Idle,
         RS::LoadingWithInsights,
         false,
         {},
         {}},
        {"the other optimizes, after an outcome",
         RS::Idle,
         RS::LoadingWithInsights,
         true,
         {"default"},
         {}},
        {"the other shows, before any outcome", RS::Idle, RS::Shown, false, {}, {}},
        {"the other shows, after an outcome", RS::Idle, RS::Shown, true, {"default"}, {}},
        {"the other loads without a floor", RS::Idle, RS::Loading, false, {"optimized"}, {}},
        {"the other is ready", RS::Idle, RS::Ready, false, {"optimized"}, {}},
        {"no other track", RS::Idle, std::nullopt, false, {"optimized"}, {}},
        {"the first is ready: the second optimizes", RS::Ready, RS::Idle, false, {}, {"optimized"}},
        {"the first loads: the second optimizes", RS::Loading, RS::Idle, true, {}, {"optimized"}},
        {"nothing idle", RS::Shown, RS::Loading, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_shared<FakeTrack>();
        auto second = c.second ? std::make_shared<FakeTrack>() : nullptr;
        NeftaAdController controller(first, second);
        // Both tracks leave the idle state before the outcome is raised, so the recorded calls
        // come from the one Load below and not from the controller's reaction to the event.
        first->Set(RS::Ready);
        if (second) second->Set(RS::Ready);
        if (c.responded) first->Loaded().Invoke(*first);  // nothing idle: nothing loads
        EXPECT_EQ(controller.IsFirstResponseReceived(), c.responded);
        first->Set(c.first);
        if (second) second->Set(*c.second);
        controller.Load();
        EXPECT_EQ(first->calls, c.firstLoads);
        if (second) {
            EXPECT_EQ(second->calls, c.secondLoads);
        }
    }
}

TEST(NeftaAdControllerTest, EveryEventOfATrackReloadsAndARetiredControllerIsDeaf) {
    auto first = std::make_shared<FakeTrack>();
    auto second = std::make_shared<FakeTrack>();
    NeftaAdController controller(first, second);
    first->Set(RS::Ready);
    second->Set(RS::Ready);
    // The events come from the second track, yet the first one loads: a reload looks at both
    // tracks, and the second is Ready and takes nothing.
    for (auto* event : {&second->RetryReady(), &second->Displayed(), &second->Closed()}) {
        first->Set(RS::Idle);
        event->Invoke(*second);
    }
    EXPECT_THAT(first->calls, ElementsAre("optimized", "optimized", "optimized"));
    EXPECT_FALSE(controller.IsFirstResponseReceived()) << "only load outcomes count";
    second->LoadFailed().Invoke(*second);
    EXPECT_TRUE(controller.IsFirstResponseReceived());

    controller.Retire();
    EXPECT_TRUE(first->IsRetired());
    EXPECT_TRUE(second->IsRetired());
    // Idle again, so a controller that still listened would optimize a fourth time on the close
    // below.
    first->Set(RS::Idle);
    second->Closed().Invoke(*second);
    // Still three: neither the failure before the retirement nor the close after it added a load
    // to the first track.
    EXPECT_EQ(first->calls.size(), 3u);
}

TEST(NeftaAdFormatExtensionsTest, OnlyTheFullscreenFormatsHaveNeftaNames) {
    EXPECT_EQ(NeftaAdFormatExtensions::ToNeftaInsights(AdFormat::Interstitial), 4);
    EXPECT_EQ(NeftaAdFormatExtensions::ToNeftaInsights(AdFormat::RewardedVideo), 8);
    EXPECT_EQ(NeftaAdFormatExtensions::ToNeftaAdType(AdFormat::Interstitial),
              ::Vendor::Nefta::AdType::Interstitial);
    EXPECT_EQ(static_cast<int>(NeftaAdFormatExtensions::ToNeftaAdType(AdFormat::RewardedVideo)), 3);
    // Formats without a Nefta counterpart raise NotImplementedException, while a value such as 42
    // below raises ArgumentException, so the two cases can be told apart.
    for (AdFormat format : {AdFormat::Banner, AdFormat::AudioAd}) {
        EXPECT_THROW(NeftaAdFormatExtensions::ToNeftaInsights(format),
                     Engine::NotImplementedException);
        EXPECT_THROW(NeftaAdFormatExtensions::ToNeftaAdType(format),
                     Engine::NotImplementedException);
    }
    try {
        NeftaAdFormatExtensions::ToNeftaAdType(static_cast<AdFormat>(42));
        // Without this line a call that throws nothing would pass the test unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid ad type");
    }
}

// Real tracks over scripted adapters, the Nefta stand-in and the engine's virtual clock.
class NeftaTracksTest : public ::testing::Test {
protected:
    // The adapter primary (fs-1) sits under the track first, and the adapter second (fs-2) under
    // the track other. Both are Interstitial, so they compete for the dispatcher's single slot of
    // that format, and they report to the same wrapper.
    NeftaTracksTest() {
        wrapper = std::make_shared<RecordingNeftaWrapper>("app-id");
        primary = std::make_shared<ScriptedBidfloorAd>("fs-1", AdFormat::Interstitial);
        second = std::make_shared<ScriptedBidfloorAd>("fs-2", AdFormat::Interstitial);
        first = std::make_shared<NeftaAdRequest>(primary, wrapper);
        other = std::make_shared<NeftaAdRequest>(second, wrapper);
    }
    Engine::Testing::TestWorld& world() { return env.world; }
    size_t Count(const std::string& line) { return env.core.engineLog->Count(line); }
    // Gives the recorded SDK calls that start with the prefix, in call order; an empty prefix
    // gives the whole log.
    std::vector<std::string> NeftaCalls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& call : NeftaStandIn::Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    // Declared first, so it resets the static Nefta state before the environment is built and, as
    // members are destroyed in reverse order, again after the tracks and the environment are gone.
    Testing::NeftaScope nefta;
    Ads::Testing::AdsTestEnvironment env;
    std::shared_ptr<RecordingNeftaWrapper> wrapper;
    std::shared_ptr<ScriptedBidfloorAd> primary, second;
    std::shared_ptr<NeftaAdRequest> first, other;
};

TEST_F(NeftaTracksTest, TheFirstTrackOptimizesAloneThenTheSecondFollowsItsOutcome) {
    NeftaAdController controller(first, other);
    controller.Load();
    EXPECT_EQ(first->State(), RS::LoadingWithInsights);
    EXPECT_EQ(other->State(), RS::Idle) << "it waits for the first outcome";
    EXPECT_THAT(NeftaCalls("GetInsights"), ElementsAre("GetInsights(4,none)"));

    world().Advance(0.3f);  // the insight with its floor
    // The adapter keeps four characters of the floor's text, so 0.45 becomes 0.450000 and then
    // 0.45.
    EXPECT_THAT(primary->loads, ElementsAre("floor:0.45"));
    ASSERT_TRUE(first->Insight());
    EXPECT_THAT(NeftaCalls("OnExternalMediationRequest"),
                ElementsAre("OnExternalMediationRequest(2,fs-1,insight(2,0.45),-1)"));

    // One event has two effects: it makes the first track Ready, and as the first outcome it lets
    // the controller start the second.
    primary->Load();
    EXPECT_EQ(first->State(), RS::Ready);
    EXPECT_FALSE(first->Insight()) << "a successful load forgets its insight";
    EXPECT_THAT(wrapper->reports, ElementsAre("loaded:ad-of-fs-1"));
    EXPECT_EQ(other->State(), RS::LoadingWithInsights) << "then the second optimizes";
    world().Advance(0.3f);
    EXPECT_THAT(second->loads, ElementsAre("floor:0.45"));

    // While the first shows, a failed second loads without a floor 2 s later.
    primary->displayed.Invoke();
    EXPECT_EQ(first->State(), RS::Shown);
    second->Fail();
    EXPECT_THAT(wrapper->reports, ElementsAre("loaded:ad-of-fs-1", "failed:fs-2:error-of-fs-2"));
    EXPECT_EQ(other->State(), RS::LoadingWithInsights) << "unchanged until the retry";
    // Passes the 2 s delay of a first failure. The retry makes the track idle, and the controller
    // picks the load without a floor because the other track is Shown.
    world().Advance(2.1f);
    EXPECT_THAT(second->loads, ElementsAre("floor:0.45", "default"));
    EXPECT_EQ(other->State(), RS::Loading);
    // A load without an insight is reported with the ad unit alone, where the optimized one above
    // also names its insight.
    EXPECT_THAT(NeftaCalls("OnExternalMediationRequest").back(),
                "OnExternalMediationRequest(2,fs-2,-1)");

    // The first closes: back to idle one yield later, then it optimizes again.
    primary->hidden.Invoke();
    EXPECT_EQ(first->State(), RS::Shown);
    world().Step(2);
    // The second track is in a plain Loading state by now, which does not hold the first back from
    // optimizing.
    EXPECT_EQ(first->State(), RS::LoadingWithInsights);
    EXPECT_THAT(NeftaCalls("GetInsights").back(), "GetInsights(4,none)");
}

TEST_F(NeftaTracksTest, AFirstFailureSendsTheSecondToADefaultLoadAndTheFirstRetriesIn2s) {
    NeftaStandIn::script().insights.push_back({NeftaStandIn::InsightsAnswer::Kind::NoInsight});
    NeftaAdController controller(first, other);
    controller.Load();
    world().Advance(0.3f);  // an answer without an insight: the failure path, nothing reported
    EXPECT_THAT(primary->loads, IsEmpty());
    EXPECT_THAT(wrapper->reports, IsEmpty());
    EXPECT_EQ(first->State(), RS::LoadingWithInsights);
    EXPECT_EQ(first->ConsecutiveAdFails(), 1);
    // The failure counts as the first outcome, and the failed track stays LoadingWithInsights
    // until its retry. To the controller the other track is therefore still optimizing, which
    // gives this one a default load.
    EXPECT_THAT(second->loads, ElementsAre("default"));
    EXPECT_EQ(other->State(), RS::Loading);

    // The failure fell within the first 0.3 s, so its 2 s retry is not due before 2 s and is due
    // by 2.3 s. This check stands at 1.8 s, the next at 2.3 s.
    world().Advance(1.5f);
    EXPECT_EQ(first->State(), RS::LoadingWithInsights);
    world().Advance(0.5f);
    EXPECT_EQ(first->State(), RS::LoadingWithInsights) << "idle, then optimized at once";
    // The state reads the same before and after the retry, so the second request is the proof that
    // it ran.
    EXPECT_EQ(NeftaCalls("GetInsights").size(), 2u);
}

TEST_F(NeftaTracksTest, RetriesWaitLongerEachTimeAndASuccessOrRetirementVoidsThem) {
    int retries = 0;
    first->RetryReady().Add([&](BaseNeftaAdRequest&) { ++retries; });
    // The delay doubles with each consecutive failure up to a cap of 64 s: the sixth failure
    // reaches 64, and the seventh, which would give 128, stays there.
    const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        first->LoadDefault();
        primary->Fail();
        // The checks stand 0.05 s on either side of the due time. For i = 2 the delay is 4 s: at
        // 3.95 s nothing has happened, at 4.05 s the track is idle and the event has been raised.
        world().Advance(expected[i] - 0.05f);
        EXPECT_EQ(retries, static_cast<int>(i));
        EXPECT_EQ(first->State(), RS::Loading);
        world().Advance(0.1f);
        EXPECT_EQ(retries, static_cast<int>(i) + 1);
        EXPECT_EQ(first->State(), RS::Idle);
    }
    EXPECT_EQ(first->ConsecutiveAdFails(), 7);

    // A success while a retry waits: the retry does nothing when its time comes.
    first->LoadDefault();
    primary->Fail();
    // This is the eighth failure in a row, so its retry is due after 64 s. The success comes at 10
    // s, and the 60 s that follow lead to 70 s, past the due time.
    world().Advance(10);
    primary->Load();
    EXPECT_EQ(first->ConsecutiveAdFails(), 0);
    world().Advance(60);
    EXPECT_EQ(retries, 7);
    EXPECT_EQ(first->State(), RS::Ready);

    // A retired track ignores its pending retry and its close, and hears nothing more.
    first->LoadDefault();
    primary->Fail();
    first->Retire();
    // The success above set the failure count back to 0, so this failure has a delay of 2 s, and 3
    // s would be enough for a retry that was still alive.
    world().Advance(3);
    EXPECT_EQ(retries, 7);
    EXPECT_EQ(first->State(), RS::Loading);
    primary->Load();
    EXPECT_EQ(first->State(), RS::Loading);
}

TEST_F(NeftaTracksTest, AClosesAfterOneYieldOnlyFromReadyOrShown) {
    int closes = 0;
    first->Closed().Add([&](BaseNeftaAdRequest&) { ++closes; });
    first->LoadDefault();
    primary->hidden.Invoke();  // a loading track: no show to end
    world().Step(3);
    EXPECT_EQ(first->State(), RS::Loading);
    EXPECT_EQ(closes, 0);

    primary->Load();
    // Four ways in which a show ends or does not come about; the track treats them alike and
    // becomes idle one step after the event.
    for (auto* event : {&primary->displayFailed, &primary->hidden, &primary->showRefused,
                        &primary->terminalLost}) {
        event->Invoke();
        EXPECT_EQ(first->State(), RS::Ready) << "the adapter finishes its own step first";
        world().Step(1);
        EXPECT_EQ(first->State(), RS::Idle);
        // The close left the track idle, and a close takes effect only from Ready or Shown, so it
        // is loaded again for the next event.
        first->LoadDefault();
        primary->Load();
    }
    // One close per event in the loop; the hidden event during loading added none, neither at once
    // nor later.
    EXPECT_EQ(closes, 4);
    primary->clicked.Invoke(std::any(std::string("ad-of-fs-1")));
    EXPECT_EQ(wrapper->reports.back(), "click:fs-1:ad-of-fs-1");
}

TEST_F(NeftaTracksTest, AFloorIsUsedOnlyWhenItIsANumberOfZeroOrMore) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero is a valid floor and gives floor:0.00. Both -1 and NaN give floor:none; NaN needs no
    // test of its own in the expectation below, since comparing it with >= is false.
    for (double price : {0.0, -1.0, nan}) {
        SCOPED_TRACE(price);
        NeftaStandIn::script().insights.push_back(
            {NeftaStandIn::InsightsAnswer::Kind::Insight, price, 0});
        // The adapter lives through the whole loop, so the loads of the previous price are dropped
        // first.
        primary->loads.clear();
        first->LoadOptimized();
        world().Advance(0.1f);
        // Without a floor the load still disables the SDK's own retries.
        EXPECT_THAT(primary->loads, ElementsAre(price >= 0 ? "floor:0.00" : "floor:none"));
        primary->Load();
    }
}

TEST_F(NeftaTracksTest, ASecondRequestOfAFormatInFlightLoadsWithoutAFloorAtOnce) {
    // A held answer leaves the first request open, so the format's slot is still taken when the
    // other track asks.
    NeftaStandIn::script().defaultInsights.kind = NeftaStandIn::InsightsAnswer::Kind::Held;
    first->LoadOptimized();
    other->LoadOptimized();
    EXPECT_EQ(NeftaCalls("GetInsights").size(), 1u) << "one request per format";
    // No time has passed since LoadOptimized: the dispatcher called the second track's load
    // callback within that call.
    EXPECT_EQ(other->State(), RS::Loading);
    EXPECT_THAT(second->loads, ElementsAre("default"));
    EXPECT_EQ(Count("[NeftaAdRequest] No insight available for Interstitial (fs-2) - optimized "
                    "load downgraded to a no-floor load."),
              1u);
    EXPECT_EQ(first->State(), RS::LoadingWithInsights);
}

TEST_F(NeftaTracksTest, TheWatchdogLoadsWithoutAFloorAndALateAnswerIsIgnored) {
    NeftaStandIn::script().defaultInsights.kind = NeftaStandIn::InsightsAnswer::Kind::Held;
    first->LoadOptimized();
    // The watchdog is due at 10 s; this check stands at 9.9 s and the next at 10.1 s.
    world().Advance(9.9f);
    EXPECT_THAT(primary->loads, IsEmpty());
    world().Advance(0.2f);
    EXPECT_EQ(Count("[NeftaInsightsDispatcher] Insights callback for Interstitial lost (no "
                    "response within 10000 ms) - loading without a bid floor."),
              1u);
    // With no insight at all the track uses LoadDefault. That differs from an insight whose floor
    // is unusable, which goes through LoadWithBidfloor and is recorded as floor:none.
    EXPECT_THAT(primary->loads, ElementsAre("default"));
    EXPECT_EQ(first->State(), RS::Loading);

    auto held = NeftaStandIn::TakeHeld();
    ASSERT_EQ(held.size(), 1u);
    // The watchdog has already resolved this request's generation, so the answer finds nothing to
    // resolve. Had it been dispatched, floor:0.80 would appear in the loads.
    held[0].callback(NeftaStandIn::AnswerFor(held[0].insights, 0.8));
    EXPECT_THAT(primary->loads, ElementsAre("default")) << "the late answer changes nothing";
    EXPECT_FALSE(NeftaInsightsDispatcher::Internal::IsRequestLoading(AdFormat::Interstitial));

    // The format's slot is free again: the next request asks the SDK.
    primary->Load();
    first->LoadOptimized();
    EXPECT_EQ(NeftaCalls("GetInsights").size(), 2u);
}

TEST_F(NeftaTracksTest, AResetVoidsTheRequestInFlightForItsAnswerAndItsWatchdog) {
    NeftaStandIn::script().defaultInsights.kind = NeftaStandIn::InsightsAnswer::Kind::Held;
    first->LoadOptimized();
    NeftaInsightsDispatcher::Reset();
    auto held = NeftaStandIn::TakeHeld();
    ASSERT_EQ(held.size(), 1u);
    held[0].callback(NeftaStandIn::AnswerFor(held[0].insights, 0.8));
    // Goes past the watchdog's 10 s, so its silence comes from the reset and not from a delay
    // still running.
    world().Advance(11);
    EXPECT_THAT(primary->loads, IsEmpty());
    EXPECT_EQ(Count("Insights callback for Interstitial lost"), 0u);

    // A new request after the reset is answered as usual; the old one's answer is not it.
    first->LoadOptimized();
    held = NeftaStandIn::TakeHeld();
    ASSERT_EQ(held.size(), 1u);
    held[0].callback(NeftaStandIn::AnswerFor(held[0].insights, 0.5));
    // The floor is the 0.5 of the new request, not the 0.8 that the voided one was answered with.
    EXPECT_THAT(primary->loads, ElementsAre("floor:0.50"));
}

TEST_F(NeftaTracksTest, AThrowingLoadPathTakesTheFailureBackoff) {
    std::vector<std::string> steps;
    // Calls the dispatcher directly, without a track, so that the load callback itself can throw.
    NeftaInsightsDispatcher::GetInsights(
        AdFormat::RewardedVideo, nullptr,
        [&](std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight) {
            steps.push_back(insight ? "load with insight" : "load without");
            throw std::runtime_error("the adapter broke");
        },
        [&] { steps.push_back("failed"); });
    EXPECT_THAT(NeftaCalls("GetInsights"), ElementsAre("GetInsights(8,none)"));
    world().Advance(0.3f);
    // Both callbacks run for this one request: the exception from the load callback is caught and
    // logged, and the failed callback follows. In a track that leads to the same delayed retry as
    // a failed load.
    EXPECT_THAT(steps, ElementsAre("load with insight", "failed"));
    EXPECT_EQ(Count("[NeftaInsightsDispatcher] Insights load path for RewardedVideo threw - "
                    "routing to the failure backoff: "),
              1u);
}

// --- The service and the wrapper's SDK calls ------------------------------------------

TEST_F(NeftaTracksTest, TheLoggingSwitchIsStoredBeforeTheWrapperIsReadyAndAppliedWhenItIs) {
    EXPECT_FALSE(NeftaService::LoggingEnabled());
    EXPECT_FALSE(NeftaService::TrySetLoggingEnabled(true)) << "no wrapper yet";
    // The fallback of -1 tells a stored 0 or 1 from a key that is absent.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(NeftaService::LoggingEnabledPrefKey, -1), 1);
    EXPECT_EQ(NeftaService::TryGetNuid(), std::nullopt);

    wrapper->Initialize();
    EXPECT_FALSE(NeftaService::IsAvailable()) << "only once the SDK is ready";
    world().Advance(0.3f);
    ASSERT_TRUE(NeftaService::IsAvailable());
    // EnableLogging(true) comes from the switch stored at the start of the test: once the SDK is
    // ready it is applied without a further call from here.
    EXPECT_THAT(NeftaCalls(""), ElementsAre("InitWithAppId(app-id)", "EnableLogging(true)"));
    EXPECT_EQ(NeftaService::TryGetNuid(), std::optional<std::string>("nefta-standin-nuid"));
    EXPECT_TRUE(NeftaService::TrySetLoggingEnabled(false));
    EXPECT_FALSE(NeftaStandIn::IsLoggingEnabled());

    // The SDK failing never reaches the callers.
    NeftaStandIn::script().throwOnGetNuid = true;
    NeftaStandIn::script().throwOnEnableLogging = true;
    EXPECT_EQ(wrapper->GetNuid(), std::nullopt);
    EXPECT_NO_THROW(wrapper->SetLoggingEnabled(true));
    EXPECT_EQ(NeftaService::TryGetNuid(), std::nullopt);
    // True although the SDK throws: the wrapper swallows the exception itself, so the service sees
    // a normal return.
    EXPECT_TRUE(NeftaService::TrySetLoggingEnabled(true));
    EXPECT_TRUE(NeftaService::LoggingEnabled());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::Nefta
