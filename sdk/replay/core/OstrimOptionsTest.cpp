/*
 * Checks both forms of OstrimOptions::Clamp by feeding in option values and comparing the returned
 * copy. A table drives the numeric limits, while separate tests cover the trimmed URL, the copied
 * flags and the null pointer. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/replay/core/OstrimOptions.h"

namespace {

using OstrimCore::OstrimOptions;

TEST(OstrimOptionsTest, ClampBringsEveryNumberIntoRangeAndKeepsTheInput) {
    struct Case {
        int fps, shortSide, maxDuration, maxDiskMb;
        int wantFps, wantShortSide, wantMaxDuration, wantMaxDiskMb;
    };
    // Each row gives four inputs and then the four expected results. The rows cover values below,
    // at and above the limits, and odd sides: 241 gives 240 and 999 gives 998.
    const std::vector<Case> cases = {
        {15, 720, 1800, 1024, 15, 720, 1800, 1024},  // defaults stay
        {0, 0, 0, 0, 1, 240, 1, 1},
        {31, 5000, 1801, 1025, 30, 1080, 1800, 1024},
        {1, 241, 1, 1, 1, 240, 1, 1},
        {30, 999, 60, 512, 30, 998, 60, 512},
        {-5, -100, -1, -1, 1, 240, 1, 1},
    };
    for (const auto& c : cases) {
        OstrimOptions in;
        in.Fps = c.fps;
        in.ShortSide = c.shortSide;
        in.MaxDuration = c.maxDuration;
        in.MaxDiskMb = c.maxDiskMb;
        const OstrimOptions out = OstrimOptions::Clamp(in);
        EXPECT_EQ(out.Fps, c.wantFps) << c.fps;
        EXPECT_EQ(out.ShortSide, c.wantShortSide) << c.shortSide;
        EXPECT_EQ(out.MaxDuration, c.wantMaxDuration) << c.maxDuration;
        EXPECT_EQ(out.MaxDiskMb, c.wantMaxDiskMb) << c.maxDiskMb;
        // The input must still hold its raw number, for instance 31 after a call that returned 30.
        EXPECT_EQ(in.Fps, c.fps);
    }
}

TEST(OstrimOptionsTest, DefaultsAndUrlTrimming) {
    OstrimOptions o;
    EXPECT_FALSE(o.SessionReplayEnabled);
    EXPECT_FALSE(o.WifiOnly);
    EXPECT_TRUE(o.AllowBackground);
    EXPECT_FALSE(o.ConfigUrl.has_value());

    o.SessionReplayEnabled = true;
    o.ConfigUrl = "  https://replay.example/  ";
    auto c = OstrimOptions::Clamp(o);
    EXPECT_TRUE(c.SessionReplayEnabled);
    EXPECT_EQ(c.ConfigUrl, "https://replay.example/");
    // Blanks only must come back as no URL at all, not as an empty string.
    o.ConfigUrl = "   ";
    EXPECT_FALSE(OstrimOptions::Clamp(o).ConfigUrl.has_value());
}

TEST(OstrimOptionsTest, ANullInputGivesTheDefaultsAndFlagsAreCopied) {
    // A null literal can only pick the pointer overload, since no OstrimOptions can be made from
    // it implicitly.
    const OstrimOptions d = OstrimOptions::Clamp(nullptr);
    EXPECT_FALSE(d.SessionReplayEnabled);
    EXPECT_EQ(d.Fps, OstrimOptions::FpsDefault);
    EXPECT_EQ(d.ShortSide, OstrimOptions::ShortSideDefault);
    EXPECT_EQ(d.MaxDuration, OstrimOptions::MaxDurationDefault);
    EXPECT_EQ(d.MaxDiskMb, OstrimOptions::MaxDiskMbDefault);
    EXPECT_FALSE(d.WifiOnly);
    EXPECT_TRUE(d.AllowBackground);
    EXPECT_FALSE(d.ConfigUrl.has_value());

    OstrimOptions in;
    // Both flags are set against their defaults; otherwise a Clamp that forgot to copy them would
    // still pass.
    in.WifiOnly = true;
    in.AllowBackground = false;
    const OstrimOptions out = OstrimOptions::Clamp(&in);
    EXPECT_TRUE(out.WifiOnly);
    EXPECT_FALSE(out.AllowBackground);
}

}  // namespace
