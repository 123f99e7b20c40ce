// The context-signals adapter over the platform that has no vendor SDK.

#include <gtest/gtest.h>

#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavContextSDKSignalsCollector.h"
#include "sdk/ads/quav/QuavTestSupport.h"

namespace {
using namespace Zantry::QUAV;
using ContextSDK::QuavContextSDK;
using ContextSDK::QuavContextSDKConfig;
using Internal::QuavContextSDKSignalsCollector;

class QuavContextSDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuavContextSDK::ResetForTests();
        log = Testing::RecordingQuavLogger::Install();
    }
    void TearDown() override {
        Internal::QuavLogger::SetCustomLogger(nullptr);
        QuavContextSDK::ResetForTests();
    }
    static QuavContextSDKConfig Config(bool enabled, std::string key, uint32_t delay = 150) {
        QuavContextSDKConfig c;
        c.enabled = enabled;
        c.licenseKey = std::move(key);
        c.delay = delay;
        return c;
    }
    std::shared_ptr<Testing::RecordingQuavLogger> log;
};

TEST_F(QuavContextSDKTest, AnEnabledConfigurationWithAKeyForwardsTriggersWithTheirPlacement) {
    const auto config = Config(true, "secret-licence-7", 90);
    QuavContextSDKSignalsCollector collector(&config);
    EXPECT_EQ(QuavContextSDK::LatestPlacement(), std::nullopt);
    EXPECT_EQ(QuavContextSDK::LoadedContextSDKConfig().delay, 90u);

    collector.CollectAdLoadRequestSignals(QuavAdFormat::Interstitial, "i1");
    EXPECT_EQ(QuavContextSDK::LatestPlacement(), "interstitial");
    collector.CollectAdClosedSignals(QuavAdFormat::RewardedVideo, {"r1"});
    EXPECT_EQ(QuavContextSDK::LatestPlacement(), "rv");
    collector.CollectAdShownSignals(static_cast<QuavAdFormat>(5), "x");
    EXPECT_EQ(QuavContextSDK::LatestPlacement(), std::nullopt);

    EXPECT_TRUE(QuavContextSDK::LatestSignals().empty());
    EXPECT_EQ(collector.GetLatestSignals().dump(), "{}");
    EXPECT_EQ(log->Count(QuavLogLevel::Debug, "90"), 1u);
    for (const auto& line : log->Lines())
        EXPECT_EQ(line.message.find("secret-licence-7"), std::string::npos) << line.message;
    EXPECT_FALSE(QuavContextSDK::IsSdkInitialized());
    EXPECT_EQ(QuavContextSDK::SDKLicenseKey(), "");
}

TEST_F(QuavContextSDKTest, ADisabledConfigurationOrAnEmptyKeyLeavesTheAdapterAsleep) {
    struct Case {
        QuavContextSDKConfig config;
        const char* warning;
    } cases[] = {
        {Config(false, "key", 42),
         "ContextSDK could not be initialized because the configuration is disabled."},
        {Config(true, "", 43),
         "ContextSDK could not be initialized because the license key is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        QuavContextSDK::ResetForTests();
        log->Clear();
        QuavContextSDKSignalsCollector collector(&c.config);
        EXPECT_EQ(log->Count(QuavLogLevel::Warning, c.warning), 1u);
        // The debugger page still sees the configuration it was given.
        EXPECT_EQ(QuavContextSDK::LoadedContextSDKConfig().delay, c.config.delay);
        EXPECT_EQ(QuavContextSDK::LoadedContextSDKConfig().enabled, c.config.enabled);
        collector.CollectAdLoadRequestSignals(QuavAdFormat::Interstitial, "i");
        EXPECT_EQ(QuavContextSDK::LatestPlacement(), std::nullopt);
        EXPECT_EQ(collector.GetLatestSignals().dump(), "{}");
    }
}

TEST_F(QuavContextSDKTest, OnlyTheFirstInitializeCountsAndANullConfigurationThrows) {
    QuavContextSDK sdk;
    EXPECT_THROW(sdk.Initialize(nullptr), std::invalid_argument);
    const auto first = Config(true, "k", 10);
    const auto second = Config(true, "k", 20);
    sdk.Initialize(&first);
    sdk.Initialize(&second);
    EXPECT_EQ(QuavContextSDK::LoadedContextSDKConfig().delay, 10u);
    EXPECT_EQ(QuavContextSDKConfig().delay, QuavContextSDKConfig::DefaultDelay);
}

TEST_F(QuavContextSDKTest, TextsBecomeFlagsIntegersFloatingValuesOrStayTexts) {
    const auto typed = ContextSDK::QuavContextSdkUtils::ConvertToTypedValues(
        {{"a", "TRUE"}, {"b", "42"}, {"c", "1.5"}, {"d", "abc"}, {"e", " -7 "}, {"f", "+3"},
         {"g", "99999999999"}, {"h", ""}});
    EXPECT_EQ(typed["a"], true);
    EXPECT_TRUE(typed["b"].is_number_integer());
    EXPECT_EQ(typed["b"], 42);
    EXPECT_TRUE(typed["c"].is_number_float());
    EXPECT_EQ(typed["c"], 1.5);
    EXPECT_EQ(typed["d"], "abc");
    EXPECT_EQ(typed["e"], -7);
    EXPECT_EQ(typed["f"], 3);
    EXPECT_TRUE(typed["g"].is_number_float());  // beyond 32 bits
    EXPECT_EQ(typed["h"], "");
}

}  // namespace
