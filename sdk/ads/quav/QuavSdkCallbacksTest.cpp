/*
 * Checks the way from an event text to its subscribers, and below that the number and default
 * rules of QuavSdkUtils. Most tests subscribe, often through Recorder, pass a text to ForwardEvent
 * and then call world.Step(1), which runs the deliveries queued in the executor; what arrives
 * before the step was delivered at once. The events are shared by the whole process, so the
 * fixture clears their subscribers after each test. A recording logger takes the place of the
 * usual one, which lets the tests count warnings and errors.
 */
#include "sdk/ads/quav/QuavSdkCallbacks.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavSdkUtils.h"
#include "sdk/ads/quav/QuavTestSupport.h"

namespace {
using Zantry::QUAV::QuavAdInfo;
using Zantry::QUAV::QuavErrorInfo;
using Zantry::QUAV::QuavLogLevel;
using Zantry::QUAV::QuavSdkCallbacks;
using Zantry::QUAV::Internal::QuavEngineThreadExecutor;
using Zantry::QUAV::Internal::QuavSdkUtils;
using Zantry::QUAV::Testing::RecordingQuavLogger;
using Callbacks = QuavSdkCallbacks;

// Every event a subscriber received: which event, on which thread, with what.
struct Received {
    // The recorder's own label, such as "Interstitial.OnAdLoaded", not the name inside the event
    // text.
    std::string event;
    // The argument's ToString() text; the rewarded hidden event puts its flag in front, as in
    // "true [QuavAdInfo: ...]".
    std::string payload;
    // Taken inside the handler, so it is the thread that made the delivery.
    std::thread::id thread;
};

// The handlers capture this and stay subscribed until TearDown, when a Recorder local to the test
// is already gone. A test that uses one must therefore step the world after its last queued event,
// before it returns.
class Recorder {
public:
    void SubscribeAll() {
        // All thirteen events are watched, so a text that reaches a wrong event, or two events,
        // shows up as well as one that reaches none.
        Ad(Callbacks::Interstitial::OnAdLoaded(), "Interstitial.OnAdLoaded");
        Error(Callbacks::Interstitial::OnAdLoadFailed(), "Interstitial.OnAdLoadFailed");
        Ad(Callbacks::Interstitial::OnAdDisplayed(), "Interstitial.OnAdDisplayed");
        Ad(Callbacks::Interstitial::OnAdClicked(), "Interstitial.OnAdClicked");
        Ad(Callbacks::Interstitial::OnAdImpression(), "Interstitial.OnAdImpression");
        Ad(Callbacks::Interstitial::OnAdHidden(), "Interstitial.OnAdHidden");
        Ad(Callbacks::Rewarded::OnAdLoaded(), "Rewarded.OnAdLoaded");
        Error(Callbacks::Rewarded::OnAdLoadFailed(), "Rewarded.OnAdLoadFailed");
        Ad(Callbacks::Rewarded::OnAdDisplayed(), "Rewarded.OnAdDisplayed");
        Ad(Callbacks::Rewarded::OnAdClicked(), "Rewarded.OnAdClicked");
        Ad(Callbacks::Rewarded::OnAdImpression(), "Rewarded.OnAdImpression");
        Callbacks::Rewarded::OnAdHidden() += [this](bool reward, const QuavAdInfo& info) {
            Add("Rewarded.OnAdHidden",
                std::string(reward ? "true" : "false") + " " + info.ToString());
        };
        Callbacks::OnSdkInitialized() +=
            [this](bool ok) { Add("OnSdkInitialized", ok ? "true" : "false"); };
    }
    std::vector<Received> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Leaves an empty list behind, so each Take() returns what came since the previous one.
        return std::exchange(received_, {});
    }

private:
    void Ad(Callbacks::AdEvent& e, std::string name) {
        // name is captured by value because the parameter is gone long before the event fires.
        e += [this, name](const QuavAdInfo& info) { Add(name, info.ToString()); };
    }
    void Error(Callbacks::ErrorEvent& e, std::string name) {
        e += [this, name](const QuavErrorInfo& info) { Add(name, info.ToString()); };
    }
    void Add(const std::string& event, std::string payload) {
        // Impressions are added from the plug-in's thread and the other events from the main
        // thread, hence the lock here and in Take().
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back({event, std::move(payload), std::this_thread::get_id()});
    }
    std::mutex mutex_;
    std::vector<Received> received_;
};

class QuavCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued deliveries need the executor. QuavSdkBase::Initialize normally sets it up, but
        // these tests call ForwardEvent directly and never pass through there.
        QuavEngineThreadExecutor::InitializeIfNeeded();
        log = RecordingQuavLogger::Install();
    }
    void TearDown() override {
        // Runs what the test left queued while the subscribers and the recording logger are still
        // in place, so that nothing spills into the next test.
        world.Step(1);
        QuavSdkCallbacks::ClearAllSubscribers();
        Zantry::QUAV::Internal::QuavLogger::SetCustomLogger(nullptr);
    }
    Engine::Testing::TestWorld world;
    std::shared_ptr<RecordingQuavLogger> log;
};

// Builds the text expected from QuavAdInfo::ToString(): the name first, then the remaining members
// as given in rest.
std::string Info(const std::string& name, const std::string& rest) {
    return "[QuavAdInfo: name=" + name + ", " + rest + "]";
}

TEST_F(QuavCallbacksTest, EveryEventTextReachesItsEventWithTheMembersReadAsTheirDefaults) {
    struct Case {
        const char* text;
        const char* event;    // empty: nothing delivered
        std::string payload;  // what the subscriber saw
    };
    const std::string full = R"("id":"a1","adFormat":"fmt","revenue":0.25,"creativeId":"c9")";
    const std::string fullInfo = "id=a1, adFormat=fmt, revenue=0.25, creativeId=c9";
    // The result for a text that carries just a name: empty strings, and a revenue of 0 printed
    // without decimals.
    const std::string bare = "id=, adFormat=, revenue=0, creativeId=";
    auto ad = [&](const char* name) {
        return "{\"name\":\"" + std::string(name) + "\"," + full + "}";
    };
    // Indexes 0 to 10 cover the initialisation event and the events that carry ad info alone, 11
    // to 15 the error code, 16 to 20 the reward flag, 21 to 23 unusual revenue and id values, and
    // 24 and 25 names that differ from a real one in case alone. The table below keeps c_str()
    // pointers into these strings, so the vector must stay alive and unchanged while it is used.
    const std::vector<std::string> texts = {
        R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":true})",
        R"({"name":"OnSdkInitializedEvent"})",
        ad("OnInterstitialLoadedEvent"),
        ad("OnInterstitialDisplayedEvent"),
        ad("OnInterstitialClickedEvent"),
        ad("OnInterstitialImpressionEvent"),
        ad("OnInterstitialHiddenEvent"),
        ad("OnRewardedAdLoadedEvent"),
        ad("OnRewardedAdDisplayedEvent"),
        ad("OnRewardedAdClickedEvent"),
        ad("OnRewardedAdImpressionEvent"),
        R"({"name":"OnInterstitialLoadFailedEvent","errorCode":3.0,"errorMessage":"no fill"})",
        R"({"name":"OnRewardedAdLoadFailedEvent","errorCode":"x7","errorMessage":"bad"})",
        R"({"name":"OnInterstitialLoadFailedEvent"})",
        R"({"name":"OnInterstitialLoadFailedEvent","errorCode":"3.5"})",
        R"({"name":"OnRewardedAdLoadFailedEvent","errorCode":" (1,204) "})",
        R"({"name":"OnRewardedAdHiddenEvent","id":"r1"})",
        R"({"name":"OnRewardedAdHiddenEvent","rewardUser":"false"})",
        R"({"name":"OnRewardedAdHiddenEvent","rewardUser":" TRUE "})",
        R"({"name":"OnRewardedAdHiddenEvent","rewardUser":false})",
        R"({"name":"OnRewardedAdHiddenEvent","rewardUser":0})",
        R"({"name":"OnInterstitialLoadedEvent","revenue":"1e-3"})",
        R"({"name":"OnInterstitialLoadedEvent","revenue":"lots","id":null})",
        R"({"name":"OnInterstitialLoadedEvent","id":12,"creativeId":true})",
        R"({"name":"onInterstitialLoadedEvent"})",
        R"({"name":"OnInterstitialLoadedevent"})",
    };
    // Rows refer to texts by index, so a text inserted in the middle shifts the rows after it.
    // Some values need tracing: errorCode 3.0 is whole and gives 3, "3.5" is not and gives -1, and
    // " (1,204) " loses its spaces and comma and turns negative through the parentheses, giving
    // -1204. rewardUser " TRUE " is accepted despite spaces and capitals. The revenue "1e-3"
    // becomes 0.001 and "lots" falls back to 0, while the id 12 and the creativeId true turn into
    // the texts "12" and "True".
    const Case cases[] = {
        {texts[0].c_str(), "OnSdkInitialized", "true"},
        {texts[1].c_str(), "OnSdkInitialized", "false"},
        {texts[2].c_str(), "Interstitial.OnAdLoaded", Info("OnInterstitialLoadedEvent", fullInfo)},
        {texts[3].c_str(), "Interstitial.OnAdDisplayed",
         Info("OnInterstitialDisplayedEvent", fullInfo)},
        {texts[4].c_str(), "Interstitial.OnAdClicked",
         Info("OnInterstitialClickedEvent", fullInfo)},
        {texts[5].c_str(), "Interstitial.OnAdImpression",
         Info("OnInterstitialImpressionEvent", fullInfo)},
        {texts[6].c_str(), "Interstitial.OnAdHidden", Info("OnInterstitialHiddenEvent", fullInfo)},
        {texts[7].c_str(), "Rewarded.OnAdLoaded", Info("OnRewardedAdLoadedEvent", fullInfo)},
        {texts[8].c_str(), "Rewarded.OnAdDisplayed", Info("OnRewardedAdDisplayedEvent", fullInfo)},
        {texts[9].c_str(), "Rewarded.OnAdClicked", Info("OnRewardedAdClickedEvent", fullInfo)},
        {texts[10].c_str(), "Rewarded.OnAdImpression",
         Info("OnRewardedAdImpressionEvent", fullInfo)},
        {texts[11].c_str(), "Interstitial.OnAdLoadFailed", "[ErrorInfo code: 3, message: no fill]"},
        {texts[12].c_str(), "Rewarded.OnAdLoadFailed", "[ErrorInfo code: -1, message: bad]"},
        {texts[13].c_str(), "Interstitial.OnAdLoadFailed", "[ErrorInfo code: -1, message: ]"},
        {texts[14].c_str(), "Interstitial.OnAdLoadFailed", "[ErrorInfo code: -1, message: ]"},
        {texts[15].c_str(), "Rewarded.OnAdLoadFailed", "[ErrorInfo code: -1204, message: ]"},
        {texts[16].c_str(), "Rewarded.OnAdHidden",
         "true " + Info("OnRewardedAdHiddenEvent", "id=r1, adFormat=, revenue=0, creativeId=")},
        {texts[17].c_str(), "Rewarded.OnAdHidden",
         "false " + Info("OnRewardedAdHiddenEvent", bare)},
        {texts[18].c_str(), "Rewarded.OnAdHidden", "true " + Info("OnRewardedAdHiddenEvent", bare)},
        {texts[19].c_str(), "Rewarded.OnAdHidden",
         "false " + Info("OnRewardedAdHiddenEvent", bare)},
        {texts[20].c_str(), "Rewarded.OnAdHidden", "true " + Info("OnRewardedAdHiddenEvent", bare)},
        {texts[21].c_str(), "Interstitial.OnAdLoaded",
         Info("OnInterstitialLoadedEvent", "id=, adFormat=, revenue=0.001, creativeId=")},
        {texts[22].c_str(), "Interstitial.OnAdLoaded", Info("OnInterstitialLoadedEvent", bare)},
        {texts[23].c_str(), "Interstitial.OnAdLoaded",
         Info("OnInterstitialLoadedEvent", "id=12, adFormat=, revenue=0, creativeId=True")},
        {texts[24].c_str(), "", ""},
        {texts[25].c_str(), "", ""},
    };
    Recorder recorder;
    recorder.SubscribeAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each row, so the single warning counted below belongs to this text.
        log->Clear();
        QuavSdkCallbacks::ForwardEvent(std::string(c.text));
        world.Step(1);
        const std::vector<Received> got = recorder.Take();
        if (*c.event == '\0') {
            EXPECT_TRUE(got.empty());
            // substr(9, 25) cuts the name out of the text: the opening {"name":" is 9 characters
            // long and both unknown names have 25. A further row of this kind needs a name of the
            // same length.
            EXPECT_EQ(log->Count(QuavLogLevel::Warning, "Unknown QUAV Ads event fired: " +
                                                            std::string(c.text).substr(9, 25)),
                      1u);
            continue;
        }
        // ASSERT leaves the test on failure, which matters because got[0] is read next. A size of
        // 1 after the step also shows that no second delivery was queued.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].event, c.event);
        EXPECT_EQ(got[0].payload, c.payload);
    }
}

// These inputs are reported by ForwardEvent itself and do not throw; the broken JSON at the end is
// the contrast.
TEST_F(QuavCallbacksTest, TextsWithoutAnObjectOrANameAreLoggedAndDeliverNothing) {
    struct Case {
        std::optional<std::string> text;
        const char* error;
    };
    const Case cases[] = {
        {std::nullopt, "Failed to forward event due to invalid event data"},
        {"null", "Failed to forward event due to invalid event data"},
        {"[1,2]", "Failed to forward event due to invalid event data"},
        {R"({"id":"a"})", "Event name is missing in the forwarded event data"},
        {R"({"name":""})", "Event name is missing in the forwarded event data"},
    };
    Recorder recorder;
    recorder.SubscribeAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<null>"));
        // Without this the two rows that share an error text with an earlier row would count its
        // line as well.
        log->Clear();
        QuavSdkCallbacks::ForwardEvent(c.text);
        world.Step(1);
        EXPECT_TRUE(recorder.Take().empty());
        EXPECT_EQ(log->Count(QuavLogLevel::Error, c.error), 1u);
    }
    // ForwardEvent is called without the bridge, so the exception surfaces here; behind the
    // bridge, HandleEventBackgroundCallback catches and logs it.
    EXPECT_ANY_THROW(QuavSdkCallbacks::ForwardEvent(std::string("{oops")));
}

TEST_F(QuavCallbacksTest, ImpressionsRunOnThePluginThreadAndEverythingElseOnTheMainThread) {
    Recorder recorder;
    recorder.SubscribeAll();
    // Written by the plug-in thread and read after join(), which orders the two accesses, so no
    // lock is needed.
    std::thread::id pluginThread;
    std::vector<Received> beforeFrame;
    std::thread plugin([&] {
        pluginThread = std::this_thread::get_id();
        // The impression is sent between two queued events and still arrives before both, which
        // shows that it does not pass through the queue.
        QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnRewardedAdLoadedEvent"})"));
        QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnRewardedAdImpressionEvent"})"));
        QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnRewardedAdHiddenEvent"})"));
    });
    plugin.join();
    beforeFrame = recorder.Take();
    ASSERT_EQ(beforeFrame.size(), 1u) << "only the impression is delivered at once";
    EXPECT_EQ(beforeFrame[0].event, "Rewarded.OnAdImpression");
    EXPECT_EQ(beforeFrame[0].thread, pluginThread);

    world.Step(1);
    const std::vector<Received> queued = recorder.Take();
    ASSERT_EQ(queued.size(), 2u);
    // Queued events keep the order in which their texts arrived: loaded, then hidden.
    EXPECT_EQ(queued[0].event, "Rewarded.OnAdLoaded");
    EXPECT_EQ(queued[1].event, "Rewarded.OnAdHidden");
    for (const Received& r : queued) EXPECT_EQ(r.thread, std::this_thread::get_id());
}

TEST_F(QuavCallbacksTest, AQueuedDeliveryGoesToTheSubscribersOfTheMomentTheTextArrived) {
    int early = 0, late = 0;
    // Kept in a variable so that -= can be given the same handler that += received.
    Callbacks::AdEvent::Handler earlyHandler = [&](const QuavAdInfo&) { ++early; };
    Callbacks::Interstitial::OnAdHidden() += earlyHandler;
    // The text arrives while early is the sole subscriber. The two lines after it swap the
    // subscribers with the delivery still queued, so the step serves the old snapshot: early
    // becomes 1 and late stays 0.
    QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnInterstitialHiddenEvent"})"));
    Callbacks::Interstitial::OnAdHidden() -= earlyHandler;
    Callbacks::Interstitial::OnAdHidden() += [&](const QuavAdInfo&) { ++late; };
    world.Step(1);
    EXPECT_EQ(early, 1) << "unsubscribed while queued, still gets that one event";
    EXPECT_EQ(late, 0);

    // A second text takes a new snapshot that holds late alone, so early stays at 1 and late goes
    // to 1.
    QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnInterstitialHiddenEvent"})"));
    world.Step(1);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(QuavCallbacksTest, MoreThanFiveSubscribersWarnAtEveryDeliveryAndAllAreCalled) {
    int calls = 0;
    // Add() is used here because it gives each subscriber a name for the warning to print. i runs
    // from 0 to 5, so the sixth subscriber, the first above the threshold, is OnClicked5.
    for (int i = 0; i < 6; ++i)
        Callbacks::Rewarded::OnAdClicked().Add([&](const QuavAdInfo&) { ++calls; },
                                               "OnClicked" + std::to_string(i));
    for (int i = 0; i < 2; ++i)
        QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnRewardedAdClickedEvent"})"));
    world.Step(1);
    // Six subscribers times two events make 12 calls, while the warning comes once for each event,
    // hence 2 below.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(log->Count(QuavLogLevel::Warning, "Event OnClicked5 has too many subscribers (>5)"),
              2u);
}

TEST_F(QuavCallbacksTest, AnImpressionWithoutSubscribersIsSilent) {
    QuavSdkCallbacks::ForwardEvent(
        std::string(R"({"name":"OnInterstitialImpressionEvent","revenue":0.5})"));
    world.Step(1);
    // No line of any level is expected: the event name is known, and InvokeEvent returns on the
    // empty snapshot before it logs.
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(QuavCallbacksTest, AThrowingImpressionSubscriberStopsThatDeliveryAndIsLogged) {
    int second = 0;
    Callbacks::Interstitial::OnAdImpression() +=
        [](const QuavAdInfo&) { throw std::runtime_error("impression broke"); };
    // Added after the throwing handler, so it is the one that the broken-off loop no longer
    // reaches.
    Callbacks::Interstitial::OnAdImpression() += [&](const QuavAdInfo&) { ++second; };
    QuavSdkCallbacks::ForwardEvent(std::string(R"({"name":"OnInterstitialImpressionEvent"})"));
    // Checked without a step, because an impression's calls and its error line are both finished
    // when ForwardEvent returns.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log->Count(QuavLogLevel::Error,
                         "Error in event: OnInterstitialImpressionEvent, "
                         "std::runtime_error: impression broke"),
              1u);
}

TEST_F(QuavCallbacksTest, TheRewardedHiddenDeliveryIsLoggedWithItsTwoArguments) {
    // The handler does nothing but has to be there: without a subscriber InvokeEvent returns
    // before the debug line.
    Callbacks::Rewarded::OnAdHidden() += [](bool, const QuavAdInfo&) {};
    QuavSdkCallbacks::ForwardEvent(
        std::string(R"({"name":"OnRewardedAdHiddenEvent","id":"r2","rewardUser":true})"));
    // The line is written when the text arrives, so no step comes first; the queued call itself
    // runs in the step of TearDown.
    EXPECT_EQ(log->Count(QuavLogLevel::Debug,
                         "Invoking event: OnRewardedAdHiddenEvent. Params: True, "
                         "[QuavAdInfo: name=OnRewardedAdHiddenEvent, id=r2, adFormat=, "
                         "revenue=0, creativeId=]"),
              1u);
}

TEST(QuavSdkUtilsTest, NumbersAreReadWithEveryInvariantNumberStyle) {
    struct Case {
        const char* text;
        // nullopt means that the parser refuses the text, which is where the dictionary readers
        // fall back to their default.
        std::optional<int32_t> asInt;
        std::optional<double> asDouble;
    };
    // The integer reading needs a whole value within int32: "3.0" and "1.5E1" pass as 3 and 15,
    // "3.5" does not. A minus may lead or trail and parentheses negate, so "12-" is -12 and "(7)"
    // is -7, but two signs are refused. A comma is accepted after a digit, not at the start.
    // 2147483648 is one above the int32 maximum and remains a double, while 1e400 exceeds double
    // as well. The lowest int32 is spelled -2147483647 - 1 because the literal 2147483648 does not
    // fit an int.
    const Case cases[] = {
        {"3", 3, 3.0},
        {"3.0", 3, 3.0},
        {"3.5", std::nullopt, 3.5},
        {"1e-3", std::nullopt, 0.001},
        {"1.5E1", 15, 15.0},
        {" -12 ", -12, -12.0},
        {"12-", -12, -12.0},
        {"(7)", -7, -7.0},
        {"1,000", 1000, 1000.0},
        {"\xC2\xA4"
         "5",
         5, 5.0},
        {"+.5", std::nullopt, 0.5},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"-2147483648", -2147483647 - 1, -2147483648.0},
        {"1e400", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {",5", std::nullopt, std::nullopt},
        {"True", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuavSdkUtils::ParseInvariantInt(c.text), c.asInt);
        // The doubles are compared exactly, without a tolerance, so "1e-3" must give the very
        // value that the literal 0.001 has.
        EXPECT_EQ(QuavSdkUtils::ParseInvariantDouble(c.text), c.asDouble);
    }
}

TEST(QuavSdkUtilsTest, ANullMapOrANullValueGivesTheDefault) {
    const auto map = QuavSdkUtils::ParseEventMap(R"({"a":null,"n":7,"b":"maybe"})");
    // The lines below dereference map, so the test must stop here if parsing gave nothing.
    ASSERT_TRUE(map);
    // A null map and a null value both give the default -1; the 7 read from "n" shows that a
    // present value wins over it.
    EXPECT_EQ(QuavSdkUtils::GetIntFromDictionary(nullptr, "n", -1), -1);
    EXPECT_EQ(QuavSdkUtils::GetIntFromDictionary(&*map, "a", -1), -1);
    EXPECT_EQ(QuavSdkUtils::GetIntFromDictionary(&*map, "n", -1), 7);
    EXPECT_EQ(QuavSdkUtils::GetStringFromDictionary(&*map, "a", "dflt"), "dflt");
    // "maybe" is not a bool, so the answer follows the default; asking with both defaults rules
    // out a fixed result.
    EXPECT_TRUE(QuavSdkUtils::GetBoolFromDictionary(&*map, "b", true));
    EXPECT_FALSE(QuavSdkUtils::GetBoolFromDictionary(&*map, "b", false));
}

}  // namespace
