/*
 * Boots the engine player with the real core hooks and checks what the core package leaves behind.
 * The first test reads the order of boot steps from the engine log, then looks at the registered
 * services and their disposal at shutdown. The second boots twice to see which keychain is chosen.
 * Load stages, the resources root, cached settings and plug-in settings are process-wide, so the
 * tests set them before booting and put them back afterwards.
 */
#include "sdk/core/packages/CoreHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/android/AndroidTestScope.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/io/ICompressedFileSystem.h"
#include "sdk/core/keychain/AndroidKeychainService.h"
#include "sdk/core/keychain/FileKeychainService.h"
#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace Zantry::Moxel::Core {
namespace {

using Testing::SdkCoreTestEnvironment;

// Writes a log line when the scene creates it, which gives the first scene a position in the log
// to compare with the package messages.
class FirstSceneMarker final : public ::Engine::Component {
public:
    void Awake() override { ::Engine::Debug::Log("first scene object created"); }
};

TEST(CoreHooksTest, BootAddsThenInitialisesTheCorePackageBeforeTheFirstScene) {
    ::Engine::Testing::TestWorld world;
    SdkCoreTestEnvironment env;
    // The SDK settings the test relies on, beside the shipped core settings.
    ::Engine::Testing::TempDir resources;
    // Kept as a copy, because the root is pointed at the temporary folder below and has to be
    // restored at the end.
    const std::string shipped = ::Engine::Resources::root();
    std::filesystem::copy_file(shipped + "/CoreSettings.json",
                               resources.path() + "/CoreSettings.json");
    std::ofstream(resources.path() + "/ZantrySettings.json")
        << R"({"zantryLogAddTimestamp": true, "captureEngineLogs": true, "logVerbosityRelease": 1})";
    ::Engine::Resources::SetRoot(resources.path());
    // Drops settings loaded by an earlier test, so that the boot reads them from the new root.
    Settings::SettingsAsset<Settings::CoreSettings>::Reset();
    ::Engine::LoadStages::Clear();
    ::Engine::SceneManager::RegisterScene("CoreHooksTestScene", [] {
        ::Engine::GameObject::Create("Marker")->AddComponent<FirstSceneMarker>();
    });

    RegisterCoreHooks();
    ::Engine::Player::Boot("CoreHooksTestScene", std::make_shared<::Engine::VirtualClock>());

    const int adding =
        env.engineLog->IndexOf("CoreLogger.Core: Adding package io.zantry.moxel.core");
    const int initializing =
        env.engineLog->IndexOf("CoreLogger.Core: Initializing package io.zantry.moxel.core");
    const int scene = env.engineLog->IndexOf("first scene object created");
    // An assertion that ends the test, as the index is used to pick a log text below and a
    // negative one would be out of range.
    ASSERT_GE(adding, 0);
    EXPECT_GT(initializing, adding);
    EXPECT_GT(scene, initializing);
    EXPECT_EQ(env.engineLog->Texts()[adding].front(), '[');  // time stamps from the settings

    auto registry = ZantryMoxelServices::Get<Packages::IPackageRegistry>();
    EXPECT_TRUE(registry->IsInitialized());
    EXPECT_TRUE(registry->IsPackageInitialized("io.zantry.moxel.core"));
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle;
    ASSERT_TRUE(ZantryMoxelServices::TryGet(lifecycle));
    EXPECT_TRUE(lifecycle->LifecycleSceneObject()->isKeptAcrossLoads());
    EXPECT_TRUE(ZantryMoxelServices::Exists<Diagnostics::IDiagnosticsService>());

    ::Engine::Player::Shutdown();
    // The message shows that the quit event reached ShutdownPackages, which
    // CorePackage::Initialize subscribed to it.
    EXPECT_GE(env.engineLog->IndexOf("CoreLogger.Core: Shutting-down package io.zantry.moxel.core"),
              0);
    // The services go after the packages: ShutdownPackages calls DisposeAll once the registry's
    // Shutdown has returned.
    EXPECT_TRUE(ZantryMoxelServices::IsDisposed<Diagnostics::IDiagnosticsService>());
    EXPECT_EQ(::Engine::Debug::GetLogHandler(), env.engineLog);  // capture detached

    ::Engine::LoadStages::Clear();
    ::Engine::Resources::SetRoot(shipped);
    Settings::SettingsAsset<Settings::CoreSettings>::Reset();
}

// The keychain the boot registers: the plug-in's when it is ready, else the file keychain;
// the compressed file system in both cases.
TEST(CoreHooksTest, BootSelectsTheKeychainAndRegistersTheFileSystemOverIt) {
    using Vendor::AndroidPlugins::PluginSettings;
    // Both cases run in one process, so each pass builds a new environment and resets the shared
    // settings at its end.
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "plug-in ready" : "plug-in not ready");
        ::Engine::Android::AndroidTestScope android;
        SdkCoreTestEnvironment env;
        PluginSettings::Reset();
        // Must be set before the boot, since SelectKeychain asks for readiness once, while the
        // core package initialises.
        PluginSettings::SetKeychainReady(ready);
        Vendor::RegisterAndroidPlugins();
        Settings::SettingsAsset<Settings::CoreSettings>::Reset();
        ::Engine::LoadStages::Clear();
        ::Engine::SceneManager::RegisterScene("CoreHooksKeychainScene", [] {});
        RegisterCoreHooks();
        ::Engine::Player::Boot("CoreHooksKeychainScene",
                               std::make_shared<::Engine::VirtualClock>());

        std::shared_ptr<Keychain::IKeychainService> keychain;
        ASSERT_TRUE(ZantryMoxelServices::TryGet(keychain));
        EXPECT_TRUE(ZantryMoxelServices::Exists<IO::ICompressedFileSystem>());
        const std::string file = android.dataPath() + "/keychain.dat";
        if (ready) {
            EXPECT_NE(dynamic_cast<Keychain::AndroidKeychainService*>(keychain.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<Keychain::FileKeychainService*>(keychain.get()), nullptr);
            // Choosing the file keychain does not create its file; the file appears with the first
            // write below.
            EXPECT_FALSE(std::filesystem::exists(file));
        }
        EXPECT_TRUE(keychain->IsReady());
        EXPECT_TRUE(keychain->SetString("boot", "1"));
        // With the plug-in ready, the file must still be missing after the write (false == !true).
        // Without it, the write must have created the file (true == !false).
        EXPECT_EQ(std::filesystem::exists(file), !ready);
        // Matches the messages of the keychain and file system guards in CorePackage::Initialize.
        // The connectivity and trusted time guards say "Failed to add" and are not counted here.
        EXPECT_EQ(env.engineLog->Count("Failed to register"), 0u);

        ::Engine::Player::Shutdown();
        // The local pointer still holds the keychain, so this checks the disposal recorded by the
        // service container and not the end of the object.
        EXPECT_TRUE(ZantryMoxelServices::IsDisposed<Keychain::IKeychainService>());
        ::Engine::LoadStages::Clear();
        Settings::SettingsAsset<Settings::CoreSettings>::Reset();
        PluginSettings::Reset();
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core
