#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/max/IMaxAdsOtherSDK.h"
#include "sdk/ads/max/MaxAdsFactory.h"
#include "sdk/ads/max/MaxInterstitialAdapter.h"
#include "sdk/ads/max/MaxMediationAdapterSDK.h"
#include "sdk/ads/max/MaxNeftaMediationAdapter.h"
#include "sdk/ads/max/MaxNeftaWrapper.h"
#include "sdk/ads/max/MaxRewardedVideoAdapter.h"
#include "sdk/ads/max/MaxTestScope.h"
#include "sdk/ads/max/NeftaSDK.h"
#include "sdk/ads/nefta/NeftaAdController.h"
#include "sdk/ads/nefta/NeftaConfiguration.h"
#include "sdk/ads/nefta/NeftaTestSupport.h"
#include "vendor/meta-audience/AudienceNetworkSettings.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::Vendor::AppLovinMax::MaxSdkCallbacks;
using ::Vendor::AppLovinMax::MaxSdkStandIn;
using ::Vendor::Nefta::NeftaStandIn;
using ::Zantry::Moxel::Ads::Internal::NeftaConfiguration;
using RS = Ads::Nefta::NeftaAdRequestState;

// Fixed answers: consent given and no CCPA, which is why the starts below expect
// SetHasUserConsent(true) and SetDoNotSell(false).
struct Privacy final : IAdsPrivacyProvider {
    bool ExplicitConsentGivenForAds() const override { return true; }
    bool IsEmbargoedCountry() const override { return false; }
    bool IsAdsEnforcement() const override { return false; }
    bool IsCcpaApplicable() const override { return false; }
    bool IsGdprApplicable() const override { return false; }
    std::optional<std::string> CountryCode() const override { return std::nullopt; }
    bool HasOptOutAds() const override { return false; }
};

// The tests leave the two second units empty, so an i2 or r2 found in the record later was written
// there by the adapter.
std::shared_ptr<AdsKeys> Keys(AdUnits units) {
    auto keys = std::make_shared<AdsKeys>();
    keys->maxAdsAdUnits = std::move(units);
    keys->InitAdUnits(1, nullptr);
    return keys;
}

// The ids go into the Android fields, which are the ones read in these tests. The iOS id differs,
// so a mix-up would show as InitWithAppId(ios-app).
NeftaConfiguration Config(std::string appId, std::string fs, std::string rv) {
    NeftaConfiguration config;
    // The adapter's constructor does not look at this flag; it matters to the factory, whose test
    // overwrites it.
    config.enabled = true;
    config.androidAppId = std::move(appId);
    config.androidFSAdUnitId = std::move(fs);
    config.androidRVAdUnitId = std::move(rv);
    config.iosAppId = "ios-app";  // another platform's
    return config;
}

::Vendor::AppLovinMax::AdInfo Ad(const std::string& unit, double revenue) {
    ::Vendor::AppLovinMax::AdInfo ad;
    // The unit and the revenue are what the recorded Nefta calls print, so the rest of the record
    // keeps its defaults.
    ad.AdUnitIdentifier = unit;
    ad.Revenue = revenue;
    return ad;
}

class MaxNeftaMediationAdapterTest : public ::testing::Test {
protected:
    MaxNeftaMediationAdapterTest() { ::Vendor::MetaAudience::AudienceNetworkSettings::Register(); }
    ~MaxNeftaMediationAdapterTest() override {
        // Runs while the scopes are still there, because members are destroyed after this body. A
        // test that has reset the pointer skips it, and one that has merely called Dispose gets a
        // second call here.
        if (adapter) adapter->Dispose();
        ::Vendor::MetaAudience::AudienceNetworkSettings::ClearCalls();
    }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }
    size_t Count(const std::string& line) { return scope.ads.env.core.engineLog->Count(line); }

    // Starts the adapter; once the SDK is up the format objects are initialised as the ads
    // manager does (each subscribes to the SDK's events and starts its own loader).
    void Start(std::shared_ptr<AdsKeys> keys, const NeftaConfiguration& config) {
        // The test keeps a reference to the key record it passes in when it wants to see what the
        // adapter writes there.
        adapter = std::make_shared<MaxNeftaMediationAdapter>(std::move(keys), config);
        adapter->Initialize(std::make_shared<AdsConfigurationProvider>(
                                nullptr, std::make_shared<Privacy>(), nullptr),
                            [this] {
                                // The callback runs from the base class's OnSdkInitialized, before
                                // the controllers' first Load, so the format objects are already
                                // listening when the tracks begin.
                                for (auto* a : FormatObjects()) a->Initialize();
                                ++started;
                            });
    }
    // Gives the existing format objects in a fixed order: interstitial, its second, rewarded, its
    // second. The pointers are borrowed from the adapter and hold as long as it does.
    std::vector<IAdAdapter*> FormatObjects() {
        std::vector<IAdAdapter*> out;
        for (IAdAdapter* a :
             std::initializer_list<IAdAdapter*>{adapter->GetInterstitialAdapter().get(),
                                                adapter->GetSecondInterstitialAdapter().get(),
                                                adapter->GetRewardedVideoAdapter().get(),
                                                adapter->GetSecondRewardedVideoAdapter().get()})
            if (a) out.push_back(a);
        return out;
    }
    static std::vector<std::string> Calls(const std::vector<std::string>& all,
                                          const std::string& prefix) {
        // Keeps the calls that begin with the prefix, in their recorded order. Searching backwards
        // from position 0 can match nowhere but at the start, so "Load" finds LoadInterstitial(i)
        // but not a call that has the word further in.
        std::vector<std::string> out;
        for (const auto& call : all)
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    Testing::MaxTestScope scope;
    Ads::Nefta::Testing::NeftaScope nefta;
    std::shared_ptr<MaxNeftaMediationAdapter> adapter;
    int started = 0;
};

TEST_F(MaxNeftaMediationAdapterTest, FiveUnitsStartAndEachPairLoadsThroughItsTracksOnly) {
    auto keys = Keys({"b", "i", "r", "", ""});
    Start(keys, Config("app", "i2", "r2"));
    EXPECT_THAT(NeftaStandIn::Calls(), ElementsAre("InitWithAppId(app)")) << "Nefta starts first";
    // The list of paired units comes first because the controllers are built before the base class
    // starts MAX. For the same reason i2 and r2 are already in the key record when InitializeSdk
    // reads its units.
    EXPECT_THAT(
        MaxSdkStandIn::Calls(),
        ElementsAre("SetExtraParameter(disable_b2b_ad_unit_ids,i,i2,r,r2)",
                    "SetVerboseLogging(false)", "SetExtraParameter(lock_current_orientation,true)",
                    "SetExtraParameter(enable_black_screen_fixes,true)", "SetHasUserConsent(true)",
                    "SetDoNotSell(false)", "InitializeSdk(b,i,r,i2,r2)"));
    // The adapter changes the caller's own record, not a copy of it.
    EXPECT_EQ(keys->AdUnits().secondInterstitialAdUnit, "i2");
    EXPECT_EQ(keys->AdUnits().secondRewardedVideoAdUnit, "r2");
    ASSERT_TRUE(adapter->GetSecondInterstitialAdapter());
    ASSERT_TRUE(adapter->GetSecondRewardedVideoAdapter());
    MaxSdkStandIn::ClearCalls();

    // Nothing loads before the SDK is up; then the primary tracks ask for their insights and
    // the format objects' own loaders start nothing.
    world().Advance(0.15f);
    ASSERT_EQ(started, 1);
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "Load"), IsEmpty());
    // Two requests for four units: the second track of each pair has not asked yet.
    EXPECT_THAT(Calls(NeftaStandIn::Calls(), "GetInsights"),
                ElementsAre("GetInsights(4,none)", "GetInsights(8,none)"));
    world().Advance(0.3f);
    // A load by a track switches MAX's own retries off for the unit; the outside load at the end
    // of this test switches them on again.
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "SetInterstitial"),
                ElementsAre("SetInterstitialExtraParameter(i,disable_auto_retries,true)",
                            "SetInterstitialExtraParameter(i,tO3Ry,0.45)"));
    // One load for each primary unit. A format object still reloading by itself would add entries
    // here.
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "Load"),
                ElementsAre("LoadInterstitial(i)", "LoadRewardedAd(r)"));

    // The primary units load; the Nefta units follow with their own insights.
    world().Advance(1.0f);
    // The calls were not cleared since the last check, so the two primary loads are listed again,
    // followed by the two new ones.
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "Load"),
                ElementsAre("LoadInterstitial(i)", "LoadRewardedAd(r)", "LoadInterstitial(i2)",
                            "LoadRewardedAd(r2)"));
    for (auto* a : FormatObjects()) EXPECT_TRUE(a->IsLoaded());
    // Each load is reported to Nefta once, under its own unit and in the order of the loads.
    EXPECT_THAT(Calls(NeftaStandIn::Calls(), "OnExternalMediationRequestLoaded"),
                ElementsAre("OnExternalMediationRequestLoaded(i,0.012)",
                            "OnExternalMediationRequestLoaded(r,0.012)",
                            "OnExternalMediationRequestLoaded(i2,0.012)",
                            "OnExternalMediationRequestLoaded(r2,0.012)"));
    EXPECT_EQ(adapter->InterstitialAdController()->FirstRequest()->State(), RS::Ready);
    EXPECT_EQ(adapter->RewardedVideoAdController()->SecondRequest()->State(), RS::Ready);

    // A hidden event with no show pending is dropped by the adapter: the track stays ready
    // and nothing reloads.
    MaxSdkStandIn::ClearCalls();
    // Sent without a show before it, so there is no display that this event could end.
    MaxSdkCallbacks::Interstitial().OnAdHiddenEvent.Invoke("i", Ad("i", 0.01));
    world().Step(3);
    EXPECT_EQ(adapter->InterstitialAdController()->FirstRequest()->State(), RS::Ready);
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "Load"), IsEmpty());

    // A load from outside the tracks (the ad-quality SDK's reload) resets the unit's floor.
    adapter->GetInterstitialAdapter()->Load();
    // The order counts: the retries and the unit's value are reset before the load, so the load
    // does not run with what the track had set.
    EXPECT_THAT(MaxSdkStandIn::Calls(),
                ElementsAre("SetInterstitialExtraParameter(i,disable_auto_retries,false)",
                            "SetInterstitialExtraParameter(i,tO3Ry,)", "LoadInterstitial(i)"));
}

TEST_F(MaxNeftaMediationAdapterTest, WithoutAnAppIdItIsPlainMax) {
    Start(Keys({"b", "i", "r", "", ""}), Config("", "i2", "r2"));
    // Logged by the constructor, once, and not repeated by Initialize.
    EXPECT_EQ(Count("[MaxNeftaMediationAdapter] Nefta is enabled but no app ID is configured."),
              1u);
    EXPECT_FALSE(adapter->NeftaWrapper());
    EXPECT_FALSE(adapter->GetSecondInterstitialAdapter());
    EXPECT_FALSE(adapter->GetSecondRewardedVideoAdapter());
    EXPECT_THAT(NeftaStandIn::Calls(), IsEmpty());
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "SetExtraParameter(disable_b2b"), IsEmpty());
    // Config still names i2 and r2, but without a wrapper they are never written to the key
    // record, and the start lists the three plain units.
    EXPECT_EQ(MaxSdkStandIn::Calls().back(), "InitializeSdk(b,i,r)");
    world().Advance(0.15f);
    // Both loads come within the first 0.15 seconds, a point at which the paired setup had just
    // asked for its insights.
    EXPECT_THAT(Calls(MaxSdkStandIn::Calls(), "Load"),
                ElementsAre("LoadInterstitial(i)", "LoadRewardedAd(r)"))
        << "the format objects load by themselves";
    // No revenue handler was added, so the event leaves no trace at Nefta.
    MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Invoke("i", Ad("i", 0.3));
    EXPECT_THAT(NeftaStandIn::Calls(), IsEmpty());
}

TEST_F(MaxNeftaMediationAdapterTest, AFormatWithoutItsPrimaryOrNeftaUnitStaysPlain) {
    // fs and rv are the Nefta units, b2b and init the expected MAX calls. An empty init means
    // InitializeSdk must not be called at all.
    struct Case {
        const char* name;
        AdUnits units;
        std::string fs, rv;
        std::string b2b, init;
        bool secondFs, secondRv;
    };
    const std::vector<Case> cases = {
        {"no Nefta interstitial unit",
         {"b", "i", "r", "", ""},
         "",
         "r2",
         "SetExtraParameter(disable_b2b_ad_unit_ids,r,r2)",
         "InitializeSdk(b,i,r,r2)",
         false,
         true},
        {"no primary interstitial unit",
         {"b", "", "r", "", ""},
         "i2",
         "r2",
         "SetExtraParameter(disable_b2b_ad_unit_ids,r,r2)",
         "InitializeSdk(b,r,r2)",
         false,
         true},
        {"no Nefta unit at all",
         {"b", "i", "r", "", ""},
         "",
         "",
         "SetExtraParameter(disable_b2b_ad_unit_ids,)",
         "InitializeSdk(b,i,r)",
         false,
         false},
        {"no ad units: Nefta starts, MAX does not",
         {"", "", "", "", ""},
         "i2",
         "r2",
         "SetExtraParameter(disable_b2b_ad_unit_ids,)",
         "",
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::MaxTestScope::Reset();
        Ads::Nefta::Testing::NeftaScope::Reset();
        started = 0;
        Start(Keys(c.units), Config("app", c.fs, c.rv));
        // The first MAX call even when no pair exists; the list is then empty, as in the last two
        // cases.
        EXPECT_EQ(MaxSdkStandIn::Calls().front(), c.b2b);
        EXPECT_EQ(Calls(MaxSdkStandIn::Calls(), "InitializeSdk").size(), c.init.empty() ? 0u : 1u);
        // The last call is compared just where a start is expected; without ad units InitializeSdk
        // is not called, and there is nothing to compare it with.
        if (!c.init.empty()) {
            EXPECT_EQ(MaxSdkStandIn::Calls().back(), c.init);
        }
        EXPECT_EQ(static_cast<bool>(adapter->GetSecondInterstitialAdapter()), c.secondFs);
        EXPECT_EQ(static_cast<bool>(adapter->GetSecondRewardedVideoAdapter()), c.secondRv);
        // A second adapter and its controller come together or not at all: PairUnits needs both
        // units, and the constructor makes no second adapter without a primary.
        EXPECT_EQ(adapter->InterstitialAdController() != nullptr, c.secondFs);
        EXPECT_EQ(adapter->RewardedVideoAdController() != nullptr, c.secondRv);
        // Nefta depends on the app id alone, so it starts in the case without ad units too.
        EXPECT_THAT(NeftaStandIn::Calls(), ElementsAre("InitWithAppId(app)"));
        world().Advance(0.15f);
        // Holds for the last case as well, where the base class calls back although MAX never
        // starts.
        EXPECT_EQ(started, 1);
        // A plain format loads by itself, with no insights asked for it.
        EXPECT_EQ(Calls(MaxSdkStandIn::Calls(), "LoadInterstitial(i)").size(),
                  c.units.interstitialAdUnit.empty() ? 0u : 1u);
        // The interstitial is unpaired in each of the four cases, so no track exists to ask for
        // it.
        EXPECT_EQ(Calls(NeftaStandIn::Calls(), "GetInsights(4").size(), 0u);
        adapter->Dispose();
        adapter.reset();
    }
}

TEST_F(MaxNeftaMediationAdapterTest, RevenueOfAnyFullscreenUnitIsANeftaImpressionUntilDisposed) {
    Start(Keys({"b", "i", "r", "", ""}), Config("app", "i2", "r2"));
    MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Invoke("i", Ad("i", 0.25));
    MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Invoke("i2", Ad("i2", 0.5));
    MaxSdkCallbacks::Rewarded().OnAdRevenuePaidEvent.Invoke("r", Ad("r", 1.5));
    // No configured unit has this name, yet it is reported: the handler passes on whatever the
    // interstitial and rewarded events bring.
    MaxSdkCallbacks::Rewarded().OnAdRevenuePaidEvent.Invoke("other", Ad("other", 2));
    // The banner event has no handler here, so the 3 does not appear among the impressions.
    MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Invoke("b", Ad("b", 3));
    EXPECT_THAT(
        Calls(NeftaStandIn::Calls(), "OnExternalMediationImpression"),
        ElementsAre("OnExternalMediationImpression(i,0.25)",
                    "OnExternalMediationImpression(i2,0.5)", "OnExternalMediationImpression(r,1.5)",
                    "OnExternalMediationImpression(other,2)"));

    // Records of another kind are not Nefta's business.
    MaxNeftaWrapper wrapper("app");
    NeftaStandIn::ClearCalls();
    // Each of these calls hands over a std::any that does not hold the expected kind of record: a
    // number, a string, an ad record where a failure is reported, and an empty one. The wrapper
    // drops them without calling Nefta.
    wrapper.OnExternalMediationImpression("i", std::any(42));
    wrapper.OnExternalMediationRequestLoaded(std::any(std::string("ad")));
    wrapper.OnExternalMediationRequestFailed("i", std::any(Ad("i", 1)));
    wrapper.OnExternalMediationClick("i", std::any());
    EXPECT_THAT(NeftaStandIn::Calls(), IsEmpty());

    adapter->Dispose();
    // The calls were cleared before the wrapper checks, so a single impression from this event
    // would show up below.
    MaxSdkCallbacks::Interstitial().OnAdRevenuePaidEvent.Invoke("i", Ad("i", 0.25));
    EXPECT_THAT(NeftaStandIn::Calls(), IsEmpty());
}

TEST_F(MaxNeftaMediationAdapterTest, AfterDisposeAnInsightsAnswerInFlightLoadsNothing) {
    // Set before Start, so that the tracks' first insights requests are kept back and the test
    // decides when they are answered.
    NeftaStandIn::script().defaultInsights.kind = NeftaStandIn::InsightsAnswer::Kind::Held;
    Start(Keys({"", "i", "r", "", ""}), Config("app", "i2", "r2"));
    world().Advance(0.15f);
    auto held = NeftaStandIn::TakeHeld();
    // One held request for each primary track; the second tracks have not asked so far.
    ASSERT_EQ(held.size(), 2u);
    // Taken before Dispose and still valid after it, since Dispose retires the controllers but
    // leaves them allocated until the adapter itself goes.
    auto* controller = adapter->InterstitialAdController();
    adapter->Dispose();
    EXPECT_TRUE(controller->FirstRequest()->IsRetired());
    EXPECT_TRUE(controller->SecondRequest()->IsRetired());
    MaxSdkStandIn::ClearCalls();
    // The answers arrive after the retirement and carry a usable value, so what stops the load is
    // the retired state and not a missing answer.
    for (auto& request : held) request.callback(NeftaStandIn::AnswerFor(request.insights, 0.4));
    // Gives a late answer or a timer left running the time to act before the checks.
    world().Advance(11);
    EXPECT_THAT(MaxSdkStandIn::Calls(), IsEmpty());
    EXPECT_EQ(Count("Insights callback for"), 0u) << "the watchdogs were voided too";
    adapter.reset();
}

TEST_F(MaxNeftaMediationAdapterTest, TheFactoryBuildsTheNeftaVariantWhenItsRecordIsOn) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // The first function says the remote configuration is there, the second fills a requested
        // record and returns false for types it does not serve.
        scope.ads.env.SetRemoteConfiguration([] { return true; },
                                             [enabled](const std::type_info& type, void* item) {
                                                 if (type != typeid(NeftaConfiguration))
                                                     return false;
                                                 // The untyped pointer may be cast because the type
                                                 // was compared just before.
                                                 auto* config =
                                                     static_cast<NeftaConfiguration*>(item);
                                                 *config = Config("app", "i2", "r2");
                                                 // Config switches the record on, so the loop's value
                                                 // has to be written after it.
                                                 config->enabled = enabled;
                                                 return true;
                                             });
        MaxAds::MaxAdsFactory factory;
        auto built = factory.CreateMediationAdapter(nullptr);
        // With the record off the factory builds the plain adapter, although app id and units are
        // configured; the flag alone decides.
        EXPECT_EQ(dynamic_cast<MaxNeftaMediationAdapter*>(built.get()) != nullptr, enabled);
        EXPECT_TRUE(dynamic_cast<MaxMediationAdapter*>(built.get()));
    }
    MaxAds::MaxAdsFactory::Register();
    // The assert guards the front() call below, which needs an entry in the list.
    ASSERT_EQ(MaxAdsOtherSDKs::All().size(), 1u);
    // MaxMediationAdapterSDK copies entries like this one into the MAX inventory, where they are
    // listed as further utility SDKs.
    auto entry = MaxAdsOtherSDKs::All().front()->GetSDKInformation();
    EXPECT_EQ(entry->name, "Nefta");
    EXPECT_EQ(entry->enginePackageVersion, "4.5.3");
    EXPECT_EQ(entry->iosVersion, "4.5.3");
    EXPECT_EQ(entry->androidVersion, "4.5.3");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
