/*
 * Drives AdsWrapper against a fake mediation factory and recording ads managers, so the tests can
 * see when adapters and managers are created and which app-cycle events arrive. Each test builds
 * its own wrapper, since construction already preloads mediation and reads the prefab settings;
 * resources and listeners that matter to those steps have to be in place beforehand.
 */
#include "sdk/ads/AdsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/config/AdsKeys.h"
#include "sdk/ads/config/IAdsConfigurationProvider.h"
#include "sdk/ads/config/IAdsPrivacyProvider.h"
#include "sdk/ads/config/IAdsSettingsProvider.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/ads/testing/FakeAdsFactory.h"
#include "sdk/ads/testing/RecordingAdsManager.h"

namespace Zantry::Moxel::Ads::Bridge {
namespace {

using Internal::Ads::AdsEngineBehaviour;
using Internal::Ads::AdsFactoryRegistry;
using Internal::Ads::MediationType;
using Internal::Ads::ZantryAds;
using Internal::Ads::Testing::FakeAdsFactory;
using Internal::Ads::Testing::RecordingAdsManager;
using ::testing::ElementsAre;

class AdsWrapperTest : public ::testing::Test {
protected:
    // The factory is registered before a test can create a wrapper, because the wrapper's
    // constructor preloads mediation and needs a factory to select.
    AdsWrapperTest() {
        RecordingAdsManager::Bind(log, made);
        factory = std::make_shared<FakeAdsFactory>(MediationType::MaxAds, 2);
        AdsFactoryRegistry::Instance().Register(factory);
        host = Engine::GameObject::Create("ZantryMoxel");
    }

    // Declared first, so the environment is set up before the other members and torn down after
    // them.
    Internal::Ads::Testing::AdsTestEnvironment env;
    // Shared with the recording managers through Bind, so a test can read or clear what they
    // write.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::shared_ptr<RecordingAdsManager>>> made =
        std::make_shared<std::vector<std::shared_ptr<RecordingAdsManager>>>();
    std::shared_ptr<FakeAdsFactory> factory;
    Engine::GameObject* host = nullptr;
};

TEST_F(AdsWrapperTest, TheBridgePreloadsAtCreationAndStartsAdsAfterConsent) {
    std::vector<std::optional<std::string>> names;
    // Subscribed before the wrapper exists, because the name change is raised inside its
    // constructor and would otherwise be missed.
    ZantryAds::OnMediationNameChanged().Add(
        [&](const std::optional<std::string>& name) { names.push_back(name); });
    auto wrapper = std::make_shared<AdsWrapper>(host->transform());
    EXPECT_THAT(names, ElementsAre("maxads"));
    EXPECT_EQ(factory->created, 0) << "preloading builds no adapter";

    ZantrySettings settings;
    // The keys travel as JSON text inside the settings; the check on interstitialAdUnit below
    // shows that "fs-1" comes through the settings provider parsed.
    settings.MaxAdsAndroidAdsKeys =
        R"({"maxAdsAdUnits": {"interstitialAdUnit": "fs-1"}, "sessionCountThreshold": 2})";
    Privacy::GdprConsent consent;
    consent.ExplicitConsentGivenForAds = true;
    consent.CountryCode = "FR";
    wrapper->ConfigureAndInitialize(settings, consent);
    ASSERT_EQ(made->size(), 1u);
    EXPECT_EQ(factory->created, 1);

    const auto provider = wrapper->ConfigurationProvider();
    EXPECT_EQ(provider->GetPrivacyProvider()->CountryCode(), "FR");
    EXPECT_FALSE(provider->GetPrivacyProvider()->HasOptOutAds());
    EXPECT_EQ(provider->GetSettingsProvider()->GetMaxAdsKeys()->maxAdsAdUnits.interstitialAdUnit,
              "fs-1");
    // The wrapper and the manager hear the app cycle.
    EXPECT_EQ(AdsEngineBehaviour::Instance().ListenerCount(), 2u);
}

// The embargo check comes before ZantryAds::Initialize, so the preloaded mediation name remains
// while no adapter or manager is created.
TEST_F(AdsWrapperTest, InAnEmbargoedCountryNothingStarts) {
    auto wrapper = std::make_shared<AdsWrapper>(host->transform());
    // Called with no manager present, so the call is queued; it is the one counted by
    // QueuedCallCount below, and the embargoed start leaves it waiting.
    ZantryAds::SetMuteAds(true);
    Privacy::GdprConsent consent;
    consent.IsEmbargoedCountry = true;
    wrapper->ConfigureAndInitialize(ZantrySettings(), consent);
    EXPECT_EQ(factory->created, 0);
    EXPECT_EQ(ZantryAds::AdsManager(), nullptr);
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "maxads") << "the preloaded factory stays";
    EXPECT_EQ(ZantryAds::QueuedCallCount(), 1u);
    // Starts as true so that the false expected below can come only from the callback, which must
    // therefore run before Show returns.
    bool rewarded = true;
    ZantryAds::RewardedVideo::Show([&](bool r) { rewarded = r; });
    EXPECT_FALSE(rewarded);
}

// Two readable assets hold four entries. META appears in both, so the wrapper returns three links
// and keeps the display name and address from the A_ asset.
TEST_F(AdsWrapperTest, PrivacyLinksListEachNetworkOnceTheFirstAssetWinning) {
    env.WriteResource("AdsPrivacy/A_Max.json", R"({"sdkName": "MAX", "isMediation": true,
        "networks": [{"name": "META", "displayName": "Meta", "url": "https://meta.example/p"},
                     {"name": "TAMSEL", "displayName": "Tamsel", "url": "https://t.example/p"}]})");
    // The json delimiter is needed because the text "Meta (2)" contains a parenthesis followed by
    // a quote, which would end a plain raw string early.
    env.WriteResource("AdsPrivacy/B_AdMob.json", R"json({"sdkName": "AdMob",
        "networks": [{"name": "META", "displayName": "Meta (2)", "url": "https://other.example"},
                     {"name": "GOOGLE", "displayName": "Google", "url": "https://g.example/p"}]})json");
    env.WriteResource("AdsPrivacy/C_Broken.json", "{not json");
    AdsWrapper wrapper(host->transform());
    EXPECT_THAT(wrapper.GetAdsPrivacyLinks(),
                ElementsAre(Privacy::PrivacyInfo{"Meta", "https://meta.example/p"},
                            Privacy::PrivacyInfo{"Tamsel", "https://t.example/p"},
                            Privacy::PrivacyInfo{"Google", "https://g.example/p"}));
    EXPECT_EQ(ZantryAds::GetPrivacyPolicyUrls().size(), 4u) << "duplicates are kept below";
    // GetAdsPrivacyLinks and the direct GetPrivacyPolicyUrls call each read the assets once, so
    // the broken one is logged twice while the readable ones still give their entries.
    EXPECT_EQ(env.core.engineLog->Count("AdsPrivacy/C_Broken could not be read"), 2u)
        << "the assets are read at each call";
}

TEST_F(AdsWrapperTest, TheBannerBackgroundComesFromTheTemplateOfTheAdsPrefabsSettings) {
    {
        // Built before the settings resource is written, so this wrapper has no template name and
        // takes the error path.
        AdsWrapper wrapper(host->transform());
        EXPECT_EQ(wrapper.InstantiateBannerBackgroundPrefab(), nullptr);
        EXPECT_EQ(env.core.engineLog->Count("[AdsWrapper] BannerBackground prefab is not set"), 1u);
    }
    Engine::Templates::Register("TestBannerBackground",
                                [] { return Engine::GameObject::Create("TestBannerBackground"); });
    env.WriteResource("AdsPrefabsSettings.json",
                      R"({"bannerBackgroundPrefab": "TestBannerBackground"})");
    // A second wrapper is needed because the prefab settings are fetched in the constructor and
    // kept from then on.
    AdsWrapper wrapper(host->transform());
    Engine::GameObject* background = wrapper.InstantiateBannerBackgroundPrefab();
    ASSERT_NE(background, nullptr);
    // The host's transform was passed to the wrapper, yet the new background is not attached to
    // it; placing it is left to the caller.
    EXPECT_EQ(background->transform()->parent(), nullptr);
}

TEST_F(AdsWrapperTest, AWrapperThatGoesAwayStopsHearingTheAppCycle) {
    auto wrapper = std::make_unique<AdsWrapper>(host->transform());
    wrapper->ConfigureAndInitialize(ZantrySettings(), Privacy::GdprConsent{});
    ASSERT_EQ(made->size(), 1u);
    // Destroys the wrapper along with its own reference to the relay, while the ads manager made
    // by the start stays registered.
    wrapper.reset();
    // Drops what the start recorded, so the list below holds just the effect of the focus change.
    log->clear();
    Engine::Player::SetFocus(false);
    EXPECT_THAT(*log, ElementsAre("Focus:0")) << "only the manager is left";
}

}  // namespace
}  // namespace Zantry::Moxel::Ads::Bridge
