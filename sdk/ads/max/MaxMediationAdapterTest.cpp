#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/RegisterType.h"
#include "sdk/ads/config/AdUnitsRemoteConfigs.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/max/MaxAdInfo.h"
#include "sdk/ads/max/MaxAdsFactory.h"
#include "sdk/ads/max/MaxMediationAdapter.h"
#include "sdk/ads/max/MaxMediationAdapterSDK.h"
#include "sdk/ads/max/MaxTestScope.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/meta-audience/AudienceNetworkSettings.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {
namespace {

using ::testing::ElementsAre;
using Vendor::AppLovinMax::MaxSdkStandIn;

// Consent and CCPA are the two answers a test can change; the rest are fixed. No country is given
// here, so a country seen in an ad record has to come from the SDK's report.
struct Privacy final : IAdsPrivacyProvider {
    bool consent = false;
    bool ccpa = false;
    bool ExplicitConsentGivenForAds() const override { return consent; }
    bool IsEmbargoedCountry() const override { return false; }
    bool IsAdsEnforcement() const override { return false; }
    bool IsCcpaApplicable() const override { return ccpa; }
    bool IsGdprApplicable() const override { return true; }
    std::optional<std::string> CountryCode() const override { return std::nullopt; }
    bool HasOptOutAds() const override { return false; }
};

// Fills the units and the SDK key in before InitAdUnits runs, then hands the finished record to
// the adapter. The first three ids of the braces are banner, interstitial and rewarded, as the key
// list test reads them back.
std::shared_ptr<AdsKeys> Keys(AdUnits units) {
    auto keys = std::make_shared<AdsKeys>();
    keys->maxAdsAdUnits = std::move(units);
    keys->maxSdkKey = "sdk-key";
    keys->InitAdUnits(1, nullptr);
    return keys;
}

// Passes the privacy answers alone and null for the two other parts, so an adapter started from
// this provider takes its consent from the flags given here.
std::shared_ptr<IAdsConfigurationProvider> Provider(bool consent, bool ccpa) {
    auto privacy = std::make_shared<Privacy>();
    privacy->consent = consent;
    privacy->ccpa = ccpa;
    return std::make_shared<AdsConfigurationProvider>(nullptr, privacy, nullptr);
}

class MaxMediationAdapterTest : public ::testing::Test {
protected:
    // The body runs after the scope member is built, so the registration happens inside a prepared
    // environment. Without it the tests that read the last recorded Meta call would have no
    // receiver to rely on.
    MaxMediationAdapterTest() { Vendor::MetaAudience::AudienceNetworkSettings::Register(); }
    ~MaxMediationAdapterTest() override {
        // The call record is static and would otherwise carry over into the next test.
        Vendor::MetaAudience::AudienceNetworkSettings::ClearCalls();
    }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }

    Testing::MaxTestScope scope;
};

TEST_F(MaxMediationAdapterTest, TheStartMakesTheSdkCallsInOrderAndWaitsForAnInitialisedSdk) {
    auto settings = scope.ads.env.core.AddDiagnostics({});
    settings->SetRuntimeDebugLogsEnabled(true);
    // The record is given i2 and r2 as well, yet the start below is expected to list b, i and r
    // and nothing else.
    auto adapter = std::make_shared<MaxMediationAdapter>(Keys({"b", "i", "r", "i2", "r2"}));
    std::vector<bool> started;
    AdsManager::OnMediationInitializationStarted().Add([&](bool c) { started.push_back(c); });
    // Has to be set before Initialize, so that the first report arrives with the SDK still calling
    // itself uninitialised.
    MaxSdkStandIn::script().reportInitialized = false;
    int callbacks = 0;
    adapter->Initialize(Provider(false, true), [&] { ++callbacks; });

    // The event carries the consent, not the CCPA flag: consent is false and CCPA true here, and
    // false is what arrives.
    EXPECT_THAT(started, ElementsAre(false));
    EXPECT_THAT(
        MaxSdkStandIn::Calls(),
        ElementsAre("SetVerboseLogging(true)", "SetExtraParameter(lock_current_orientation,true)",
                    "SetExtraParameter(enable_black_screen_fixes,true)", "SetHasUserConsent(false)",
                    "SetDoNotSell(true)", "InitializeSdk(b,i,r)"))
        << "no disable_all_logs at all while third-party logs stay on";
    // The Meta option goes together with SetDoNotSell(true): no consent while CCPA applies.
    EXPECT_THAT(Vendor::MetaAudience::AudienceNetworkSettings::Calls().back().options,
                ElementsAre("LDU"));
    // Before a report the country is an absent value, while the ad record turns that into an empty
    // string.
    EXPECT_EQ(MaxMediationAdapter::CountryCode(), std::nullopt);
    EXPECT_EQ(MaxMediationAdapter::BuildAdInfo("i", nullptr).Country, "");

    // The SDK reports in while it says it is not initialised: ignored, still listening.
    world().Advance(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(MaxMediationAdapter::CountryCode(), std::nullopt);
    Vendor::AppLovinMax::SdkConfiguration configuration{true, "DE"};
    MaxSdkStandIn::script().reportInitialized = true;
    Vendor::AppLovinMax::MaxSdk::InitializeSdk({});  // the stand-in now says initialised
    world().Advance(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(MaxMediationAdapter::CountryCode(), std::optional<std::string>("US"));
    // This second report says DE. The callback count stays at 1, and the record built at the end
    // of the test still says US, so the country was not taken over either.
    Vendor::AppLovinMax::MaxSdkCallbacks::OnSdkInitializedEvent().Invoke(configuration);
    EXPECT_EQ(callbacks, 1) << "unsubscribed after the first";
    // One line in total, so the ignored first report did not log a start either.
    EXPECT_EQ(
        scope.ads.env.core.engineLog->Count("[MaxMediationAdapter] Max Mediation is initialized"),
        1u);
    EXPECT_THAT(Vendor::AppHarbr::AppHarbrStandIn::Calls(),
                ElementsAre("WatchInterstitial(i)", "WatchRewarded(r)"))
        << "the primary units only, the ad-quality SDK not started";

    // A later adapter of the process builds its records with the last reported country.
    auto later = std::make_shared<MaxMediationAdapter>(Keys({"", "", "r"}));
    EXPECT_EQ(MaxMediationAdapter::BuildAdInfo("r", nullptr).Country, "US");
}

TEST_F(MaxMediationAdapterTest, ConsentAndDoNotSellFollowTheirTable) {
    // Do-not-sell is expected when CCPA applies and consent is missing: (false, true) gives true,
    // (true, true) gives false because of the consent, and (false, false) gives false because CCPA
    // does not apply.
    struct Case {
        bool consent, ccpa, doNotSell;
    };
    for (const Case c :
         {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.consent) + std::to_string(c.ccpa));
        // The calls pile up across the loop, and ElementsAre compares the whole list, so each case
        // starts from an empty one.
        MaxSdkStandIn::ClearCalls();
        MaxMediationAdapter adapter(Keys({"", "i", ""}));
        adapter.SetConsent(c.consent, c.ccpa);
        EXPECT_THAT(
            MaxSdkStandIn::Calls(),
            ElementsAre(std::string("SetHasUserConsent(") + (c.consent ? "true" : "false") + ")",
                        std::string("SetDoNotSell(") + (c.doNotSell ? "true" : "false") + ")"));
        // The options are empty exactly when do-not-sell is false; the last call is read because
        // earlier cases have left theirs in the record.
        EXPECT_EQ(Vendor::MetaAudience::AudienceNetworkSettings::Calls().back().options.empty(),
                  !c.doNotSell);
    }
}

TEST_F(MaxMediationAdapterTest, WithoutPrimaryUnitsTheSdkNeverStartsAndTheManagerHearsAtOnce) {
    AdUnits units;
    // Second units do not count as something to start for: with these two alone the adapter
    // reports that it has no ad units.
    units.secondInterstitialAdUnit = "i2";
    units.secondRewardedVideoAdUnit = "r2";
    MaxMediationAdapter adapter(Keys(units));
    int callbacks = 0;
    adapter.Initialize(Provider(true, false), [&] { ++callbacks; });
    // The world has not been advanced, so the callback ran inside Initialize itself and a waiting
    // manager is not left hanging.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(MaxSdkStandIn::Calls().empty());
    EXPECT_EQ(scope.ads.env.core.engineLog->Count(
                  "[MaxMediationAdapter] No AdUnits found for this platform."),
              1u);
    EXPECT_EQ(adapter.GetBannerAdapter(), nullptr);
    EXPECT_EQ(adapter.GetInterstitialAdapter(), nullptr);
}

TEST_F(MaxMediationAdapterTest, KeysRecordsAndTheInventoryAreAsTheDebuggerReadsThem) {
    MaxMediationAdapter adapter(Keys({"", "", "r"}));
    EXPECT_EQ(adapter.GetBannerAdapter(), nullptr);
    EXPECT_EQ(adapter.GetInterstitialAdapter(), nullptr);
    ASSERT_NE(adapter.GetRewardedVideoAdapter(), nullptr);
    // A format without a unit still has its row, with an empty id, although its adapter above is
    // null.
    EXPECT_EQ(*adapter.GetKeys(), (IMediationAdapter::Keys{{"SDK Key", "sdk-key"},
                                                           {"Banner Ad Unit ID", ""},
                                                           {"Interstitial Ad Unit ID", ""},
                                                           {"Rewarded Video Ad Unit ID", "r"}}));
    EXPECT_EQ(adapter.GetAdQualitySdkName(), "AppHarbr");
    EXPECT_EQ(adapter.GetAdQualitySdkStatus(), "NotEnabled");

    Vendor::AppLovinMax::AdInfo record;
    record.AdUnitIdentifier = "r";
    record.CreativeIdentifier = "c";
    record.NetworkName = "Network";
    record.Placement = "p";
    record.NetworkPlacement = "np";
    record.AdFormat = "REWARDED";
    record.Revenue = 0.5;
    record.WaterfallInfo.Name = "w";
    MaxAdInfo held(record);
    // The update brings an empty waterfall name and a new test name: the held record keeps "w" and
    // takes over "t".
    record.WaterfallInfo.Name = "";
    record.WaterfallInfo.TestName = "t";
    held.Update(record);
    // The unit passed in differs from the record's on purpose, to show which one wins. With a null
    // record, as in the first test, there is just the passed one.
    const ZantryAdInfo info = MaxMediationAdapter::BuildAdInfo("other", &held);
    EXPECT_EQ(info.AdUnit, "r") << "the record's unit";
    // The creative identifier fills two fields, Id and Creative.
    EXPECT_EQ(info.Id, "c");
    EXPECT_EQ(info.Creative, "c");
    EXPECT_EQ(info.AdNetworkPlacementId, "p");
    EXPECT_EQ(info.NetworkPlacement, "np");
    EXPECT_EQ(info.Revenue, std::optional<double>(0.5));
    EXPECT_EQ(info.WaterfallName, "w") << "an empty name keeps the earlier one";
    EXPECT_EQ(info.WaterfallTestName, "t");

    EXPECT_EQ(MaxMediationAdapterSDK().GetSDKInformations(), nullptr) << "no project folder";
}

TEST_F(MaxMediationAdapterTest, TheFactoryTakesTheSettingsUnitsAndTheFirstRemoteRecord) {
    MaxAds::MaxAdsFactory factory;
    EXPECT_EQ(factory.Priority(), 2);
    EXPECT_EQ(factory.GetMediationType(), MediationType::MaxAds);
    const Engine::TypeInfo& type = Engine::RegisterType<AdUnitsRemoteConfigs>();
    // Replaces the source the factory's remote records are read from. A request for another type
    // gets an empty list, so only the ad unit records are simulated.
    ZantryMoxelBindings::Get().readRecords = [&type](const std::type_info& asked,
                                                     ZantryMoxelBindings::RecordRead,
                                                     bool) -> std::vector<Engine::AnyRecord> {
        if (asked != typeid(AdUnitsRemoteConfigs)) return {};
        // Two records are offered, and the result must come from the first. It sets the
        // interstitial id alone.
        auto first = std::make_shared<AdUnitsRemoteConfigs>();
        first->interstitialAdUnit = "remote-i";
        auto second = std::make_shared<AdUnitsRemoteConfigs>();
        second->interstitialAdUnit = "ignored";
        return {Engine::AnyRecord(first, &type), Engine::AnyRecord(second, &type)};
    };
    auto keys = std::make_shared<AdsKeys>();
    keys->maxAdsAdUnits = {"b", "i", "r", "", ""};
    auto settings = std::make_shared<AdsSettingsProvider>(std::make_shared<ZantrySettings>(), keys);
    auto adapter = std::dynamic_pointer_cast<MaxMediationAdapter>(factory.CreateMediationAdapter(
        std::make_shared<AdsConfigurationProvider>(settings, nullptr, nullptr)));
    // The cast gives null for an adapter of another kind, and the assert stops the test before the
    // pointer is used.
    ASSERT_NE(adapter, nullptr);
    // The remote id replaces "i", while "b" and "r" stay because the remote record leaves them
    // unset. The SDK key is empty since this key record was given none.
    EXPECT_EQ(*adapter->GetKeys(), (IMediationAdapter::Keys{{"SDK Key", ""},
                                                            {"Banner Ad Unit ID", "b"},
                                                            {"Interstitial Ad Unit ID", "remote-i"},
                                                            {"Rewarded Video Ad Unit ID", "r"}}));
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
