#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/Screen.h"
#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobBannerAdapter.h"
#include "sdk/ads/gma/AdMobBannerRefreshConfig.h"
#include "sdk/ads/gma/AdMobInterstitialAdapter.h"
#include "sdk/ads/gma/AdMobMediationAdapter.h"
#include "sdk/ads/gma/AdMobNetworkConsent.h"
#include "sdk/ads/gma/AdMobRewardedVideoAdapter.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "vendor/appharbr/AppHarbr.h"
#include "vendor/google-mobile-ads/StandIn.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {
namespace {

using ::testing::ElementsAre;
namespace Gma = Vendor::GoogleMobileAds;
using Gma::GoogleMobileAdsStandIn;
using RefreshConfig = ::Zantry::Moxel::Ads::Internal::AdMobBannerRefreshConfig;

class AdMobTest : public ::testing::Test {
public:
    // Resetting at both ends keeps a script or recorded call from leaking into a test, whichever
    // test ran before.
    AdMobTest() { Reset(); }
    ~AdMobTest() override { Reset(); }
    static void Reset() {
        GoogleMobileAdsStandIn::Reset();
        Vendor::AppHarbr::AppHarbrStandIn::Reset();
        ::Zantry::Moxel::Ads::Internal::AppHarbrAdMobWrapper::Internal::Reset();
        // The country is a static field that Initialize writes, so it has to be cleared by hand.
        AdMobAdInfoAdapter::CountryCode.clear();
    }
    Engine::Testing::TestWorld& world() { return scope.env.world; }
    // Counts log lines that contain the text, so a shared beginning such as "Could not pass the
    // consent to" counts the lines of every network.
    size_t Count(const std::string& line) { return scope.env.core.engineLog->Count(line); }
    // Returns the recorded calls that begin with the prefix, in the order they were made.
    std::vector<std::string> CallsOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& call : GoogleMobileAdsStandIn::Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }

    // Declared before the recorder, so it is built first and destroyed last.
    Ads::Testing::AdsFormatsTestScope scope;
    Ads::Testing::AdHubRecorder hubs;
};

// One row pairs a consent choice with what the request and selected networks should receive.
struct ConsentCase {
    bool consent, ccpa;
    std::string extras, dtExchange, pangle, ironSource, privacyConsent;
};

TEST_F(AdMobTest, ConsentReachesTheRequestExtrasAndEveryMediatedNetwork) {
    // Of the three rows only refusal under CCPA means do-not-sell. Refusal without CCPA still asks
    // for non-personalized ads (npa=1) but leaves out rdp and clears the CCPA string.
    const std::vector<ConsentCase> cases{
        {true, true, "", "DT Exchange.SetCCPAString(1YNN)", "Pangle.SetPAConsent(1)",
         "IronSource.SetMetaData(do_not_sell,false)", "privacy.consent,true"},
        {false, true, "npa=1,rdp=1", "DT Exchange.SetCCPAString(1YYN)", "Pangle.SetPAConsent(0)",
         "IronSource.SetMetaData(do_not_sell,true)", "privacy.consent,false"},
        {false, false, "npa=1", "DT Exchange.ClearCCPAString", "Pangle.SetPAConsent(1)",
         "IronSource.SetMetaData(do_not_sell,false)", "privacy.consent,true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.consent) + std::to_string(c.ccpa));
        // Drops the calls of the previous row, which could otherwise satisfy this row's checks.
        GoogleMobileAdsStandIn::ClearCalls();
        // The adapter is never initialized here, so SetConsent runs with the GDPR flag at its
        // default and InMobi gets gdpr=0.
        AdMobMediationAdapter adapter(AdMobKeys{"off", "i", "r"}, true, true, {}, {});
        adapter.SetConsent(c.consent, c.ccpa);
        std::string extras;
        for (const auto& [k, v] : adapter.RequestBuilder()->Build().Extras)
            extras += (extras.empty() ? "" : ",") + k + "=" + v;
        EXPECT_EQ(extras, c.extras);
        const auto calls = GoogleMobileAdsStandIn::Calls();
        auto has = [&](const std::string& call) {
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        };
        EXPECT_TRUE(has(c.dtExchange));
        EXPECT_TRUE(has(c.pangle));
        EXPECT_TRUE(has(c.ironSource));
        EXPECT_TRUE(has("Engine Ads.SetConsentMetaData(" + c.privacyConsent + ")"));
        EXPECT_TRUE(has("InMobi.UpdateGDPRConsent(gdpr=0,gdpr_consent_available=" +
                        std::string(c.consent ? "true" : "false") + ")"))
            << "before Initialize the regulation is taken as not applying";
        EXPECT_EQ(AdMobNetworkConsent::DoNotSell(c.consent, c.ccpa), c.ccpa && !c.consent);
    }
}

TEST_F(AdMobTest, ANetworkThatThrowsIsLoggedAndTheLaterNetworksStillGetTheirConsent) {
    // Two networks fail in one pass: Pangle by script and Meta because the wrapper passed below is
    // null.
    GoogleMobileAdsStandIn::script().throwingNetwork = "Pangle";
    AdMobNetworkConsent::Apply(true, false, true, nullptr);
    EXPECT_EQ(Count("Could not pass the consent to Meta: "), 1u);
    EXPECT_EQ(Count("Could not pass the consent to Pangle: Pangle mediation adapter is not in "
                    "this build"),
              1u);
    EXPECT_EQ(Count("Could not pass the consent to"), 2u);
    // DT Exchange and InMobi come after Pangle in Apply, so their calls prove that the failure did
    // not end the pass.
    EXPECT_THAT(CallsOf("DT Exchange"),
                ElementsAre("DT Exchange.SetGDPRConsent(true)", "DT Exchange.ClearCCPAString"));
    EXPECT_THAT(CallsOf("InMobi"), ElementsAre("InMobi.UpdateGDPRConsent(gdpr=1,gdpr_consent_available=true)"));
}

TEST_F(AdMobTest, ConstructionLogsAndBufferSizes) {
    {
        // The first adapter has its banner switched off and its other units empty. Its log counts
        // are checked before the second adapter is built, because that one logs the same errors
        // again.
        AdMobMediationAdapter adapter(AdMobKeys{"off", "", ""}, true, true, AdMobConfig{0, -5}, {});
        EXPECT_EQ(adapter.GetBannerAdapter(), nullptr);
        EXPECT_EQ(adapter.GetInterstitialAdapter(), nullptr);
        EXPECT_EQ(Count("banners are disabled"), 0u) << "\"off\" is silent";
        EXPECT_EQ(Count("No AdMob interstitial ad unit found for this platform."), 1u);
        EXPECT_EQ(Count("No AdMob rewarded video ad unit found for this platform."), 1u);
    }
    // Missing keys are treated as empty ids, so this time the banner warning does appear.
    AdMobMediationAdapter adapter(std::nullopt, true, true, std::nullopt, std::nullopt);
    EXPECT_EQ(Count("No AdMob banner ad unit found for this platform: banners are disabled."), 1u);
    EXPECT_EQ(AdMobConfig::BufferSize(0), 3u);
    EXPECT_EQ(AdMobConfig::BufferSize(-5), 3u);
    EXPECT_EQ(AdMobConfig::BufferSize(2), 2u);
    auto keys = adapter.GetKeys();
    ASSERT_TRUE(keys);
    // Checks the entries by position, so the order in GetKeys is part of what is tested.
    EXPECT_EQ((*keys)[0].first, "Banner Ad Unit Id");
    EXPECT_EQ((*keys)[2].first, "Rewarded Video Ad Unit Id");
}

TEST_F(AdMobTest, InitializeStartsInOrderOnceAndCompletesOnTheMainThread) {
    // The status is scripted before Initialize, so the answer already carries one ready adapter to
    // be logged.
    GoogleMobileAdsStandIn::script().initializationStatus.AdapterStatusMap =
        std::vector<std::pair<std::string, Gma::AdapterStatus>>{
            {"com.example.NetA", {Gma::AdapterStatus::State::Ready, "ok", 12}}};
    auto adapter = std::make_shared<AdMobMediationAdapter>(AdMobKeys{"off", "i", "r"}, true, true,
                                                           std::nullopt, std::nullopt);
    int first = 0, second = 0;
    // A null provider is allowed and means no consent. The second call must leave its own callback
    // unused.
    adapter->Initialize(nullptr, [&] { ++first; });
    adapter->Initialize(nullptr, [&] { ++second; });
    EXPECT_EQ(Count("Initialize called more than once; ignoring the duplicate call."), 1u);
    const auto calls = CallsOf("MobileAds");
    // The prefix leaves out the consent calls to the networks, so the list shows just the SDK's
    // own startup order.
    EXPECT_THAT(calls, ElementsAre("MobileAds.SetRequestConfiguration(False,False)",
                                   "MobileAds.DisableSDKCrashReporting",
                                   "MobileAds.SetiOSAppPauseOnBackground(true)",
                                   "MobileAds.Initialize"));
    // The answer is delivered when the world advances; before that neither callback is expected to
    // have run.
    world().Advance(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Count("Adapter com.example.NetA: Ready (ok, 12ms)"), 1u);
    EXPECT_EQ(Count("Google Mobile Ads SDK initialized."), 1u);

    // Disposed before the SDK answers: nothing happens.
    auto late = std::make_shared<AdMobMediationAdapter>(AdMobKeys{"off", "i", "r"}, true, true,
                                                        std::nullopt, std::nullopt);
    int called = 0;
    late->Initialize(nullptr, [&] { ++called; });
    // The adapter is still held by the shared pointer here, so it is the disposed state, not an
    // expired weak token, that stops the answer.
    late->Dispose();
    world().Advance(1);
    EXPECT_EQ(called, 0);
}

TEST_F(AdMobTest, RecordsFromResponsesValuesAndErrors) {
    AdMobAdInfoAdapter::CountryCode = "DE";
    Gma::ResponseInfo response;
    response.ResponseId = "resp";
    response.ResponseExtras = std::map<std::string, std::string>{{"mediation_group_name", "G"}};
    response.LoadedAdapterResponseInfo = Gma::AdapterResponseInfo{"Net", "inst", "Instance"};
    // Revenue comes in millionths of a currency unit, so 1500000 becomes 1.5. The precision value
    // 7 is reported as "undefined".
    const Gma::AdValue value{1500000, 7, "EUR"};
    const ZantryAdInfo info = AdMobAdInfoAdapter::Build("unit", &response, &value);
    EXPECT_EQ(info.Id, "resp");
    EXPECT_EQ(info.AdNetworkName, "Net");
    EXPECT_EQ(info.AdNetworkPlacementId, "inst");
    EXPECT_EQ(info.InstanceName, "Instance");
    EXPECT_EQ(info.SegmentName, "G");
    EXPECT_EQ(info.Ab, "");
    EXPECT_EQ(info.Country, "DE");
    EXPECT_DOUBLE_EQ(*info.Revenue, 1.5);
    EXPECT_EQ(info.Precision, "undefined");
    // Without a paid value the revenue stays unset, which differs from a revenue of zero.
    EXPECT_FALSE(AdMobAdInfoAdapter::Build("unit", nullptr, nullptr).Revenue);

    // A missing error, and likewise a missing cause, is reported with the code -1.
    EXPECT_EQ(AdMobAdInfoAdapter::BuildErrorAdInfo(nullptr).ErrorCode, -1);
    const Gma::AdError bare(3, "No fill.");
    const ZantryErrorAdInfo noCause = AdMobAdInfoAdapter::BuildErrorAdInfo(&bare);
    EXPECT_EQ(noCause.ErrorCode, 3);
    EXPECT_EQ(noCause.AdNetworkErrorCode, -1);
    EXPECT_EQ(Count("AddCause - the error has no readable cause: "), 1u);
    Gma::AdError caused(3, "No fill.");
    caused.WithCause(Gma::AdError(17, "network said no"));
    EXPECT_EQ(AdMobAdInfoAdapter::BuildErrorAdInfo(&caused).AdNetworkErrorCode, 17);
    // A cause that fails while it is being read is not swallowed: the exception reaches the
    // caller.
    Gma::AdError broken(3, "x");
    broken.WithBrokenCause("bridge failure");
    EXPECT_THROW(AdMobAdInfoAdapter::BuildErrorAdInfo(&broken), std::logic_error);
}

// Builds an adapter with preloading on and no request builder, for tests that do not look at
// consent extras.
std::shared_ptr<AdMobInterstitialAdapter> Interstitial(uint32_t buffer = 3) {
    return std::make_shared<AdMobInterstitialAdapter>("inter", nullptr, true, buffer);
}

TEST_F(AdMobTest, PreloaderStartsOnceLoadsAtOnceWhenAnAdIsReadyAndShowSkipsUnshowableAds) {
    auto ad = Interstitial();
    EXPECT_FALSE(ad->PreloadStarted());
    ad->Initialize();
    // The repeated call must not start a second preload, which the count below confirms.
    ad->Initialize();
    EXPECT_EQ(CallsOf("InterstitialAdPreloader.Preload").size(), 1u);
    world().Advance(1);
    ASSERT_TRUE(ad->IsLoaded());
    EXPECT_EQ(Gma::InterstitialAdPreloader::GetNumAdsAvailable("inter"), 3);

    GoogleMobileAdsStandIn::script().unshowableAds = 0;
    std::vector<bool> shown;
    ad->Show([&](bool s) { shown.push_back(s); }, "t");
    EXPECT_EQ(GoogleMobileAdsStandIn::CardOnScreen(), "interstitial");
    // The load after the show completes in the same call: the preloader still has ads.
    world().Advance(3);
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_TRUE(ad->IsLoaded());

    // Two of the ads ready can no longer be shown: they are destroyed and the next shown.
    ad->DestroyAd();
    GoogleMobileAdsStandIn::Reset();
    auto second = Interstitial();
    // Scripted before Initialize, so two of the three preloaded ads turn out to be unshowable and
    // only the third is left to show.
    GoogleMobileAdsStandIn::script().unshowableAds = 2;
    second->Initialize();
    world().Advance(1.5f);
    ASSERT_EQ(Gma::InterstitialAdPreloader::GetNumAdsAvailable("inter"), 3);
    // Clears the calls made while loading, so the list below holds only what Show did.
    GoogleMobileAdsStandIn::ClearCalls();
    second->Show([&](bool s) { shown.push_back(s); }, "t");
    EXPECT_THAT(CallsOf("InterstitialAd."),
                ElementsAre("InterstitialAd.Destroy(response-1)", "InterstitialAd.Destroy(response-2)",
                            "InterstitialAd.Show(response-3)"));
    world().Advance(3);
    // The vector is shared by both halves, so it holds one result from each show.
    EXPECT_THAT(shown, ElementsAre(true, true));
}

TEST_F(AdMobTest, NoReadyAdRefusesTheShow) {
    // With a negative delay no ad becomes ready, and no time is advanced either: the refusal has
    // to come from the Show call itself.
    GoogleMobileAdsStandIn::script().preloadDelaySeconds = -1;
    auto ad = Interstitial();
    ad->Initialize();
    std::vector<bool> shown;
    ad->Show([&](bool s) { shown.push_back(s); }, "t");
    EXPECT_THAT(shown, ElementsAre(false));
}

// Reward and close in either order, or one of them missing: each show ends once.
TEST_F(AdMobTest, RewardedOrderingsEndEachShowOnce) {
    struct Case {
        const char* name;
        float rewardAt, closeAt;  // seconds after the show; negative: never
        bool expected;
    };
    // The second row closes at 0.4 s and is rewarded at 0.8 s, inside the 1 s grace period, so it
    // counts. The third has no reward and ends as false once the grace period is over.
    const std::vector<Case> cases{{"reward then close", 0.2f, 0.5f, true},
                                  {"close then reward 0.4 s later", 0.8f, 0.4f, true},
                                  {"close and no reward", -1, 0.2f, false},
                                  {"reward and no close", 0.2f, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoogleMobileAdsStandIn::Reset();
        GoogleMobileAdsStandIn::script().rewardCountdownSeconds = 1e6f;
        auto ad = std::make_shared<AdMobRewardedVideoAdapter>("rv", nullptr, true, 2);
        ad->Initialize();
        world().Advance(1);
        ASSERT_TRUE(ad->IsLoaded());
        std::vector<bool> results;
        ad->Show([&](bool r) { results.push_back(r); }, "t");
        ASSERT_TRUE(ad->ShownAd());
        // Drive the events as the SDK does, on its thread, at the scripted times.
        float t = 0;
        bool rewarded = false, closed = false;
        // The window is long because the row without a close has nothing but a late fallback to
        // end its show.
        while (t < 70) {
            if (!rewarded && c.rewardAt >= 0 && t >= c.rewardAt) {
                rewarded = true;
                GoogleMobileAdsStandIn::GrantReward();
            }
            if (!closed && c.closeAt >= 0 && t >= c.closeAt) {
                closed = true;
                GoogleMobileAdsStandIn::CloseCard();
            }
            world().Advance(0.1f);
            t += 0.1f;
            // Stops early only after 3 s, when the close, the reward and the grace period of the
            // other rows have all passed, so a second result would already be in the list.
            if (!results.empty() && t > 3) break;
        }
        EXPECT_THAT(results, ElementsAre(c.expected));
        // Gives any step still queued time to run before checking that no further result was
        // added.
        world().Advance(2);
        EXPECT_EQ(results.size(), 1u);
    }
}

// An old show's fallback never ends a later show.
TEST_F(AdMobTest, AFallbackArmedByAnEarlierShowDoesNotEndALaterShow) {
    GoogleMobileAdsStandIn::script().rewardCountdownSeconds = 1e6f;
    auto ad = std::make_shared<AdMobRewardedVideoAdapter>("rv", nullptr, true, 2);
    ad->Initialize();
    world().Advance(1);
    std::vector<bool> results;
    ad->Show([&](bool r) { results.push_back(r); }, "t");
    // A reward without a close arms the fallback, which is the state that must not carry over into
    // the next show.
    GoogleMobileAdsStandIn::GrantReward();
    world().Advance(0.2f);
    EXPECT_TRUE(ad->Fallback().IsArmed());
    // The card is closed without the SDK's close ever reaching the adapter: the watchdog
    // resolves the show.
    ad->ShownAd()->OnAdFullScreenContentClosed.Remove(ad.get());
    GoogleMobileAdsStandIn::CloseCard();
    // Steps until the show is resolved without assuming how long the watchdog waits.
    world().StepUntil([&] { return !results.empty(); }, 100000);
    ASSERT_EQ(results.size(), 1u);
    // OnShowResolved disarms the fallback when the watchdog ends the show, so nothing is left to
    // fire into the second show.
    EXPECT_FALSE(ad->Fallback().IsArmed());
    world().StepUntil([&] { return ad->IsLoaded(); });
    ad->Show([&](bool r) { results.push_back(r); }, "t");
    // Long enough for a fallback left over from the first show to go off; the result count must
    // stay at one.
    world().Advance(65);
    EXPECT_EQ(results.size(), 1u) << "the second show is still on screen";
    EXPECT_TRUE(ad->ShownAd() && !ad->ShownAd()->IsDestroyed());
}

// The paid event comes on the SDK's thread while the main thread ends the show.
TEST_F(AdMobTest, APaidEventOnAForeignThreadDescribesTheShownAd) {
    GoogleMobileAdsStandIn::script().paidMicros = 2500000;
    auto ad = Interstitial();
    ad->Initialize();
    world().Advance(1);
    ad->Show([](bool) {}, "t");
    // Keeps a pointer to the ad, so events can still be raised on it after the adapter has ended
    // the show.
    auto shown = ad->ShownAd();
    ASSERT_TRUE(shown);
    const std::string responseId = shown->GetResponseInfo().ResponseId;
    // Joined at once, so this first event is raised while the ad is certainly still on screen.
    std::thread([shown] { shown->OnAdPaid.Invoke(Gma::AdValue{2500000, 3, "USD"}); }).join();
    // More of them while the main thread ends the show.
    std::thread sdk([shown] {
        for (int i = 0; i < 20; ++i) shown->OnAdPaid.Invoke(Gma::AdValue{2500000, 3, "USD"});
    });
    // Closes the ad while the other thread may still be raising events, so the two overlap in no
    // fixed order.
    GoogleMobileAdsStandIn::CloseCard();
    world().Advance(0.5f);
    sdk.join();
    // Advances once more after the join, so that work queued by the last events runs before the
    // impressions are read.
    world().Advance(0.5f);
    const auto& impressions = hubs.impressions;
    ASSERT_FALSE(impressions.empty());
    // 2500000 millionths make 2.5, reported under the ad unit of the ad that was shown.
    EXPECT_DOUBLE_EQ(*impressions.front().Revenue, 2.5);
    EXPECT_EQ(impressions.front().AdUnitId, "inter");
}

TEST_F(AdMobTest, RefreshConfigurationForTheAddOn) {
    // Builds the settings for one case and returns what would be handed to the refresh plugin.
    auto config = [](bool enabled, int rate, std::optional<std::string> json) {
        RefreshConfig c;
        c.enabled = enabled;
        c.defaultRefreshRate = rate;
        c.adSourceRefreshRatesJson = std::move(json);
        return c.ToPluginConfiguration();
    };
    // When disabled, both the rate of 90 and the per-source rates are ignored, leaving the default
    // of 15 and no entries.
    auto disabled = config(false, 90, R"({"pangle": 40})");
    EXPECT_EQ(disabled.DefaultRefreshRateInSeconds, 15);
    EXPECT_TRUE(disabled.AdSourceRefreshRatesInSeconds.empty());
    // 15 seconds is the lowest rate: 10 is raised to it, while 16 is kept.
    EXPECT_EQ(config(true, 10, std::nullopt).DefaultRefreshRateInSeconds, 15);
    EXPECT_EQ(config(true, 16, std::nullopt).DefaultRefreshRateInSeconds, 16);
    // Source names match regardless of case, and the minimum applies to each source, so 5 becomes
    // 15. An unknown name is logged and skipped without losing the others.
    auto mixed = config(true, 60, R"({"AppLovin": 30, "pangle": 5, "foo": 20})");
    EXPECT_THAT(mixed.AdSourceRefreshRatesInSeconds,
                ElementsAre(std::pair<const std::string, int>{"1063618907739174004", 30},
                            std::pair<const std::string, int>{"4069896914521993236", 15}));
    EXPECT_EQ(Count("Unsupported ad source key 'foo' in the refresh rates json."), 1u);
    // A rate written as text fails the parsing and leaves no per-source rates, but the default
    // rate of 60 survives.
    auto text = config(true, 60, R"({"applovin": "30"})");
    EXPECT_TRUE(text.AdSourceRefreshRatesInSeconds.empty());
    EXPECT_EQ(text.DefaultRefreshRateInSeconds, 60);
    EXPECT_EQ(Count("Failed to parse ad source refresh rates json: "), 1u);
    // Blank text and a JSON null both mean that there are no per-source rates.
    EXPECT_TRUE(config(true, 60, "  ").AdSourceRefreshRatesInSeconds.empty());
    EXPECT_TRUE(config(true, 60, "null").AdSourceRefreshRatesInSeconds.empty());
}

TEST_F(AdMobTest, BannerHeightAndClickBeforeAnyLoad) {
    // No view has been created yet, so the height is unknown and reported as -1.
    AdMobBannerAdapter none("b", nullptr, true, [] { return nullptr; });
    EXPECT_EQ(none.NativeHeight(), -1);
    auto banner = std::make_shared<AdMobBannerAdapter>("b", nullptr, true, [] {
        return AdMobMediationAdapter::CreateBannerView("b", true, RefreshConfig{});
    });
    banner->CreateAd();
    ASSERT_TRUE(banner->HasView());
    // A view that reports zero pixels has no usable height yet and also gives -1.
    GoogleMobileAdsStandIn::script().bannerHeightPixels = 0;
    EXPECT_EQ(banner->NativeHeight(), -1);
    GoogleMobileAdsStandIn::script().bannerHeightPixels = 150;
    // At 480 dpi there are 3 pixels to one density-independent unit (480 / 160), so 150 pixels
    // make 50.
    Engine::Screen::SetDpi(480);
    EXPECT_FLOAT_EQ(banner->NativeHeight(), 50);
    EXPECT_EQ(banner->AdInfo().Id, "") << "a click before any load reports an empty record";
    // A default refresh configuration reaches the plugin with its rate of 15 seconds.
    EXPECT_EQ(GoogleMobileAdsStandIn::LastRefreshConfiguration(), "buffer=2 default=15");
    banner->DestroyAd();
    EXPECT_FALSE(banner->HasView());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
