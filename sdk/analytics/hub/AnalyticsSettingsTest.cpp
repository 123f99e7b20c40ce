/*
 * Checks three things: loading and retrying of the settings asset, the EEA decision of the consent
 * record, and the copying of consent flags by the mapper. The settings tests run inside an
 * AnalyticsTestScope and read the real relative paths, while the consent tests need no shared
 * state. The mapper is tried with a local struct that merely has the right field names.
 */
#include "sdk/analytics/hub/AnalyticsSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsGdprConsent.h"
#include "sdk/analytics/hub/AnalyticsImplementationMapper.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"

namespace {

using namespace Zantry::Moxel::Internal::Analytics;

TEST(AnalyticsSettings, AndroidWorldwideLoadsItsAssetOnceAndKeepsIt) {
    Testing::AnalyticsTestScope scope;
    EXPECT_EQ(AnalyticsSettings::GetRelativePathFromResourcesByPlatformAndStore(
                  AnalyticsSettings::CurrentPlatform(), "worldwide"),
              "ZMSettings/AnalyticsSettings_android_worldwide");

    const auto settings = AnalyticsSettings::Load();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->platform, "android");
    EXPECT_EQ(settings->store, "worldwide");
    EXPECT_TRUE(settings->useZantryAnalytics);  // without it QEL writes nothing
    EXPECT_FALSE(settings->isChinaStore);
    EXPECT_TRUE(settings->conversionEvents.UseConversionEvents);
    ASSERT_FALSE(settings->conversionEvents.AdEvents.empty());
    EXPECT_EQ(settings->conversionEvents.AdEvents[0].Name, ConversionEventName::FS);
    // Keys that are not read at run time stay out of the shipped asset.
    EXPECT_TRUE(settings->gameAnalyticsSecretKey.empty());
    // Compares the pointers, not the contents: the second call must return the very same object.
    EXPECT_EQ(AnalyticsSettings::Load(), settings);
}

TEST(AnalyticsSettings, AMissingAssetIsLoggedAndTheNextCallTriesAgain) {
    Testing::AnalyticsTestScope scope;
    std::string store = "china";
    // Captures store by reference, so the assignment further down changes what the next Load asks
    // for without binding again.
    AnalyticsBindings::Get().sdkSettingsStore = [&] { return std::optional<std::string>(store); };
    const std::string line =
        "[AnalyticsSettings] Cannot find ZMSettings/AnalyticsSettings_android_china. Please "
        "refresh the ZantryMoxel Settings.";

    EXPECT_EQ(AnalyticsSettings::Load(), nullptr);
    EXPECT_EQ(scope.log().Count(line), 1u);
    EXPECT_EQ(AnalyticsSettings::Load(), nullptr);
    // A second line in the log shows that the miss was not remembered and the file was looked for
    // again.
    EXPECT_EQ(scope.log().Count(line), 2u);

    store = "worldwide";
    EXPECT_NE(AnalyticsSettings::Load(), nullptr);
}

TEST(AnalyticsGdprConsentTest, EeaCountriesCompareExactlyAsGiven) {
    struct Case {
        bool gdpr;
        const char* country;
        bool eea;
    };
    // With the GDPR flag off, the listed codes NO, CH, IS and SI still count, but only in upper
    // case, and FR does not. With the flag on, even US counts. An empty country with the flag off
    // gives false.
    for (const Case& c :
         {Case{false, "NO", true}, Case{false, "no", false}, Case{false, "CH", true},
          Case{false, "IS", true}, Case{false, "SI", true}, Case{false, "FR", false},
          Case{true, "US", true}, Case{false, "", false}}) {
        AnalyticsGdprConsent consent;
        consent.IsGdprApplicable = c.gdpr;
        consent.CountryCode = c.country;
        EXPECT_EQ(consent.IsEEA(), c.eea) << c.country << " gdpr=" << c.gdpr;
    }
}

// The privacy module's record, by shape.
struct PrivacyConsent {
    bool IsGdprApplicable = false;
    bool ExplicitConsentGivenForAds = false;
    bool ExplicitConsentGivenForAnalytics = false;
    bool IsEmbargoedCountry = false;
    bool IsAdsEnforcement = false;
    bool IsAdjustEnforcement = false;
    std::string CountryCode;
};

TEST(AnalyticsImplementationMapperTest, CopiesEveryFlagAndNoneStaysNone) {
    // The null needs a type: the mapper accepts this file's own struct, so it takes the source
    // type from the argument, and a bare nullptr would carry none.
    const PrivacyConsent* none = nullptr;
    EXPECT_FALSE(AnalyticsImplementationMapper::MapToAnalyticsGdprConsent(none).has_value());

    // Each flag on its own, so a flag copied into the wrong field shows.
    for (int i = 0; i < 6; ++i) {
        PrivacyConsent c;
        // The order here must match that of the got array below, since position i in one is
        // compared with position i in the other.
        bool* flags[] = {&c.IsGdprApplicable,
                         &c.ExplicitConsentGivenForAds,
                         &c.ExplicitConsentGivenForAnalytics,
                         &c.IsEmbargoedCountry,
                         &c.IsAdsEnforcement,
                         &c.IsAdjustEnforcement};
        *flags[i] = true;
        c.CountryCode = "DE";
        const auto mapped = AnalyticsImplementationMapper::MapToAnalyticsGdprConsent(&c);
        ASSERT_TRUE(mapped.has_value());
        const bool got[] = {mapped->IsGdprApplicable,
                            mapped->ExplicitConsentGivenForAds,
                            mapped->ExplicitConsentGivenForAnalytics,
                            mapped->IsEmbargoedCountry,
                            mapped->IsAdsEnforcement,
                            mapped->IsAdjustEnforcement};
        // Exactly one field may be true. With i = 3 only IsEmbargoedCountry was set, so got[3]
        // must be true and the other five false; a swapped pair would fail at two positions.
        for (int j = 0; j < 6; ++j) EXPECT_EQ(got[j], i == j) << "flag " << i << " field " << j;
        EXPECT_EQ(mapped->CountryCode, "DE");
    }
}

}  // namespace
