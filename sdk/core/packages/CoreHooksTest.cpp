#include "sdk/core/packages/CoreHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core {
namespace {

using Testing::SdkCoreTestEnvironment;

class FirstSceneMarker final : public ::Engine::Component {
public:
    void Awake() override { ::Engine::Debug::Log("first scene object created"); }
};

TEST(CoreHooksTest, BootAddsThenInitialisesTheCorePackageBeforeTheFirstScene) {
    ::Engine::Testing::TestWorld world;
    SdkCoreTestEnvironment env;
    // The SDK settings the test relies on, beside the shipped core settings.
    ::Engine::Testing::TempDir resources;
    const std::string shipped = ::Engine::Resources::root();
    std::filesystem::copy_file(shipped + "/CoreSettings.json",
                               resources.path() + "/CoreSettings.json");
    std::ofstream(resources.path() + "/ZantrySettings.json")
        << R"({"zantryLogAddTimestamp": true, "captureEngineLogs": true, "logVerbosityRelease": 1})";
    ::Engine::Resources::SetRoot(resources.path());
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
    EXPECT_GE(env.engineLog->IndexOf("CoreLogger.Core: Shutting-down package io.zantry.moxel.core"),
              0);
    EXPECT_TRUE(ZantryMoxelServices::IsDisposed<Diagnostics::IDiagnosticsService>());
    EXPECT_EQ(::Engine::Debug::GetLogHandler(), env.engineLog);  // capture detached

    ::Engine::LoadStages::Clear();
    ::Engine::Resources::SetRoot(shipped);
    Settings::SettingsAsset<Settings::CoreSettings>::Reset();
}

}  // namespace
}  // namespace Zantry::Moxel::Core
