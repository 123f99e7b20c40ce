/*
 * Exercises how ZantrySettings is loaded, cached, defaulted and logged. Parsing tests hand text
 * straight to FromJson, while tests of Get and Load go through the engine's resource root, which
 * ResourceRoot moves to a temporary folder when a test needs its own asset. The cache outlives a
 * single test, so the fixture empties it before and after each one. Log checks count matches in
 * env.engineLog, which belongs to one test's fixture.
 */
#include "sdk/startup/settings/ZantrySettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/settings/ZantryCoreSettings.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel {
namespace {

using Core::Diagnostics::LogVerbosity;
using Core::Testing::SdkCoreTestEnvironment;
using Internal::Ads::MediationType;

// Points the engine's resources at a folder of the test's own for its lifetime.
class ResourceRoot {
public:
    // dir_ is declared before previous_, so the folder is made and the old root copied before
    // SetRoot runs.
    ResourceRoot() : previous_(Engine::Resources::root()) {
        Engine::Resources::SetRoot(dir_.path());
    }
    // Runs before dir_ is destroyed, so the engine is not left pointing at the test's folder.
    ~ResourceRoot() { Engine::Resources::SetRoot(previous_); }
    // Opening the stream empties an earlier file, and the temporary closes at the end of the
    // statement, so the text is written out before the test's next read.
    void Write(const std::string& text) const {
        std::ofstream(dir_.path() + "/ZantrySettings.json") << text;
    }

private:
    Engine::Testing::TempDir dir_;
    std::string previous_;
};

class ZantrySettingsTest : public ::testing::Test {
protected:
    // Without this, Get could return an asset cached by an earlier test.
    ZantrySettingsTest() { ZantrySettings::ResetCache(); }
    ~ZantrySettingsTest() override { ZantrySettings::ResetCache(); }

    SdkCoreTestEnvironment env;
};

TEST_F(ZantrySettingsTest, GetCachesLoadReloadsAndAMissingAssetIsNoneWithoutThrowing) {
    ResourceRoot root;
    std::shared_ptr<const ZantrySettings> missing;
    EXPECT_NO_THROW(missing = ZantrySettings::Get());
    EXPECT_EQ(missing, nullptr);

    root.Write(R"({"Store": "china"})");
    EXPECT_EQ(ZantrySettings::Get(), nullptr) << "none is cached too";
    // Load reads the file again and replaces what is cached, here the remembered miss, so the next
    // Get returns this same pointer.
    const auto loaded = ZantrySettings::Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsChinaStore());
    EXPECT_EQ(ZantrySettings::Get(), loaded);

    root.Write(R"({"Store": "worldwide"})");
    EXPECT_EQ(ZantrySettings::Get(), loaded) << "Get does not read again";
    // The rewritten file is seen only through another Load.
    EXPECT_FALSE(ZantrySettings::Load()->IsChinaStore());
}

// An empty object is valid input, and each member checked here falls back to its initial value.
TEST_F(ZantrySettingsTest, AbsentMembersKeepTheValuesOfANewAsset) {
    const auto s = ZantrySettings::FromJson("{}");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Store, "");
    EXPECT_EQ(s->LastUpdateDate, "09/08/2019");
    EXPECT_EQ(s->zantryOrvelStagingServiceAddress, "");
    EXPECT_EQ(s->zantryOrvelDevServiceAddress, "");
    // The date is kept as the text given; its layout differs from the default's and is neither
    // parsed nor reformatted.
    EXPECT_EQ(
        ZantrySettings::FromJson(R"({"LastUpdateDate": "2026-12-01 09:00:00"})")->LastUpdateDate,
        "2026-12-01 09:00:00");
    EXPECT_FALSE(s->UseRemoteConfig());
    EXPECT_EQ(s->zantryOrvelInitTimeoutInMillisecondsWithoutCache, 3000);
    EXPECT_TRUE(s->AndroidAppRaterEnabled);
    EXPECT_EQ(s->AppRaterPostponeCooldownInSeconds, 86400);
    EXPECT_EQ(s->cumulativeDelayInSecondsBeforeFirstInterstitialAd, -1);
    EXPECT_EQ(s->delayInSecondsBetweenRewardedVideoAndInterstitial, 5);
    EXPECT_EQ(s->DefaultMediation(), MediationType::MaxAds);
    EXPECT_TRUE(s->TamselEnabled);
    EXPECT_TRUE(s->MaxAdsQualityServiceEnabled());
    EXPECT_FALSE(s->GetMaxAdsKeys().has_value());
    EXPECT_EQ(s->BannerBackgroundColor, Engine::Color::white());
    EXPECT_EQ(s->BannerCloseButtonPosition, BannerCloseButtonSide::Right);
    EXPECT_EQ(s->GdprPrimaryColor, Engine::Color(0.254f, 0.509f, 0.894f, 1.0f));
    EXPECT_FALSE(s->LogFilteringSettings().EnablePrefixLogFiltering);
    // The list is filled even while the prefix filter is off. Looking at index 3 also catches a
    // change in the order or the markup of the entries.
    ASSERT_EQ(s->LogFilteringSettings().LogFilteringPrefixes.size(), 12u);
    EXPECT_EQ(s->LogFilteringSettings().LogFilteringPrefixes[3], "<b>[Audiomob]</b>");
    EXPECT_EQ(s->LogVerbosityPlayInEditor(), LogVerbosity::Info);
    EXPECT_EQ(s->LogVerbosityDebug(), LogVerbosity::Debug);
    EXPECT_EQ(s->LogVerbosityDevelopment(), LogVerbosity::Info);
    EXPECT_EQ(s->LogVerbosityRelease(), LogVerbosity::Error);
}

// The comparison does no case folding, and an empty store, which is the default, does not count as
// China either.
TEST_F(ZantrySettingsTest, TheChinaStoreIsTheExactText) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"china", true}, {"China", false}, {"CHINA", false}, {"worldwide", false}, {"", false}};
    for (const auto& [store, china] : cases) {
        ZantrySettings s;
        s.Store = store;
        EXPECT_EQ(s.IsChinaStore(), china) << store;
    }
}

TEST_F(ZantrySettingsTest, OtherModulesRecordsAreKeptAsTheirJsonText) {
    // The records are written out again without blanks, so {"accountId": 7} would become
    // {"accountId":7}. A JSON null counts as no value, the same as an absent member.
    const auto s = ZantrySettings::FromJson(R"({
        "MaxAdsAndroidAdsKeys": {"maxSdkKey": "k", "sessionCountThreshold": 2},
        "AdMobAndroidKeys": null,
        "sourcepointAndroidConfiguration": {"accountId": 7, "propertyName": "a.b"}})");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetMaxAdsKeys(), R"({"maxSdkKey":"k","sessionCountThreshold":2})");
    EXPECT_FALSE(s->GetAdMobKeys().has_value());
    EXPECT_EQ(s->SourcepointConfiguration(), R"({"accountId":7,"propertyName":"a.b"})");
    EXPECT_TRUE(ZantrySettings::IsAdUnitFieldName("MaxAdsAndroidAdsKeys"));
    EXPECT_FALSE(ZantrySettings::IsAdUnitFieldName("AdMobAndroidKeys"));
}

// The keys of outside services must never reach a log line, also when the asset is broken.
TEST_F(ZantrySettingsTest, AMemberOfTheWrongKindIsNamedButNoValueIsLogged) {
    // A valid text is loaded as usual; it is distinctive enough that a search of the log finds it
    // only if it was logged.
    const std::string secret = "gasecret-4f1d";
    // Six members are bad: wrong kinds, numbers out of range (9 for 0 to 4, 5 for 0 to 3) and
    // wrong values inside nested objects. UseAndroidRemoteConfig stands after them all, to show
    // that the rest of the asset is still read.
    const auto s = ZantrySettings::FromJson(R"({
        "GameAnalyticsAndroidSecretKey": ")" +
                                            secret + R"(",
        "TikTokAndroidAccessToken": ["tt-token-77"],
        "MaxAndroidSdkKey": 42,
        "AndroidDefaultMediation": 9,
        "logVerbosityRelease": 5,
        "BannerBackgroundColor": {"r": "red"},
        "logFilteringSettings": {"LogFilteringPrefixes": [1]},
        "UseAndroidRemoteConfig": true})");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GameAnalyticsAndroidSecretKey, secret);
    EXPECT_TRUE(s->UseRemoteConfig());
    // A rejected member keeps the value of a new asset: the bad verbosity gives Error, and the bad
    // prefix list leaves the 12 defaults whole.
    EXPECT_EQ(s->TikTokAndroidAccessToken, "");
    EXPECT_EQ(s->DefaultMediation(), MediationType::MaxAds);
    EXPECT_EQ(s->LogVerbosityRelease(), LogVerbosity::Error);
    EXPECT_EQ(s->BannerBackgroundColor, Engine::Color::white());
    EXPECT_EQ(s->LogFilteringSettings().LogFilteringPrefixes.size(), 12u);
    // Each bad member is reported exactly once, and a nested one is named by its path. The
    // colour's entry is only the start of its message, so the rest is left open.
    for (const char* member :
         {"TikTokAndroidAccessToken (expected a text)", "MaxAndroidSdkKey (expected a text)",
          "AndroidDefaultMediation (expected a mediation type (0 to 4))",
          "logVerbosityRelease (expected a log verbosity (0 to 3))", "BannerBackgroundColor",
          "logFilteringSettings.LogFilteringPrefixes (expected a list of texts)"})
        EXPECT_EQ(env.engineLog->Count(std::string("ZantrySettings: the member ") + member), 1u)
            << member;
    EXPECT_EQ(env.engineLog->Count(secret), 0u);
    EXPECT_EQ(env.engineLog->Count("tt-token-77"), 0u);
    // 42 was the rejected SDK key, so the report may name the expected kind but not quote what it
    // found.
    EXPECT_EQ(env.engineLog->Count("42"), 0u);

    // A malformed file is none, and the parser's quote of the text is not passed on.
    EXPECT_EQ(ZantrySettings::FromJson(R"({"MaxAndroidSdkKey": "max-key-99" oops})"), nullptr);
    // Valid JSON with a list at the top level, so it is reported as not being an object rather
    // than as malformed.
    EXPECT_EQ(ZantrySettings::FromJson("[1]"), nullptr);
    EXPECT_EQ(env.engineLog->Count("ZantrySettings could not be read: malformed JSON near byte"),
              1u);
    EXPECT_EQ(env.engineLog->Count("ZantrySettings could not be read: the file is not a JSON "
                                   "object"),
              1u);
    EXPECT_EQ(env.engineLog->Count("max-key-99"), 0u);
    EXPECT_EQ(env.engineLog->Count("oops"), 0u);
}

TEST_F(ZantrySettingsTest, TheShippedAssetTurnsRemoteConfigurationOnAndAgreesWithTheCoreReader) {
    // No ResourceRoot is used, so the asset comes from the root already in place, and the
    // fixture's reset makes this a fresh read.
    const auto s = ZantrySettings::Get();
    ASSERT_NE(s, nullptr) << "content/resources/ZantrySettings.json";
    // Checked before the core reader runs, so the count covers this reader alone.
    EXPECT_EQ(env.engineLog->Count("ZantrySettings"), 0u) << "every member reads cleanly";
    EXPECT_TRUE(s->UseRemoteConfig());
    EXPECT_FALSE(s->IsChinaStore());
    EXPECT_TRUE(s->UseZantryAnalytics());
    EXPECT_EQ(s->DefaultMediation(), MediationType::MaxAds);
    // The default is Error, so Info shows that the value came from the asset.
    EXPECT_EQ(s->LogVerbosityRelease(), LogVerbosity::Info);
    ASSERT_TRUE(s->SourcepointConfiguration().has_value());

    // A second class holds some of the same members; a value that the two read differently would
    // show up here.
    const auto core = Core::Settings::ZantryCoreSettings::Load();
    EXPECT_TRUE(core->AssetFound());
    EXPECT_EQ(core->LogVerbosityRelease(), s->LogVerbosityRelease());
    EXPECT_EQ(core->LogAddTimestamp(), s->LogAddTimestamp());
    EXPECT_EQ(core->CaptureEngineLogs(), s->CaptureEngineLogs());
    EXPECT_EQ(core->LogFilteringSettings().LogFilteringPrefixes,
              s->LogFilteringSettings().LogFilteringPrefixes);
}

}  // namespace
}  // namespace Zantry::Moxel
