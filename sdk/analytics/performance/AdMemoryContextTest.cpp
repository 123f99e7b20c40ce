/*
 * Checks the ad memory telemetry at two levels. The first tests feed text straight to the
 * summary's encoder and decoder. The fixture tests drive the trigger, show and end calls against a
 * simulated Android runtime, then restart the process and read the summary back from the exit
 * record, as the next launch would. Snapshot and configuration come from the scope, so a test
 * changes them before the call that reads them, and tracking must be started first because the
 * context calls answer none without it.
 */
#include <gtest/gtest.h>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "sdk/analytics/performance/AdProcessStateSummary.h"
#include "sdk/analytics/performance/testing/MemoryTelemetryTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using S = AdProcessStateSummary;

// The time used here does not fit in 32 bits, so the round trip also proves that it stays 64-bit.
TEST(AdProcessStateSummaryTest, EncodesAndDecodesTheSixFields) {
    const std::string text = S::Encode("rv", "N", 812, 455, 1700000000123);
    EXPECT_EQ(text, "v1|rv|N|812|455|1700000000123");
    const auto state = S::TryDecode(text);
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, (AdProcessState{"rv", "N", 812, 455, 1700000000123}));

    // Unavailable figures are empty fields and read back as unavailable; '|' in a network
    // name cannot split the fields.
    const std::string blanks = S::Encode("fs", "Net|Work", -1, -1, -1);
    EXPECT_EQ(blanks, "v1|fs|Net_Work|||");
    EXPECT_EQ(*S::TryDecode(blanks), (AdProcessState{"fs", "Net_Work", -1, -1, -1}));
}

TEST(AdProcessStateSummaryTest, ALongNetworkNameIsCutToTheBudgetOnACharacterBoundary) {
    const std::string suffixOf = "|812|455|1700000000123";
    // The bytes left for the network once the fixed parts are counted. It is derived from
    // MaxBytes, so the cases below still hit the exact edge if the limit changes.
    const size_t budget = S::MaxBytes - std::string("v1|rv|").size() - suffixOf.size();
    struct Case {
        std::string network;
        std::string kept;
    };
    const std::string emoji = "\xF0\x9F\x8E\xB3";  // four bytes, a surrogate pair in UTF-16
    const std::string eacute = "\xC3\xA9";
    // With budget - 2 letters before the emoji, the cut lands on its third byte and steps back
    // two, to the lead byte. In the last case the cut lands on "z", so the emoji, which ends
    // exactly at the budget, is kept.
    const Case cases[] = {
        {std::string(200, 'a'), std::string(budget, 'a')},
        {std::string(budget, 'b'), std::string(budget, 'b')},
        // The character that would straddle the budget goes whole.
        {std::string(budget - 2, 'c') + emoji, std::string(budget - 2, 'c')},
        {std::string(budget - 1, 'd') + eacute, std::string(budget - 1, 'd')},
        {std::string(budget - 4, 'e') + emoji + "z", std::string(budget - 4, 'e') + emoji},
    };
    for (const Case& c : cases) {
        const std::string text = S::Encode("rv", c.network, 812, 455, 1700000000123);
        EXPECT_LE(text.size(), S::MaxBytes);
        EXPECT_EQ(text, "v1|rv|" + c.kept + suffixOf);
        ASSERT_TRUE(S::TryDecode(text));
        EXPECT_EQ(S::TryDecode(text)->AdNetwork, c.kept);
    }
    // A budget of zero or less leaves no room and gives empty text instead of wrapping to a huge
    // unsigned size.
    EXPECT_EQ(S::TruncateUtf8("abc", 0), "");
    EXPECT_EQ(S::TruncateUtf8("abc", -3), "");
}

TEST(AdProcessStateSummaryTest, OnlyAWellFormedSummaryDecodes) {
    // In order: empty text, one field too few, one too many, another version, an unknown ad type,
    // and a version in the wrong case.
    const char* rejected[] = {
        "",
        "v1|rv|N|812|455",
        "v1|rv|N|812|455|1|7",
        "v2|rv|N|812|455|1",
        "v1|ao|N|812|455|1",
        "V1|fs|N|812|455|1",
    };
    for (const char* text : rejected) EXPECT_FALSE(S::TryDecode(std::string(text))) << text;
    EXPECT_FALSE(S::TryDecode(std::nullopt));
    // A number field that is not plain digits reads as unavailable; the summary still counts.
    const auto odd = S::TryDecode(std::string("v1|fs||+5| 3|12x"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(*odd, (AdProcessState{"fs", "", -1, -1, -1}));
}

class AdMemoryContextTest : public ::testing::Test {
protected:
    // The summary this process left for the next one.
    std::vector<uint8_t> SummaryLeftBehind() {
        Engine::Android::AndroidRuntime::SimulateRestart();
        // The new process has its own activity manager.
        AndroidActivityManager::Internal::Reset();
        Engine::Android::AndroidJavaObject manager;
        // The manager is used under the same lock that the summary's writer takes.
        std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
        AndroidActivityManager::TryGet(manager);
        // The zeros ask for records of any process id and without a limit on their number. Android
        // lists the newest first, so index 0 is the process that has just ended.
        auto list = manager.Call<Engine::Android::AndroidJavaObject>(
            "getHistoricalProcessExitReasons", Engine::Application::identifier(), 0, 0);
        // No exit record and a cleared summary both come back as empty bytes, so callers cannot
        // tell them apart.
        if (list.Call<int32_t>("size") == 0) return {};
        return list.Call<Engine::Android::AndroidJavaObject>("get", 0).Call<std::vector<uint8_t>>(
            "getProcessStateSummary");
    }
    static std::string Text(const std::vector<uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    }
    // Returns void because gtest's ASSERT macros need that in a helper.
    void StartTracking() {
        LowMemorySessionTracker::Start();
        ASSERT_TRUE(LowMemorySessionTracker::IsEnabled());
    }
    Testing::MemoryTelemetryTestScope scope;
};

TEST_F(AdMemoryContextTest, WithTrackingOffNothingIsAnsweredOrWritten) {
    // Set before Start, so that tracking stays off and the three context calls take their early
    // return.
    scope.config.enabled = false;
    LowMemorySessionTracker::Start();
    EXPECT_FALSE(AdMemoryContext::ForTrigger());
    EXPECT_FALSE(AdMemoryContext::ForShown(AdMemoryFormat::Rewarded, "N"));
    EXPECT_FALSE(AdMemoryContext::ForEnded(AdMemoryFormat::Rewarded));
    EXPECT_EQ(S::Internal::ActiveFormat(), S::NoActiveFormat);
    EXPECT_TRUE(SummaryLeftBehind().empty());
}

// The show must return the same figures as the trigger, as the snapshot does not change in
// between. The interstitial's end finds the rewarded format active, so its clear does nothing.
TEST_F(AdMemoryContextTest, TheShowWritesTheSummaryAndItsOwnEndClearsIt) {
    StartTracking();
    const auto trigger = AdMemoryContext::ForTrigger();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(
        *trigger,
        (EventContextProperties{
            {"mem_avail_mb", 812}, {"mem_rss_mb", 455}, {"mem_peak_mb", 500}, {"mem_low", false}}));
    const auto shown = AdMemoryContext::ForShown(AdMemoryFormat::Rewarded, "N");
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, *trigger);
    // An interstitial ending meanwhile leaves the rewarded summary alone.
    AdMemoryContext::ForEnded(AdMemoryFormat::Interstitial);
    EXPECT_EQ(S::Internal::ActiveFormat(), static_cast<int32_t>(AdMemoryFormat::Rewarded));
    EXPECT_EQ(Text(SummaryLeftBehind()), "v1|rv|N|812|455|1700000000000");
}

TEST_F(AdMemoryContextTest, TheEndClearsTheSummaryOfItsFormat) {
    StartTracking();
    AdMemoryContext::ForShown(AdMemoryFormat::Interstitial, "N");
    AdMemoryContext::ForEnded(AdMemoryFormat::Interstitial);
    EXPECT_EQ(S::Internal::ActiveFormat(), S::NoActiveFormat);
    // The end overwrote the summary with zero bytes, so the exit record carries nothing.
    EXPECT_TRUE(SummaryLeftBehind().empty());
}

TEST_F(AdMemoryContextTest, BelowSdk30NoSummaryIsWrittenButTheContextStillGoes) {
    // One level below the 30 that the summary needs, so the write returns early while the context
    // is still built.
    Engine::Android::AndroidSettings::SetSdkInt(29);
    StartTracking();
    EXPECT_TRUE(AdMemoryContext::ForShown(AdMemoryFormat::Interstitial, "N"));
    // Restored before reading back, since the exit reasons are themselves an API 30 call.
    Engine::Android::AndroidSettings::SetSdkInt(Engine::Android::AndroidSettings::kDefaultSdkInt);
    EXPECT_TRUE(SummaryLeftBehind().empty());
}

TEST_F(AdMemoryContextTest, ThePeakGrowthIsAddedOnlyWhenBothPeaksAreKnownAndItGrew) {
    StartTracking();
    struct Case {
        const char* what;
        std::optional<int32_t> peakAtShow;  // none: no show recorded
        int32_t peakAtEnd;
        std::optional<int32_t> delta;
    };
    // The cases share one process state. Each end resets the stored peak, so "no show" really
    // starts without one although earlier cases recorded 500.
    const Case cases[] = {
        {"grew", 500, 640, 140},
        {"unchanged", 500, 500, std::nullopt},
        {"fell", 500, 300, std::nullopt},
        {"unknown at show", -1, 640, std::nullopt},
        {"unknown at end", 500, -1, std::nullopt},
        {"no show", std::nullopt, 640, std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.peakAtShow) {
            scope.snapshot.PeakMbyte = *c.peakAtShow;
            AdMemoryContext::ForShown(AdMemoryFormat::Rewarded, "N");
        }
        // Changed between show and end, so the two calls see different peaks.
        scope.snapshot.PeakMbyte = c.peakAtEnd;
        const auto ended = AdMemoryContext::ForEnded(AdMemoryFormat::Rewarded);
        ASSERT_TRUE(ended) << c.what;
        const ContextValue* delta = ended->Find("mem_peak_delta_mb");
        if (c.delta) {
            ASSERT_TRUE(delta) << c.what;
            EXPECT_EQ(*delta, ContextValue(*c.delta)) << c.what;
        } else {
            EXPECT_FALSE(delta) << c.what;
        }
        // The end's own peak is reported whenever it is known, whether or not there is a growth
        // figure.
        EXPECT_EQ(ended->Contains("mem_peak_mb"), c.peakAtEnd >= 0) << c.what;
    }
}

TEST_F(AdMemoryContextTest, AnUnreadableSnapshotGivesNoContextAtAll) {
    StartTracking();
    scope.snapshot = MemorySnapshot::None();
    EXPECT_FALSE(AdMemoryContext::ForTrigger());
    EXPECT_FALSE(AdMemoryContext::ForEnded(AdMemoryFormat::Rewarded));
    // The show answers none but still writes its summary: the two memory fields are empty, while
    // the time is filled because it does not come from the snapshot.
    EXPECT_FALSE(AdMemoryContext::ForShown(AdMemoryFormat::Rewarded, "N"));
    EXPECT_EQ(Text(SummaryLeftBehind()), "v1|rv|N|||1700000000000");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
