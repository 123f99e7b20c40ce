/*
 * Checks the AppHarbr wrappers from start to report against a scripted vendor SDK. Each test sets
 * the remote record and, where it matters, the bundled settings, starts a wrapper, and steps the
 * world so that delayed completions and reports arrive. Results are read from the recorded vendor
 * calls, the engine log, the wrapper's status and the analytics events. The wrappers are
 * process-wide, so tests that need a second start from scratch reset the scope and set the remote
 * record again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/appharbr/AppHarbrAdMobWrapper.h"
#include "sdk/ads/appharbr/AppHarbrMaxWrapper.h"
#include "sdk/ads/max/MaxTestScope.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/testing/FakeAdsFactory.h"
#include "sdk/ads/testing/RecordingAdsManager.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Ads::Internal {
namespace {

using ::testing::ElementsAre;
using Status = AppHarbrWrapper::AppHarbrStatus;
using Vendor::AppHarbr::AdFormat;
using Vendor::AppHarbr::AdIncidentInfo;
using Vendor::AppHarbr::AdNetwork;
using Vendor::AppHarbr::AppHarbrStandIn;

// Shared setup for the tests: helpers that supply the remote record and the settings asset, and
// that count log lines.
class AppHarbrWrapperTest : public ::testing::Test {
protected:
    // The remote record the facade answers with (none: the configuration has none).
    void Remote(std::optional<AppHarbrConfig> config) {
        // The record is captured by value, because the callback runs later, when Initialize asks
        // for it.
        scope.ads.env.SetRemoteConfiguration([] { return true; },
                                             [config](const std::type_info& type, void* item) {
                                                 // The item comes as an untyped pointer, so the cast
                                                 // below is valid only after this type check.
                                                 // Returning false leaves the item untouched, which
                                                 // stands for a configuration without the record.
                                                 if (type != typeid(AppHarbrConfig) || !config)
                                                     return false;
                                                 *static_cast<AppHarbrConfig*>(item) = *config;
                                                 return true;
                                             });
    }
    void Settings(const std::string& name, const std::string& androidKey) {
        // Debug mode is always on and the iOS key always empty, so a test can tell that the asset
        // was read. The key is pasted into the JSON as it is and must need no escaping.
        scope.ads.env.WriteResource(name + ".json", R"({"debugMode": true, "androidAppKey": ")" +
                                                        androidKey + R"(", "iosAppKey": ""})");
    }
    size_t Lines(const std::string& part) { return scope.ads.env.core.engineLog->Count(part); }
    Engine::Testing::TestWorld& world() { return scope.ads.env.world; }

    Moxel::Internal::Ads::MaxMediation::Testing::MaxTestScope scope;
};

// Runs the start decision as a table: the remote switch is checked first, then the Android key,
// where a non-empty remote value beats the bundled one. The expected lines show that the tests run
// the Android branch.
TEST_F(AppHarbrWrapperTest, TheStartTableDecidesWhetherAndWithWhichKeyTheSdkStarts) {
    struct Case {
        const char* name;
        std::optional<AppHarbrConfig> remote;
        std::string settingsKey;
        bool started;
        std::string keyUsed;
        const char* line;
    };
    // The first two rows have a usable key and still do not start, which shows that the remote
    // switch comes before the keys. The fourth fills only the remote iOS key, so the Android one
    // must still come from the settings.
    const std::vector<Case> cases = {
        {"no record", std::nullopt, "settings-key", false, "",
         "Not enabled on ZantryOrvel, not initializing."},
        {"disabled", AppHarbrConfig{false, "", "remote-key"}, "settings-key", false, "",
         "Not enabled on ZantryOrvel, not initializing."},
        {"enabled, no key anywhere", AppHarbrConfig{true, "", ""}, "", false, "",
         "Android App Key is empty, not initializing."},
        {"enabled, the settings' key", AppHarbrConfig{true, "ios", ""}, "settings-key", true,
         "settings-key", "Initializing AppHarbr with config: "},
        {"the remote key wins", AppHarbrConfig{true, "", "remote-key"}, "settings-key", true,
         "remote-key", "Initializing AppHarbr with config: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh wrapper, since status and loaded settings are kept in the
        // instance, and a cleared log, since lines are counted exactly.
        Moxel::Internal::Ads::MaxMediation::Testing::MaxTestScope::Reset();
        scope.ads.env.core.engineLog->Clear();
        Remote(c.remote);
        Settings(AppHarbrWrapper::SETTINGS_RESOURCE_NAME, c.settingsKey);
        AppHarbrMaxWrapper& wrapper = AppHarbrMaxWrapper::Instance();
        EXPECT_EQ(wrapper.Initialize(), c.started);
        EXPECT_EQ(Lines(c.line), 1u);
        // Right after Initialize even a started SDK is only NotInitialized; the completion arrives
        // when the world is stepped below.
        EXPECT_EQ(wrapper.Status(), c.started ? Status::NotInitialized : Status::NotEnabled);
        if (!c.started) {
            // A refused start must not reach the vendor SDK at all.
            EXPECT_TRUE(AppHarbrStandIn::Calls().empty());
            continue;
        }
        // The argument is the recorded value of AdSdk::Max; the AdMob test below expects 1 for
        // AdSdk::Admob.
        EXPECT_THAT(AppHarbrStandIn::Calls(), ElementsAre("Initialize(20)"));
        EXPECT_EQ(AppHarbrStandIn::LastConfiguration()->androidApiKey, c.keyUsed);
        // The flag comes from the settings asset even in the row where the remote key wins, so a
        // remote key replaces the key alone.
        EXPECT_TRUE(AppHarbrStandIn::LastConfiguration()->debug.isDebug);
        EXPECT_EQ(Lines(c.keyUsed), 0u) << "keys are logged only as set or not set";
        EXPECT_EQ(Lines("AndroidApiKey: set"), 1u);
        world().Step(2);
        EXPECT_EQ(wrapper.Status(), Status::Initialized);
        EXPECT_EQ(Lines("AppHarbr Initialization complete successfully!"), 1u);
    }
}

// Covers repeated starts, the contents of the analytics record, a null report and a failed start.
TEST_F(AppHarbrWrapperTest, AStartedTwiceSdkReportsEachIncidentOnceAndAFailedStartReportsNone) {
    Remote(AppHarbrConfig{true, "", "k"});
    AppHarbrMaxWrapper& wrapper = AppHarbrMaxWrapper::Instance();
    std::vector<Moxel::Internal::Analytics::AdIncidentAnalyticsInfo> incidents;
    Moxel::Internal::Analytics::AdsIncidentEvents::Instance()->OnAdIncident.Add(
        [&](Moxel::Internal::Analytics::AdIncidentAnalyticsInfo r) { incidents.push_back(r); });
    wrapper.Initialize();
    // Both starts are requested before any completion is delivered. If handlers piled up, the
    // single incident below would be recorded more than once.
    wrapper.Initialize();
    world().Step(2);
    AdIncidentInfo data;
    data.unitId = "unit-i";
    data.adNetwork = AdNetwork::Admob;
    // Native has no ZantryAds counterpart, so the record must be built without an impression
    // lookup.
    data.adFormat = AdFormat::Native;
    data.creativeId = "cr";
    data.reportReasons = {"adult", "malware"};
    data.blockReasons = {"redirect"};
    data.userDefinedApplication = "app";
    AppHarbrStandIn::RaiseIncidentLater(data);
    // This arrives as a null pointer: it must add a log line but no second incident, hence the
    // count of one below.
    AppHarbrStandIn::RaiseIncidentLater(std::nullopt);
    world().Step(2);
    ASSERT_EQ(incidents.size(), 1u);
    EXPECT_EQ(incidents[0].sdkName, "appharbr");
    EXPECT_EQ(incidents[0].adNetwork, "Admob");
    EXPECT_EQ(incidents[0].adFormat, "Native");
    EXPECT_EQ(incidents[0].reportReasons, "adult,malware");
    EXPECT_EQ(incidents[0].blockReasons, "redirect");
    EXPECT_EQ(incidents[0].userDefinedApplication, "app");
    EXPECT_EQ(incidents[0].impressionId, "") << "a native format has no impression id";
    EXPECT_EQ(Lines("OnAdIncidentEvent: incidentData is null"), 1u);

    // Starts the failure half from scratch. The instance is fetched again from here on, as the
    // earlier reference must not be used after a reset.
    Moxel::Internal::Ads::MaxMediation::Testing::MaxTestScope::Reset();
    Remote(AppHarbrConfig{true, "", "k"});
    // The error is scripted before Initialize so that the completion carries it.
    AppHarbrStandIn::script().initializationError = "bad key";
    AppHarbrMaxWrapper::Instance().Initialize();
    world().Step(2);
    EXPECT_EQ(AppHarbrMaxWrapper::Instance().Status(), Status::FailedInitialization);
    EXPECT_EQ(Lines("AppHarbr Initialization Failed with Error: bad key"), 1u);
}

// Checks order as well as effect: the replacement is requested first and listeners hear of the
// block second.
TEST_F(AppHarbrWrapperTest, ABlockedRewardedAskingForANewAdLoadsBeforeTheBlockedEvent) {
    Remote(AppHarbrConfig{true, "", "k"});
    AppHarbrMaxWrapper::Instance().Initialize();
    world().Step(2);
    // A running ads manager that records what it is asked.
    auto log = std::make_shared<std::vector<std::string>>();
    // Collects the managers the factory creates, so the test can reach the one made during
    // initialization.
    auto made = std::make_shared<
        std::vector<std::shared_ptr<Moxel::Internal::Ads::Testing::RecordingAdsManager>>>();
    Moxel::Internal::Ads::Testing::RecordingAdsManager::Bind(log, made);
    Moxel::Internal::Ads::AdsFactoryRegistry::Instance().Register(
        std::make_shared<Moxel::Internal::Ads::Testing::FakeAdsFactory>(
            Moxel::Internal::Ads::MediationType::MaxAds, 2));
    Moxel::Ads::Bridge::AdsWrapper ads(Engine::GameObject::Create("ZantryMoxel")->transform());
    ads.ConfigureAndInitialize(Moxel::ZantrySettings(), Privacy::GdprConsent{});
    ASSERT_EQ(made->size(), 1u);
    // Reports the recording manager's SDK as ready, since the blocked handler goes through
    // ZantryAds and needs running ads.
    made->back()->onSdkInitialized();
    // Drops what the setup recorded, leaving only the effects of the blocked report.
    log->clear();
    // The listener writes to the same list as the manager, which is what makes the order of the
    // two visible.
    Moxel::Internal::Analytics::AdsIncidentEvents::Instance()->OnAdBlocked.Add(
        [&](Moxel::Internal::Analytics::AdIncidentAnalyticsInfo) { log->push_back("blocked"); });
    AdIncidentInfo data;
    data.adFormat = AdFormat::Rewarded;
    // Without this flag the handler would raise the event but request no load.
    data.ShouldLoadNewAd = true;
    AppHarbrStandIn::RaiseBlockedLater(data);
    world().Step(2);
    EXPECT_THAT(*log, ElementsAre("LoadRewardedVideo", "blocked"));
}

TEST_F(AppHarbrWrapperTest, TheAdMobVariantWatchesOnceBothSdksAreReady) {
    Remote(AppHarbrConfig{true, "", "k"});
    // The AdMob asset carries an empty key, so the start succeeds on the remote key "k" alone.
    Settings(AppHarbrWrapper::ADMOB_SETTINGS_RESOURCE_NAME, "");
    AppHarbrAdMobWrapper& wrapper = AppHarbrAdMobWrapper::Instance();
    ASSERT_TRUE(wrapper.Initialize());
    Moxel::Internal::Ads::AdMobKeys keys{"banner", "inter", "rewarded"};
    // The status is still NotInitialized, so the keys are parked and nothing is watched until the
    // step below.
    wrapper.Watch(keys);
    EXPECT_EQ(Lines("AppHarbr is still initializing, watching ad units once it completes."), 1u);
    world().Step(2);
    // Exact matching also shows that the banner unit is not watched and that each of the other two
    // is watched once, after the start.
    EXPECT_THAT(AppHarbrStandIn::Calls(), ElementsAre("Initialize(1)", "WatchInterstitial(inter)",
                                                      "WatchRewarded(rewarded)"));

    Moxel::Internal::Ads::MaxMediation::Testing::MaxTestScope::Reset();
    Remote(AppHarbrConfig{true, "", "k"});
    AppHarbrStandIn::script().initializationError = "down";
    AppHarbrAdMobWrapper::Instance().Initialize();
    // Parks keys again, this time ahead of a completion that carries an error; they must be
    // dropped, not watched.
    AppHarbrAdMobWrapper::Instance().Watch(keys);
    world().Step(2);
    EXPECT_THAT(AppHarbrStandIn::Calls(), ElementsAre("Initialize(1)")) << "nothing watched";
    // After the failure a new call is neither watched nor parked; it only logs the current status
    // by name.
    AppHarbrAdMobWrapper::Instance().Watch(keys);
    EXPECT_EQ(Lines("Not watching ad units: AppHarbr is FailedInitialization."), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Ads::Internal
