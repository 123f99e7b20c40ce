/*
 * Tests the providers and key records that feed the ads module: consent answers, the choice of ad
 * units, and the reading of settings whose key records are JSON text. Most tests fill a settings
 * object or a record by hand, build the provider over it and compare what comes out. One test also
 * passes the provider to AdUnitsManager, to show that the settings' values reach the shared MAX
 * record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sys/Tasks.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/AdMobKeys.h"
#include "sdk/ads/config/AdUnitsManager.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/config/AudioAdsSettingsProvider.h"
#include "sdk/ads/config/IronSourceKeys.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;

// Answers the two law checks from its fields and counts the questions.
class CountingPrivacyCore final : public Privacy::IPrivacyCore {
public:
    bool ccpa = false;
    bool gdpr = false;
    // Mutable because the law checks are const and still have to count.
    mutable int asked = 0;

    // The comma operator counts the question first and then returns the field, so a change to the
    // field shows in the next answer.
    bool IsCcpaApplicable() const override { return ++asked, ccpa; }
    bool IsGdprApplicable() const override { return ++asked, gdpr; }

    // From here on the overrides are fixed answers that make the class concrete; they are not
    // counted in asked.
    Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings>) override {
        return Engine::Tasks::CompletedTask();
    }
    std::vector<std::string> IntegrationCheck() override { return {}; }
    void Initialize(const Privacy::PrivacyManagerParameters&) override {}
    void AddAdsPrivacyPolicyUrls(const std::vector<Privacy::PrivacyInfo>&) override {}
    bool HasLimitAdTrackingEnabled() const override { return false; }
    std::string GetAdvertisingId(bool) const override { return ""; }
    std::string GetVendorId() const override { return ""; }
    int32_t GetAndroidVendorIdScope() const override { return 0; }
    bool HasAdsConsent() const override { return false; }
    bool HasAnalyticsConsent() const override { return false; }
    bool IsAdsEnforcementEnabled() const override { return false; }
    bool IsAdjustEnforcementEnabled() const override { return false; }
    bool UserRequestedToBeForgotten() const override { return false; }
    void OpenPrivacySettings(std::function<void()>) override {}
    void ShowPrivacyAuthorization() override {}
    Privacy::IdfaAuthorizationStatus GetAuthorizationStatus() const override { return {}; }
    std::string GetCmpName() const override { return ""; }
    std::string GetCmpConfiguration() const override { return ""; }
    void ClearCMPCache() override {}
    int32_t GetEnvironment() const override { return 0; }
    void CacheEnvironment(int32_t) override {}
};

class AdsProvidersTest : public ::testing::Test {
protected:
    Testing::AdsTestEnvironment env;
};

// Runs through all four combinations of enforcement and consent; only enforcement without consent
// gives an opt-out. A null privacy core is enough here, because the opt-out reads nothing but the
// consent record.
TEST_F(AdsProvidersTest, OptOutAdsMeansEnforcementWithoutExplicitConsent) {
    const struct {
        bool enforcement, consent, optOut;
    } cases[] = {
        {false, false, false}, {false, true, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        Privacy::GdprConsent consent;
        consent.IsAdsEnforcement = c.enforcement;
        consent.ExplicitConsentGivenForAds = c.consent;
        EXPECT_EQ(AdsPrivacyProvider(consent, nullptr).HasOptOutAds(), c.optOut)
            << c.enforcement << c.consent;
    }
}

// The core is changed after the provider was built, so an answer cached at construction would fail
// the second CCPA check.
TEST_F(AdsProvidersTest, TheLawChecksAreAskedOfThePrivacyCoreAtEachRead) {
    auto core = std::make_shared<CountingPrivacyCore>();
    Privacy::GdprConsent consent;
    consent.CountryCode = "US";
    consent.IsEmbargoedCountry = true;
    const AdsPrivacyProvider provider(consent, core);
    EXPECT_FALSE(provider.IsCcpaApplicable());
    core->ccpa = true;
    core->gdpr = true;
    EXPECT_TRUE(provider.IsCcpaApplicable());
    EXPECT_TRUE(provider.IsGdprApplicable());
    // Two CCPA questions and one GDPR question make 3; a cached or doubled question would change
    // the count.
    EXPECT_EQ(core->asked, 3);
    EXPECT_EQ(provider.CountryCode(), "US");
    EXPECT_TRUE(provider.IsEmbargoedCountry());
    // Without a privacy core neither law applies.
    EXPECT_FALSE(AdsPrivacyProvider(consent, nullptr).IsCcpaApplicable());
}

TEST_F(AdsProvidersTest, EachUnitIsTheRemoteOneThenTheEarlySessionOneThenThePrimary) {
    AdsKeys keys;
    // The last two values are second units of the primary record. They are filled so that the
    // checks below can show that InitAdUnits does not carry them over.
    keys.maxAdsAdUnits = {"b-primary", "fs-primary", "rv-primary", "fs-2", "rv-2"};
    // Only the interstitial has an early-session unit, so banner and rewarded must fall back to
    // the primary one even in early sessions.
    keys.maxAdsSecondaryAdUnits = {"", "fs-early", "", "", ""};
    keys.sessionCountThreshold = 3;
    // An empty remote text means no replacement, so this record changes the banner alone.
    AdUnitsRemoteConfigs remote{"b-remote", "", ""};
    struct Case {
        int launchCount;
        const AdUnitsRemoteConfigs* remote;
        std::string banner, interstitial, rewarded;
    };
    // Launch counts 2, 3 and 4 surround the threshold of 3, which still counts as early. The last
    // two cases show that the remote banner wins in both early and late sessions, while the
    // interstitial goes on following the count.
    const std::vector<Case> cases = {
        {2, nullptr, "b-primary", "fs-early", "rv-primary"},
        {3, nullptr, "b-primary", "fs-early", "rv-primary"},
        {4, nullptr, "b-primary", "fs-primary", "rv-primary"},
        {2, &remote, "b-remote", "fs-early", "rv-primary"},
        {9, &remote, "b-remote", "fs-primary", "rv-primary"},
    };
    for (const Case& c : cases) {
        // The same record is used for every case, so a unit left over from the case before would
        // show up as a wrong value.
        keys.InitAdUnits(c.launchCount, c.remote);
        EXPECT_EQ(keys.BannerAdUnit(), c.banner) << c.launchCount;
        EXPECT_EQ(keys.InterstitialAdUnit(), c.interstitial) << c.launchCount;
        EXPECT_EQ(keys.RewardedVideoAdUnit(), c.rewarded) << c.launchCount;
        EXPECT_TRUE(keys.AdUnits().secondInterstitialAdUnit.empty());
        EXPECT_TRUE(keys.AdUnits().secondRewardedVideoAdUnit.empty());
    }
    EXPECT_TRUE(keys.HasBannerKey());
}

// Covers the whole path from settings text to the MAX record in use. Fields that the test leaves
// unset are checked too, so a change to the defaults in ZantrySettings can break it.
TEST_F(AdsProvidersTest, TheSettingsProviderReadsTheSettingsRecords) {
    auto settings = std::make_shared<ZantrySettings>();
    // This inner maxSdkKey differs from the settings' own SDK key below on purpose, so that the
    // end of the test can tell which one was kept.
    settings->MaxAdsAndroidAdsKeys = R"({"maxAdsAdUnits": {"bannerAdUnit": "b1",
        "interstitialAdUnit": "fs1"}, "sessionCountThreshold": 2, "maxSdkKey": "k"})";
    settings->AdMobAndroidKeys = R"({"bannerAdUnit": "off", "interstitialAdUnit": "g-fs"})";
    settings->MaxAndroidSdkKey = "sdk-key";
    settings->delayInSecondsBetweenInterstitialAds = 45;
    settings->EnableAndroidReplaceRewardedIfNotLoaded = true;
    settings->EnableInEditorFSAds = false;
    const AdsSettingsProvider provider(settings);

    const auto keys = provider.GetMaxAdsKeys();
    EXPECT_EQ(keys->maxAdsAdUnits.bannerAdUnit, "b1");
    EXPECT_EQ(keys->sessionCountThreshold, 2);
    EXPECT_EQ(provider.GetMaxAdsKeys(), keys) << "read once, the same record at each call";
    // No ironSource text was set, and an absent text gives null rather than an empty record.
    EXPECT_EQ(provider.GetIronSourceKeys(), nullptr);
    ASSERT_NE(provider.GetAdMobKeys(), nullptr);
    // The text "off" counts as having no banner, although the field is not empty.
    EXPECT_FALSE(provider.GetAdMobKeys()->HasBannerAdUnit());
    EXPECT_EQ(provider.MaxSdkKey(), "sdk-key");

    auto frequency = provider.GetAdFrequencyConfiguration();
    EXPECT_EQ(frequency->delayInSecondsBetweenInterstitialAds, 45);
    // Not set above, so 3 is the settings' default.
    EXPECT_EQ(frequency->maxGamesBetweenInterstitialAds, 3);
    EXPECT_TRUE(frequency->enableReplaceRewardedIfNotLoaded);
    EXPECT_FALSE(frequency->enableReplaceRewardedIfInterstitialCpmHigher);
    // Changing the returned copy must not reach the settings or a later call.
    frequency->delayInSecondsBetweenInterstitialAds = 1;
    EXPECT_EQ(provider.GetAdFrequencyConfiguration()->delayInSecondsBetweenInterstitialAds, 45)
        << "a fresh record at each call";

    // The switches reach the MAX record in use.
    AdUnitsManager::Initialize(provider, 1, nullptr);
    // The manager holds the provider's own record, not a copy, which is why the checks below can
    // read its changes through keys.
    EXPECT_EQ(AdUnitsManager::adsKeys, keys);
    // The record's own default is false and its JSON does not name this switch, so true must have
    // come from the settings.
    EXPECT_TRUE(keys->enableFakeAds);
    EXPECT_FALSE(keys->enableFakeInterstitialAds);
    // The settings' key has replaced the "k" read from the JSON.
    EXPECT_EQ(keys->maxSdkKey, "sdk-key");
    // Session 1 is within the threshold of 2, but no secondary unit is set, so the primary one is
    // used.
    EXPECT_EQ(keys->InterstitialAdUnit(), "fs1");
    EXPECT_FALSE(AdUnitsManager::InitializeAutomatedTestAdUnits(1));
}

TEST_F(AdsProvidersTest, AnUnreadableKeyRecordIsLoggedWithoutItsTextAndTakenAsAbsent) {
    auto settings = std::make_shared<ZantrySettings>();
    // The closing brace is missing, which makes the whole record unreadable, including the key
    // that comes before the gap.
    settings->MaxAdsAndroidAdsKeys = R"({"maxSdkKey": "secret-ish")";
    const AdsSettingsProvider provider(settings);
    // The MAX record is replaced by an empty one, so this call can be dereferenced without a null
    // check.
    EXPECT_TRUE(provider.GetMaxAdsKeys()->maxAdsAdUnits.IsEmpty());
    // Exactly one entry: the text is parsed in the constructor, not again by the getter.
    EXPECT_EQ(env.core.engineLog->Count("[AdsSettingsProvider] The settings' MaxAdsAndroidAdsKeys "
                                        "could not be read"),
              1u);
    EXPECT_EQ(env.core.engineLog->Count("secret-ish"), 0u);
}

TEST_F(AdsProvidersTest, AdUnitsKeepTheirFieldOrderInTextAndExport) {
    const AdUnits units{"b", "", "rv", "fs2", ""};
    // Empty units are left out of the list, and the rest keep the order of the fields.
    EXPECT_THAT(units.ExportToStringList(), ElementsAre("b", "rv", "fs2"));
    EXPECT_FALSE(units.IsEmpty());
    // Second units alone do not count: a record without banner, interstitial and rewarded units is
    // empty.
    EXPECT_TRUE((AdUnits{"", "", "", "fs2", "rv2"}.IsEmpty()));
    // Unlike the export, the text also prints empty units, and its labels for the second units
    // differ from the field names. The spaces and line breaks are part of the expected text.
    EXPECT_EQ(units.ToString(),
              "BannerAdUnit: b \n InterstitialAdUnit:  \n RewardedVideoAdUnit: rv \n"
              "NeftaInterstitialAdUnit: fs2 \n NeftaRewardedVideoAdUnit:  \n");
    EXPECT_EQ(units, (AdUnits{"b", "", "rv", "fs2", ""}));
    EXPECT_EQ(std::hash<AdUnits>{}(units), std::hash<AdUnits>{}(AdUnits{"b", "", "rv", "fs2", ""}));
    // The same values in other fields make a different record: "fs2" has moved from the fourth
    // field to the fifth.
    EXPECT_NE(units, (AdUnits{"b", "", "rv", "", "fs2"}));
}

TEST_F(AdsProvidersTest, IronSourceKeysTakeOnlyTheFilledReplacements) {
    IronSourceKeys keys{"app", "off", "fs", ""};
    // True because the rewarded unit is empty. The banner does not take part in this check,
    // whether it is "off" or empty.
    EXPECT_TRUE(keys.IsAnyKeyNotFilled());
    EXPECT_FALSE(keys.HasBannerAdUnit());
    const IronSourceKeysConfiguration config{"", "banner", "", "rv"};
    keys.UpdateKeys(&config);
    // A null configuration must leave the values from the call before in place.
    keys.UpdateKeys(nullptr);
    // The configuration's app key is empty, so the old one stays.
    EXPECT_EQ(keys.appKey, "app");
    EXPECT_TRUE(keys.HasBannerAdUnit());
    EXPECT_EQ(keys.rewardedVideoAdUnit, "rv");
    EXPECT_FALSE(keys.IsAnyKeyNotFilled());
}

TEST_F(AdsProvidersTest, TheAudioSettingsCarryTheAndroidRecordOnly) {
    auto settings = std::make_shared<ZantrySettings>();
    settings->AndroidAudioAdConfig = R"({"enabled": true})";
    settings->UseAndroidRemoteConfig = true;
    const AudioAdsSettingsProvider provider(settings);
    // The text is handed on as it stands, without being parsed.
    EXPECT_EQ(provider.GetAndroidAudioAdConfig(), settings->AndroidAudioAdConfig);
    EXPECT_EQ(provider.GetIosAudioAdConfig(), std::nullopt);
    EXPECT_TRUE(provider.UseRemoteConfig());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
