/*
 * Tests how the identity package registers and initialises, once through a full player boot and
 * once against a registry filled by hand. The boot test reads the captured engine log as a
 * timeline, comparing the positions of lines to prove the order of events. BootScope empties the
 * process-wide state around each run, so neither test depends on what ran earlier.
 */
#include "sdk/core/identity/IdentityHooks.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/core/identity/IIdentityService.h"
#include "sdk/core/identity/IdentityPackage.h"
#include "sdk/core/identity/IdentitySettingsAsset.h"
#include "sdk/core/identity/auth/GoogleSignInAuthConfig.h"
#include "sdk/core/identity/testing/IdentityTestScope.h"
#include "sdk/core/packages/CoreHooks.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/packages/PackageRegistry.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"

namespace Zantry::Identity {
namespace {

using Moxel::Core::ZantryMoxelServices;
using Moxel::Internal::Analytics::AnalyticsUserIdHelper;

// Its log line marks the moment the first scene exists, which gives the boot test a position to
// compare with the package lines.
class FirstSceneMarker final : public ::Engine::Component {
public:
    void Awake() override { ::Engine::Debug::Log("first scene object created"); }
};

// A fresh SDK and Android install, with the load stages, the settings caches and the
// package's statics emptied around it.
class BootScope {
public:
    // The `scope` member is built before this body and destroyed after the destructor's, so both
    // resets run while the test environment exists.
    BootScope() { Reset(); }
    ~BootScope() {
        ::Engine::Player::Shutdown();
        // Comes after the player shutdown, so the statics are cleared once the player has stopped.
        Reset();
    }
    static void Reset() {
        ::Engine::LoadStages::Clear();
        Moxel::Core::Settings::SettingsAsset<Moxel::Core::Settings::CoreSettings>::Reset();
        Moxel::Core::Settings::SettingsAsset<IdentitySettingsAsset>::Reset();
        IdentityPackage::ResetForDomainReload();
        AnalyticsUserIdHelper::Reset();
    }
    void Boot() {
        ::Engine::SceneManager::RegisterScene("IdentityHooksTestScene", [] {
            ::Engine::GameObject::Create("Marker")->AddComponent<FirstSceneMarker>();
        });
        ::Engine::Player::Boot("IdentityHooksTestScene",
                               std::make_shared<::Engine::VirtualClock>());
    }
    int Index(const std::string& part) const { return scope.env.engineLog->IndexOf(part); }

    Testing::IdentityTestScope scope;
};

// Whichever order the hooks of one stage run in, the identity package initialises right after
// the core package and before the first scene, and the service keeps the analytics id the
// analytics helper reads.
TEST(IdentityHooksTest, BootInitialisesTheIdentityPackageRightAfterTheCorePackage) {
    for (bool identityFirst : {true, false}) {
        SCOPED_TRACE(identityFirst ? "identity hooks first" : "core hooks first");
        // A new scope for each pass, so the second registration order does not start with the
        // packages and services of the first.
        BootScope boot;
        auto& scope = boot.scope;
        auto Index = [&](const std::string& part) { return boot.Index(part); };
        // A leftover value that the boot must overwrite; without it, the later check for an empty
        // id could pass though nothing had been written.
        UserAuthProvider::GoogleSignInAuthConfig::WebClientId = "stale";
        if (identityFirst) RegisterIdentityHooks();
        Moxel::Core::RegisterCoreHooks();
        if (!identityFirst) RegisterIdentityHooks();
        boot.Boot();

        const int core = Index("CoreLogger.Core: Initializing package io.zantry.moxel.core");
        const int identity = Index("CoreLogger.Core: Initializing package io.zantry.identity");
        const int scene = Index("first scene object created");
        // Only the first position needs a lower bound, as each later one must exceed the one
        // before. If the core line is at 4 and the identity line is missing at -1, the next check
        // fails.
        ASSERT_GE(core, 0);
        EXPECT_GT(identity, core);
        EXPECT_GT(scene, identity);
        const auto texts = scope.env.engineLog->Texts();
        // Looks strictly between the two lines, so no other package may start there: with
        // positions 4 and 7 it reads entries 5 and 6.
        for (int i = core + 1; i < identity; ++i)
            EXPECT_EQ(texts[i].find("Initializing package"), std::string::npos) << texts[i];
        // One line is expected although the hooks try to register at two load stages, so the
        // second try must add nothing.
        EXPECT_EQ(scope.LogCount("Adding package io.zantry.identity"), 1u);
        EXPECT_EQ(scope.LogCount("Failed to initialize"), 0u);

        auto registry = ZantryMoxelServices::Get<Moxel::Packages::IPackageRegistry>();
        EXPECT_TRUE(registry->IsPackageInitialized("io.zantry.identity"));
        auto service = ZantryMoxelServices::Get<IIdentityService>();
        EXPECT_EQ(IdentityPackage::IdentityService(), service);
        // The shipped settings carry no client id.
        EXPECT_EQ(UserAuthProvider::GoogleSignInAuthConfig::WebClientId, "");

        // The stored preference, the analytics helper and the identity service must agree on one
        // id, and it must have the form of a GUID.
        const std::string stored =
            ::Engine::PlayerPrefs::GetString("ZANTRY_ANALYTICS_USER_IDENTIFIER");
        EXPECT_TRUE(Testing::IsGuidText(stored)) << stored;
        EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), stored);
        EXPECT_EQ(service->GetZantryId(), stored);
    }
}

TEST(IdentityHooksTest, WithoutAKeychainThePackageFailsAndAddsNoService) {
    BootScope boot;
    auto& scope = boot.scope;
    // No player boots in this test: the registry is created, published and initialised by hand, in
    // that order, so that TryRegister finds it.
    auto registry = std::make_shared<Moxel::Packages::PackageRegistry>();
    ZantryMoxelServices::Add<Moxel::Packages::IPackageRegistry>(registry);
    IdentityPackage::TryRegister();
    IdentityPackage::TryRegister();  // once only
    registry->Initialize();
    EXPECT_EQ(scope.LogCount("CoreLogger.Core: Adding package io.zantry.identity"), 1u);
    EXPECT_EQ(scope.LogCount("Failed to initialize package io.zantry.identity"), 1u);
    // The failed package stays known to the registry but uninitialised, and no half-built service
    // is left registered.
    EXPECT_FALSE(registry->IsPackageInitialized("io.zantry.identity"));
    EXPECT_FALSE(ZantryMoxelServices::IsRegistered<IIdentityService>());
    // The accessor throws instead of returning null when no service exists.
    EXPECT_THROW(IdentityPackage::IdentityService(), std::exception);
    // A null provider is reported as an argument error even though the service is absent too.
    EXPECT_THROW(IdentityPackage::RegisterAuthProvider(nullptr), ::Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Zantry::Identity
