#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/replay/Ostrim.h"

namespace {

using OstrimCore::OstrimOptions;

TEST(OstrimOptionsTest, ClampBringsEveryNumberIntoRangeAndKeepsTheInput) {
    struct Case {
        int fps, shortSide, maxDuration, maxDiskMb;
        int wantFps, wantShortSide, wantMaxDuration, wantMaxDiskMb;
    };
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
    o.ConfigUrl = "   ";
    EXPECT_FALSE(OstrimOptions::Clamp(o).ConfigUrl.has_value());
}

class OstrimFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = Ostrim::Internal::session();
        s.configure = [this](const std::string& key, const OstrimOptions& o) {
            keys.push_back(key);
            fps.push_back(o.Fps);
        };
    }
    void TearDown() override { Ostrim::Internal::session() = {}; }
    std::vector<std::string> keys;
    std::vector<int> fps;
};

TEST_F(OstrimFacadeTest, ConfigureIgnoresABlankKeyAndHandsOnTrimmedKeyAndClampedOptions) {
    OstrimOptions o;
    o.Fps = 99;
    Ostrim::Configure("   ", o);
    Ostrim::Configure("", o);
    EXPECT_TRUE(keys.empty());
    Ostrim::Configure("  key-1 ", o);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "key-1");
    EXPECT_EQ(fps[0], 30);
}

}  // namespace
