/*
 * Loads the ads prefab settings and the privacy-data records from the real resources and compares
 * them with literal expected values, so an edit to one of these assets shows up here as a failed
 * comparison. The caches are emptied before the first read, and the error log is checked after the
 * last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // Either cache could still hold what an earlier test in the same process loaded, and the
    // checks would then look at that instead of the assets.
    AdsPrefabsSettings::Internal::ResetCache();
    Engine::Resources::ClearCache();

    const auto prefabs = AdsPrefabsSettings::Instance();
    ASSERT_NE(prefabs, nullptr);
    EXPECT_EQ(prefabs->bannerBackgroundPrefab, BannerBackground::TemplateName);
    // RegisterAdsHooks, which otherwise registers this template, is not called here, so Has needs
    // this call first.
    BannerBackground::RegisterTemplate();
    EXPECT_TRUE(Engine::Templates::Has(prefabs->bannerBackgroundPrefab));

    // One privacy-data asset per composed mediation, in file-name order.
    const auto assets = AdsPrivacyDataManager::GetAllPrivacySettingsData();
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(asset.sdkName);
    EXPECT_EQ(names, (std::vector<std::string>{"FakeMediation", "GoogleMobileAds", "MAX", "Quav"}));
    std::vector<std::string> networks;
    // Networks are not merged across assets: ADMOB is expected twice.
    for (const auto& n : AdsPrivacyDataManager::GetPrivacyPolicyUrls())
        networks.push_back(n.name + "|" + n.displayName + "|" + n.url);
    // The publisher's own network has no address until a deployment sets one.
    EXPECT_EQ(networks,
              (std::vector<std::string>{
                  "ADMOB|Google AdMob|https://policies.google.com/privacy",
                  "APPLOVIN|AppLovin|https://www.applovin.com/privacy/",
                  "ADMOB|Google AdMob|https://policies.google.com/privacy",
                  "FACEBOOK|Meta Audience Network|https://www.facebook.com/about/privacy/",
                  "QUAV|Quav|",
              }));
    EXPECT_EQ(core.engineLog->Count("could not be read"), 0u);
    AdsPrefabsSettings::Internal::ResetCache();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
