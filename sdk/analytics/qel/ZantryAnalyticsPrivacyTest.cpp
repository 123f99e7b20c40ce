// The QEL network's privacy entry: listed only when a deployment sets the publisher's
// privacy-policy address.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/qel/ZantryAnalyticsPrivacy.h"
#include "sdk/startup/privacy/PrivacyUtils.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Privacy::PrivacyUtils;

class ZantryAnalyticsPrivacyTest : public ::testing::Test {
protected:
    ZantryAnalyticsPrivacyTest() : shippedRoot(Engine::Resources::root()) {
        // Settings of the test's own, never the shipped ones.
        Engine::Resources::SetRoot(resources.path());
        AnalyticsSettings::Reset();
        PrivacyUtils::Reset();
    }
    ~ZantryAnalyticsPrivacyTest() override {
        AnalyticsSettings::Reset();
        PrivacyUtils::Reset();
        Engine::Resources::SetRoot(shippedRoot);
    }
    static std::string Path() {
        return Engine::Resources::root() + "/ZMSettings/AnalyticsSettings_android_worldwide.json";
    }
    static void WriteAddress(const std::string& url) {
        std::filesystem::create_directories(Engine::Resources::root() + "/ZMSettings");
        std::ofstream(Path()) << R"({"platform":"android","store":"worldwide",)"
                              << R"("zantryPrivacyPolicyUrl":")" << url << R"("})";
    }

    Engine::Testing::TempDir resources;
    std::string shippedRoot;
};

TEST_F(ZantryAnalyticsPrivacyTest, TheDeploymentsAddressListsTheNetworkAsAnalytics) {
    WriteAddress("https://publisher.test/privacy");
    ZantryAnalyticsPrivacy::Register();
    const auto& infos = PrivacyUtils::GetAnalyticsPrivacyInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Name, "Zantry");
    EXPECT_EQ(infos[0].PrivacyPolicyUrl, "https://publisher.test/privacy");
    EXPECT_TRUE(PrivacyUtils::GetAdsPrivacyInfos().empty());
    EXPECT_EQ(ZantryAnalyticsPrivacy(AnalyticsSettings::Load()).GetSdkType(),
              Privacy::PrivacySDKType::Analytics);
}

TEST_F(ZantryAnalyticsPrivacyTest, WithoutTheAddressTheNetworkIsNotListed) {
    WriteAddress("");
    ZantryAnalyticsPrivacy::Register();
    EXPECT_TRUE(PrivacyUtils::GetAnalyticsPrivacyInfos().empty());
    EXPECT_EQ(ZantryAnalyticsPrivacy(nullptr).GetPrivacyPolicyUrl(), "");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
