// The host over the modules of this build: the analytics hub, the ads bridge, the crash
// module, the privacy core against a privacy service on 127.0.0.1, and remote configuration
// taken as switched off because no client is bound.
#include "sdk/startup/DefaultZantryMoxelHostServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/privacy/AdsPrivacyDataManager.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/testing/FakeAnalyticsProvider.h"
#include "sdk/core/identity/IdentityService.h"
#include "sdk/core/identity/auth/NullUserAuthProvider.h"
#include "sdk/core/keychain/IKeychainService.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/privacy/PrivacyAPI.h"
#include "sdk/startup/privacy/PrivacyManager.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel {
namespace {

using Engine::NetworkReachability;
using Engine::PlayerPrefs;
using Engine::Testing::LoopbackServer;
using Privacy::PrivacyManager;

// Startup state is static and shared by the tests of one process, so it is reset both before and
// after a test. Bindings matter most here: BindMemoryTelemetry keeps a slot that is already
// filled, so a lambda left in AnalyticsBindings or CrashReportContext by one test would win over
// the next test's binding.
void ResetSdk() {
    namespace A = Internal::Analytics;
    ZantryMoxel::Internal::Reset();
    ZantryMoxel::Internal::backends() = {};
    ZantryMoxelBindings::Reset();
    A::AnalyticsManager::Internal::Reset();
    A::AnalyticsProviderRegistry::Clear();
    A::AnalyticsBindings::Reset();
    A::AnalyticsSettings::Reset();
    A::AnalyticsStorageHelper::ResetInstance();
    A::AnalyticsSessionManager::ResetInstance();
    A::AnalyticsEventLogger::ResetInstance();
    A::AnalyticsUserIdHelper::Reset();
    A::AnalyticsLog::Reset();
    CrashReport::CrashReportContext::Reset();
    DebuggerModuleLocator::Clear();
    ZantrySettings::ResetCache();
}

// Runs a real host object against fake analytics providers and a loopback privacy server. A test
// seeds PlayerPrefs and reachability first, then calls CreateHost and pumps until the SDK reports
// that it is initialised.
class DefaultServicesTest : public ::testing::Test {
protected:
    DefaultServicesTest() {
        // The reset has to come before Register, because it clears the provider registry and would
        // drop the fake line-up again.
        ResetSdk();
        providers.Register();
        // Both base addresses lead to the loopback server, the second one under /dev/, so
        // whichever is chosen the request stays on this machine.
        Privacy::PrivacyAPI::SetBaseAddresses(server.Url("/"), server.Url("/dev/"));
        // Only the insights call gets an answer here. A test that expects a consent answer has to
        // add /need_consent itself.
        server.On("/consent_insights", LoopbackServer::Reply::Text("ok"));
        // Each callback is kept, not just the last, so the size of results shows how often the
        // subscriber ran.
        ZantryMoxelBehaviour::SubscribeOnInitFinishedEvent(
            [this](const ZantryMoxelInitCallbackResult& r) { results.push_back(r); });
    }
    // Teardown order matters: the privacy manager is disposed while the services can still be
    // looked up, then the world settles so that pending work can run out, and only then is the
    // static state reset.
    ~DefaultServicesTest() override {
        std::shared_ptr<Privacy::IPrivacyCore> core;
        // Both checks are needed: a test may end before a privacy core was registered, and the
        // cast yields null for a core of another type. Either way there is nothing to dispose.
        if (Core::ZantryMoxelServices::TryGet(core))
            if (auto manager = std::dynamic_pointer_cast<PrivacyManager>(core)) manager->Dispose();
        t.Settle(5);
        ResetSdk();
        // The override is static and would otherwise leave the next test offline. An empty
        // optional removes it.
        Engine::Application::SetInternetReachabilityOverride(std::nullopt);
    }
    // The object stays inactive while the component is added, so the canvas prefab is already set
    // when SetActive(true) brings the behaviour to life.
    void CreateHost() {
        Engine::GameObject* go = Engine::GameObject::Create("ZantryMoxel");
        go->SetActive(false);
        go->AddComponent<ZantryMoxelBehaviour>()->_privacyCanvasPrefab = {
            Privacy::UI::PrivacyCanvasTemplates::kCanvas};
        go->SetActive(true);
    }

    // Declaration order sets lifetime: t is built first and destroyed last, so the providers, the
    // server and the results live entirely within it. All four exist before the constructor body
    // subscribes a callback that writes to results.
    Privacy::Testing::PrivacyTestWorld t;
    Internal::Analytics::Testing::FakeProviderLineUp providers;
    LoopbackServer server;
    std::vector<ZantryMoxelInitCallbackResult> results;
};

// Offline: the gate answers with the cached consent and init finishes with it; when the
// internet returns, the poll raises the chain point, the privacy core synchronises, and the
// second hand-off replaces the result without calling the first subscriber again.
TEST_F(DefaultServicesTest, AnOfflineStartFinishesWithTheCachedConsentAndSynchronisesLater) {
    // Ads consent is 1 and analytics consent is 0 on purpose. With two equal values, a swap of the
    // two flags would not show in the result below.
    PlayerPrefs::SetInt(PrivacyManager::kIsOverSixteenKey, 1);
    PlayerPrefs::SetInt(PrivacyManager::kAdsConsentKey, 1);
    PlayerPrefs::SetInt(PrivacyManager::kAnalyticsConsentKey, 0);
    PlayerPrefs::SetString(PrivacyManager::kPrivacyVersionKey, "3");
    PlayerPrefs::SetInt(PrivacyManager::kAdTrackingEnabledKey, 1);
    // The consent was given to the shipped ad networks' policies, so it is still valid.
    std::string policies;
    for (const auto& network : Internal::Ads::AdsPrivacyDataManager::GetPrivacyPolicyUrls())
        policies += (policies.empty() ? "" : ",") + network.url;
    // The list is the policy URLs joined by commas with none in front: for two networks a and b
    // the loop builds "a" and then "a,b". Taking the URLs from the manager keeps the seeded
    // consent in step with the networks that are built in.
    PlayerPrefs::SetString(PrivacyManager::kListKey, policies);
    // Set before CreateHost, so the start never sees the real network state of the machine.
    Engine::Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);

    CreateHost();
    ASSERT_TRUE(t.PumpUntil([] { return ZantryMoxel::IsInitialized(); }));
    ASSERT_EQ(results.size(), 1u);
    // CountryCode is empty because no service has answered yet, and analytics enforcement reads
    // True while offline. Both values change after the synchronisation, which is how the test
    // recognises the second result.
    EXPECT_EQ(results[0].ToString(),
              "AdsConsentGranted=True, AnalyticsConsentGranted=False, IsEmbargoCountry=False, "
              "IsAnalyticsEnforcementEnabled=True, CountryCode=, "
              "AnalyticsProvidersInitializedSuccessfully=True, AdsInitializedSuccessfully=True");
    EXPECT_TRUE(ZantryMoxel::AdsConsentGiven());
    EXPECT_FALSE(ZantryMoxel::AnalyticsConsentGiven());
    EXPECT_EQ(t.LogCount("[ZantryMoxelBehaviour] Initializing ZantryMoxel v"), 1u);
    EXPECT_EQ(t.LogCount("[ZantryMoxelBehaviour] ZM init finished after consent: "
                         "analyticsProvidersOk=True, adsOk=True, zmInitLoadingTimeEventSent=True"),
              1u);
    EXPECT_TRUE(Internal::Analytics::AnalyticsManager::HasApplicationLaunched());

    // Keeps the cached privacy version "3" but changes the country to FR and adjust_enforcement to
    // false. The field texts is a string that holds JSON, not a nested object.
    nlohmann::json answer = {{"is_gdpr", true},
                             {"country_code", "FR"},
                             {"privacy_version", "3"},
                             {"embargoed_country", false},
                             {"ads_enforcement", true},
                             {"adjust_enforcement", false},
                             {"texts", "{}"}};
    // The reply is registered before the network comes back, so the first request after the change
    // already finds it.
    server.On("/need_consent", LoopbackServer::Reply::Text(answer.dump()));
    Engine::Application::SetInternetReachabilityOverride(
        NetworkReachability::ReachableViaLocalAreaNetwork);
    // Waits for the country code and not for IsInitialized, which has been true since the offline
    // start. The result is tested for null before it is read.
    ASSERT_TRUE(t.PumpUntil([] {
        const auto& r = ZantryMoxel::Internal::result();
        return r && r->CountryCode == "FR";
    }));
    // One callback against two finish lines in the log shows that the second hand-off ran in full
    // and still did not call the subscriber again.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(ZantryMoxel::Internal::result()->IsAnalyticsEnforcementEnabled);
    EXPECT_EQ(t.LogCount("ZM init finished after consent"), 2u);
}

// The settings switch QEL analytics on, but no module registered its provider: the hub
// builds none, so the init result says the analytics providers did not start, and a line
// names the missing one.
TEST_F(DefaultServicesTest, ADestinationTheSettingsNameButNoModuleBuiltFailsTheAnalyticsStart) {
    // The fixture has registered the full line-up by now, so taking out this one slot before
    // CreateHost leaves a single provider missing.
    Internal::Analytics::AnalyticsProviderRegistry::Unregister(
        Internal::Analytics::AnalyticsProviderSlot::ZantryAnalytics);
    // Pins the precondition: if the settings had the switch off, a missing provider would be no
    // failure and the test would prove nothing. The first assertion also ends the test on null,
    // before the next line dereferences the pointer.
    ASSERT_TRUE(Internal::Analytics::AnalyticsSettings::Load());
    ASSERT_TRUE(Internal::Analytics::AnalyticsSettings::Load()->useZantryAnalytics);
    PlayerPrefs::SetInt(PrivacyManager::kIsOverSixteenKey, 1);
    PlayerPrefs::SetInt(PrivacyManager::kAdsConsentKey, 1);
    PlayerPrefs::SetString(PrivacyManager::kPrivacyVersionKey, "3");
    Engine::Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);

    CreateHost();
    ASSERT_TRUE(t.PumpUntil([] { return ZantryMoxel::IsInitialized(); }));
    ASSERT_EQ(results.size(), 1u);
    // Initialisation still completes. The false returned by InitAnalytics is carried through
    // PostConsentInitOutcome into the result; it does not stop the start.
    EXPECT_FALSE(results[0].AnalyticsProvidersInitializedSuccessfully);
    EXPECT_EQ(t.LogCount("Analytics providers named by the settings were not built: "
                         "ZantryAnalyticsProvider"),
              1u);
}

// The identity service's reset of the local data reaches the analytics user id helper
// through the host, so after the reset both hand out the same new id.
TEST(DefaultServicesIdentityTest, AResetOfTheLocalDataLeavesOneAnalyticsId) {
    // A keychain that is ready at once but stores nothing: HasKey is false, SetString refuses and
    // GetString hands back the default. The ids compared below therefore cannot agree by way of a
    // keychain entry.
    struct NoKeychain final : Core::Keychain::IKeychainService {
        Engine::Task<void> WaitForReady(double, Engine::CancellationToken) override { return {}; }
        bool IsReady() override { return true; }
        bool HasKey(const std::string&) override { return false; }
        bool SetString(const std::string&, const std::string&) override { return false; }
        std::string GetString(const std::string&, const std::string& d) override { return d; }
        bool DeleteKey(const std::string&) override { return true; }
        void Dispose() override {}
    };
    Engine::Testing::TestWorld world;
    ResetSdk();
    // The host is a temporary and is destroyed at the end of this statement, so the reset below
    // also shows that the binding does not depend on it.
    DefaultZantryMoxelHostServices().BindModules(nullptr);
    auto identity = std::make_shared<::Zantry::Identity::IdentityService>(
        std::make_shared<UserAuthProvider::NullUserAuthProvider>(), std::make_shared<NoKeychain>(),
        std::make_shared<::Zantry::Identity::StickyId::Wrapper::StickyIdWrapper>(nullptr, nullptr));
    const std::string before = Internal::Analytics::AnalyticsUserIdHelper::GetUserId();
    // Both sides must agree before the reset, or their agreement afterwards would say nothing
    // about the reset.
    ASSERT_EQ(identity->GetZantryId(), before);

    identity->ResetLocalData();
    const std::string after = Internal::Analytics::AnalyticsUserIdHelper::GetUserId();
    // This check is needed beside the next one: if the reset did nothing, both sides would still
    // agree, on the old id.
    EXPECT_NE(after, before);
    EXPECT_EQ(identity->GetZantryId(), after);
    // The stored value is compared as well, so a new id held only in memory would fail here.
    EXPECT_EQ(PlayerPrefs::GetString(Internal::Analytics::AnalyticsUserIdHelper::UserIdKey), after);
    ResetSdk();
}

}  // namespace
}  // namespace Zantry::Moxel
