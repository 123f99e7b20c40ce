#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/entry/AdsPrefabsSettings.h"
#include "sdk/ads/privacy/AdsPrivacyDataManager.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

// The ads assets the game ships (content/resources) as the ads module reads them.
TEST(AdsContentTest, TheShippedAdsAssetsAreReadAsTheModuleExpects) {
    Core::Testing::SdkCoreTestEnvironment core;
    Engine::Testing::TestWorld world;
    AdsPrefabsSettings::Internal::ResetCache();
    Engine::Resources::ClearCache();

    const auto prefabs = AdsPrefabsSettings::Instance();
    ASSERT_NE(prefabs, nullptr);
    EXPECT_EQ(prefabs->bannerBackgroundPrefab, BannerBackground::TemplateName);
    BannerBackground::RegisterTemplate();
    EXPECT_TRUE(Engine::Templates::Has(prefabs->bannerBackgroundPrefab));

    const auto assets = AdsPrivacyDataManager::GetAllPrivacySettingsData();
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].sdkName, "FakeMediation");
    EXPECT_TRUE(AdsPrivacyDataManager::GetPrivacyPolicyUrls().empty());
    EXPECT_EQ(core.engineLog->Count("could not be read"), 0u);
    AdsPrefabsSettings::Internal::ResetCache();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
