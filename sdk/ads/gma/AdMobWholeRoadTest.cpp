#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"
#include "sdk/ads/gma/AdMobAdsFactory.h"
#include "sdk/ads/gma/AdMobInterstitialAdapter.h"
#include "sdk/ads/gma/AdMobMediationAdapter.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/mediation/AdsBuildKind.h"
#include "sdk/ads/mediation/TestAdUnitsDebugOverride.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/appharbr/AppHarbr.h"
#include "vendor/google-mobile-ads/StandIn.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {
namespace {

using ::testing::ElementsAre;
namespace Gma = Vendor::GoogleMobileAds;
using Gma::GoogleMobileAdsStandIn;

void ResetStandIns() {
    GoogleMobileAdsStandIn::Reset();
    Vendor::AppHarbr::AppHarbrStandIn::Reset();
    ::Zantry::Moxel::Ads::Internal::AppHarbrAdMobWrapper::Internal::Reset();
    AdMobAdInfoAdapter::CountryCode.clear();
}

// Keeps the recorded order. A search limited to position 0 matches only at the very start, so
// "InterstitialAd.Load" finds "InterstitialAd.Load(inter,)" but not a call with that text further
// in.
std::vector<std::string> CallsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& call : GoogleMobileAdsStandIn::Calls())
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

// The road a show request from the game takes with Google Mobile Ads as the only mediation:
// ZantryAds, the ads manager, the format controller and object, the preloading adapter, the
// stand-in SDK's card (closing by itself without a window), and the game's callback, once.
class AdMobWholeRoadTest : public ::testing::Test {
protected:
    AdMobWholeRoadTest() {
        ResetStandIns();
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData() +=
            [this](Analytics::QelEventName name, const Analytics::AnalyticsDictionary*,
                   const std::optional<std::string>&,
                   const ::Zantry::Moxel::EventContextProperties*) {
                qel.push_back(Engine::EnumToString(name));
            };
        RegisterAdsHooks();
        RegisterAdMobAdsHooks();
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        ZantrySettings settings;
        settings.AdMobAndroidKeys =
            R"({"bannerAdUnit": "off", "interstitialAdUnit": "g-fs",
                "rewardedVideoAdUnit": "g-rv"})";
        Privacy::GdprConsent consent;
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(settings, consent);
        // Gives initialization and the first loads time to finish; the test asserts loaded ads
        // without advancing further.
        world().Advance(1.5f);
    }
    // The wrapper goes first, while the world it runs in still exists, since members are destroyed
    // only after this body. Clearing the event removes the handler that captured this fixture,
    // which would otherwise write to a dead qel.
    ~AdMobWholeRoadTest() override {
        wrapper.reset();
        Engine::LoadStages::Clear();
        Analytics::AnalyticsManager::OnTrackEventWithDictionaryData().Clear();
        ResetStandIns();
    }
    Engine::Testing::TestWorld& world() { return scope.env.world; }
    std::vector<std::string> Qel(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& name : qel)
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        return out;
    }

    // Declared first, so it is built before the other members and destroyed after them; the world
    // inside it outlives the wrapper.
    Ads::Testing::AdsFormatsTestScope scope;
    Ads::Testing::AdHubRecorder hubs;
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
    std::vector<std::string> qel;
};

TEST_F(AdMobWholeRoadTest, AnInterstitialAndARewardedRequestEachCompleteOnceThroughTheCard) {
    ASSERT_EQ(ZantryAds::GetSelectedMediationName(), "admob");
    ASSERT_TRUE(ZantryAds::Interstitial::IsLoaded());
    ASSERT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
    EXPECT_EQ(CallsOf("MobileAds.Initialize").size(), 1u);
    // Drops the steps recorded during startup, so the list checked at the end begins with the
    // first show.
    hubs.Clear();

    std::vector<bool> shown;
    ZantryAds::Interstitial::Show([&](bool s) { shown.push_back(s); }, true, "back_to_menu");
    EXPECT_EQ(GoogleMobileAdsStandIn::CardOnScreen(), "interstitial");
    EXPECT_EQ(Engine::Time::timeScale(), 0) << "the game waits behind the ad";
    world().Advance(5);
    EXPECT_THAT(shown, ElementsAre(true));
    EXPECT_EQ(Engine::Time::timeScale(), 1);

    std::vector<bool> rewards;
    ZantryAds::RewardedVideo::Show([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
    EXPECT_EQ(GoogleMobileAdsStandIn::CardOnScreen(), "rewarded");
    // At 3 s the reward is still pending; the further 5 s bring the total to 8 s, by which the
    // callback has run exactly once with true.
    world().Advance(3);
    EXPECT_TRUE(rewards.empty()) << "the countdown runs";
    world().Advance(5);
    EXPECT_THAT(rewards, ElementsAre(true));
    world().Advance(1);

    // Load steps are left out because ads are reloaded alongside the shows, and where those steps
    // fall is not what this test checks.
    std::vector<std::string> steps;
    for (const auto& step : hubs.Steps())
        if (step.find("Load") == std::string::npos) steps.push_back(step);
    // The exact match also rules out repeats. The formats differ: the interstitial records a
    // ShowAttempt step, the rewarded ad does not.
    EXPECT_THAT(steps, ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "Impression", "fs:Closed",
                                   "rv:ShowSuccess", "Impression", "rv:Closed"));
    // Unlike the hub steps, qel was not cleared, so these lists also prove that startup tracked no
    // fs_ or rv_ event.
    EXPECT_THAT(Qel("fs_"), ElementsAre("fs_trigger", "fs_shown", "fs_watched"));
    EXPECT_THAT(Qel("rv_"), ElementsAre("rv_shown", "rv_watched"));
    EXPECT_EQ(CallsOf("InterstitialAd.Show").size(), 1u);
    EXPECT_EQ(CallsOf("RewardedAd.Show").size(), 1u);
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded()) << "the preloader still holds ads";
    EXPECT_TRUE(ZantryAds::RewardedVideo::IsAvailable());
}

// The factory serves the SDK's published sample units instead of the configured ones only
// while the stored switch is on in a debug build.
TEST(AdMobAdsFactoryTest, TestUnitOverrideOnlyInADebugBuild) {
    Ads::Testing::AdsFormatsTestScope scope;
    ResetStandIns();
    ZantrySettings settings;
    settings.AdMobAndroidKeys =
        R"({"bannerAdUnit": "g-b", "interstitialAdUnit": "g-fs", "rewardedVideoAdUnit": "g-rv"})";
    const auto provider = std::make_shared<AdsConfigurationProvider>(
        std::make_shared<AdsSettingsProvider>(std::make_shared<ZantrySettings>(settings)), nullptr,
        nullptr);
    const AdMobKeys sample = AdMobTestAdUnits::Get();
    struct Case {
        bool debugBuild, stored;
        std::string interstitial;
    };
    for (const Case& c : std::vector<Case>{{false, false, "g-fs"},
                                           {false, true, "g-fs"},
                                           {true, false, "g-fs"},
                                           {true, true, sample.interstitialAdUnit}}) {
        AdsBuildKind::Internal::SetDebugBuild(c.debugBuild);
        // The off state is an absent key, not a stored 0. Deleting also undoes the row before: the
        // second row stores 1, which the third must not see.
        if (c.stored)
            Engine::PlayerPrefs::SetInt(TestAdUnitsDebugOverride::Key, 1);
        else
            Engine::PlayerPrefs::DeleteKey(TestAdUnitsDebugOverride::Key);
        AdMobAdsFactory factory;
        const auto adapter =
            std::dynamic_pointer_cast<AdMobMediationAdapter>(factory.CreateMediationAdapter(provider));
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->KeysRecord().interstitialAdUnit, c.interstitial)
            << c.debugBuild << c.stored;
        // Derived from the row's expected interstitial: "g-fs" means the configured keys, so the
        // other units must be "g-rv" and "g-b"; in the last row all three must switch to the
        // samples together.
        const bool served = c.interstitial != "g-fs";
        EXPECT_EQ(adapter->KeysRecord().rewardedVideoAdUnit,
                  served ? sample.rewardedVideoAdUnit : "g-rv");
        EXPECT_EQ(adapter->KeysRecord().bannerAdUnit, served ? sample.bannerAdUnit : "g-b");
        adapter->Dispose();
    }
    // Both switches outlive this test, so the forced build kind is lifted and the stored key
    // removed.
    AdsBuildKind::Internal::SetDebugBuild(std::nullopt);
    Engine::PlayerPrefs::DeleteKey(TestAdUnitsDebugOverride::Key);
    ResetStandIns();
}

// Without the preloader each request loads one ad. An interstitial that lets the test send
// a request while another is out.
class DirectInterstitial final
    : public AdMobFullscreenAdapter<Interstitial, Gma::InterstitialAd> {
public:
    DirectInterstitial() : AdMobFullscreenAdapter("DirectInterstitial", "inter", nullptr, false, 3) {}
    using AdMobFullscreenAdapter::LoadAd;

protected:
    void ShowSdkAd(Gma::InterstitialAd& ad) override { ad.Show(); }
    const char* NotReadyLine() const override { return "not ready"; }
    // The close is reported while the shown ad is still held; destroying the ad comes last.
    void OnShownClosed() override {
        OnDismissed(_shownAdInfo);
        DestroyShownAd();
    }
    void OnShownFailed(const Gma::AdError& error) override {
        OnFailedToShow(_shownAdInfo, AdMobAdInfoAdapter::BuildErrorAdInfo(&error));
        DestroyShownAd();
    }
};

// An answer to a request that a later one or a destroy replaced is dropped and its ad
// destroyed; only the latest answer becomes the ad shown.
TEST(AdMobDirectLoadTest, StaleLoadAnswersAreDroppedAndTheirAdsDestroyed) {
    Ads::Testing::AdsFormatsTestScope scope;
    ResetStandIns();
    GoogleMobileAdsStandIn::script().loadDelaySeconds = 0.5f;
    auto ad = std::make_shared<DirectInterstitial>();
    ad->Initialize();
    // Short enough that the first request, answered after 0.5 s, is still out when the second is
    // sent below.
    scope.env.world.Advance(0.1f);
    ASSERT_EQ(CallsOf("InterstitialAd.Load").size(), 1u);
    ad->LoadAd();
    // Both answers arrive in this time: response-1 belongs to the replaced request and is
    // destroyed, response-2 is kept.
    scope.env.world.Advance(1.5f);
    EXPECT_EQ(CallsOf("InterstitialAd.Load").size(), 2u);
    EXPECT_THAT(CallsOf("InterstitialAd.Destroy"), ElementsAre("InterstitialAd.Destroy(response-1)"));
    ASSERT_TRUE(ad->IsLoaded());

    GoogleMobileAdsStandIn::ClearCalls();
    std::vector<bool> shown;
    ad->Show([&](bool s) { shown.push_back(s); }, "t");
    EXPECT_THAT(CallsOf("InterstitialAd.Show"), ElementsAre("InterstitialAd.Show(response-2)"));
    scope.env.world.Advance(4);
    EXPECT_THAT(shown, ElementsAre(true));

    // Destroyed while a request is out: the new request replaces the reloaded ad, and the
    // late answer's ad is destroyed as it arrives.
    scope.env.world.Advance(2);
    // By now the adapter has reloaded after the close and holds response-3; clearing the calls
    // leaves just what the next two steps cause.
    GoogleMobileAdsStandIn::ClearCalls();
    ad->LoadAd();
    ad->DestroyAd();
    scope.env.world.Advance(1.5f);
    // The order is part of the check: the held ad is destroyed before the new load is sent, and
    // response-4 arrives to find its request dropped. No reload follows in this time.
    EXPECT_THAT(GoogleMobileAdsStandIn::Calls(),
                ElementsAre("InterstitialAd.Destroy(response-3)", "InterstitialAd.Load(inter,)",
                            "InterstitialAd.Destroy(response-4)"));
    ResetStandIns();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
