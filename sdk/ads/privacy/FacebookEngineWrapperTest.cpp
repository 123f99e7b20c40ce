/*
 * Runs the Android consent wrapper against a scripted Java runtime and a settings class that
 * records its calls, then checks name-based editing of privacy data. A test decides whether the
 * Java class exists by calling Register or leaving it out, so the fixture has to undo
 * registrations, recorded calls and scripted failures, which are static and outlive a test.
 */
#include "sdk/ads/privacy/FacebookEngineWrapperAndroid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/android/JavaRuntime.h"
#include "sdk/ads/privacy/AdsPrivacyDataManager.h"
#include "sdk/ads/privacy/FacebookEngineWrapper.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "vendor/meta-audience/AudienceNetworkSettings.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vendor::MetaAudience::AudienceNetworkSettings;
using Options = AudienceNetworkSettings::DataProcessingOptions;

class FacebookEngineWrapperTest : public ::testing::Test {
protected:
    FacebookEngineWrapperTest() {
        Engine::Android::JavaRuntime::ClearFailures();
        AudienceNetworkSettings::ClearCalls();
    }
    ~FacebookEngineWrapperTest() override {
        // Without this a class registered by one test would still be found by the next, and the
        // missing-class case would depend on test order.
        AudienceNetworkSettings::Unregister();
        AudienceNetworkSettings::ClearCalls();
        Engine::Android::JavaRuntime::ClearFailures();
    }
    Testing::AdsTestEnvironment env;
};

TEST_F(FacebookEngineWrapperTest, DoNotSellSetsTheLimitedDataUseOptions) {
    AudienceNetworkSettings::Register();
    IFacebookEngineWrapper& wrapper = FacebookEngineWrapper::Instance();
    wrapper.SetConsent(true);
    wrapper.SetDoNotSell(true);
    wrapper.SetDoNotSell(false);
    // Two entries for three calls: SetConsent(true) adds none.
    EXPECT_THAT(AudienceNetworkSettings::Calls(),
                ElementsAre(Options{{"LDU"}, 1, 1000}, Options{{}, 0, 0}));
    EXPECT_EQ(
        env.core.engineLog->Count("[FacebookEngineWrapperAndroid] Enable FAN CCPA Data Processing"),
        1u);
    EXPECT_EQ(env.core.engineLog->Count(
                  "[FacebookEngineWrapperAndroid] Disable FAN CCPA Data Processing"),
              1u);
}

TEST_F(FacebookEngineWrapperTest, AMissingAudienceNetworkIsLoggedAndTheCallerGoesOn) {
    // Register is not called here, so the class lookup itself throws.
    FacebookEngineWrapperAndroid wrapper;
    EXPECT_NO_THROW(wrapper.SetDoNotSell(true));
    EXPECT_EQ(env.core.engineLog->Count(
                  "[FacebookEngineWrapperAndroid] Error setting FAN CCPA Data Processing: "
                  "java.lang.ClassNotFoundException: com.facebook.ads.AdSettings"),
              1u);

    // Now the class exists but its method throws, which covers the second way into the same catch
    // block.
    AudienceNetworkSettings::Register();
    Engine::Android::JavaRuntime::FailCalls(AudienceNetworkSettings::ClassName,
                                            "setDataProcessingOptions");
    EXPECT_NO_THROW(wrapper.SetDoNotSell(false));
    EXPECT_EQ(env.core.engineLog->Count("Error setting FAN CCPA Data Processing: "
                                        "java.lang.RuntimeException: scripted failure"),
              1u);
    EXPECT_THAT(AudienceNetworkSettings::Calls(), IsEmpty());
}

TEST_F(FacebookEngineWrapperTest, PrivacyDataEditsWorkByNetworkName) {
    std::vector<AdsPrivacyData> assets(2);
    assets[0].networks = {
        {"meta", "Meta", "u1"}, {"TAMSEL", "Tamsel", "u2"}, {"Bidmachine", "B", "u3"}};
    assets[1].networks = {{"GOOGLE", "Google", "u4"}};
    EXPECT_TRUE(assets[0].ContainsNetwork("TAMSEL"));
    assets[0].ReplaceNetwork({"meta", "Meta Audience", "u9"});
    EXPECT_EQ(assets[0].networks[0], (PrivacyNetwork{"meta", "Meta Audience", "u9"}));
    assets[0].SortByName();
    std::vector<std::string> names;
    for (const auto& n : assets[0].networks) names.push_back(n.name);
    // Case-blind order b, m, t; plain byte order would put "TAMSEL" before "meta".
    EXPECT_THAT(names, ElementsAre("Bidmachine", "meta", "TAMSEL"));

    const auto changed = AdsPrivacyDataManager::RemovePrivacyData(assets, "TAMSEL");
    ASSERT_EQ(changed.size(), 1u);
    // The pointer has to be the caller's own element, not a copy; assets[1] had no such network
    // and is not reported.
    EXPECT_EQ(changed[0], &assets[0]);
    EXPECT_FALSE(assets[0].ContainsNetwork("TAMSEL"));
    EXPECT_TRUE(AdsPrivacyDataManager::IsListed({"TAMSEL", "", ""}, true));
    // The flag only matters for the TAMSEL key: GOOGLE stays listed when it is false.
    EXPECT_FALSE(AdsPrivacyDataManager::IsListed({"TAMSEL", "", ""}, false));
    EXPECT_TRUE(AdsPrivacyDataManager::IsListed({"GOOGLE", "", ""}, false));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
