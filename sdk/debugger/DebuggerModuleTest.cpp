#include "sdk/debugger/DebuggerModule.h"

#include <gtest/gtest.h>

#include "engine/core/LoadStages.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"

namespace Zantry::Moxel::Debugger {
namespace {

class DebuggerModuleTest : public ::testing::Test {
protected:
    DebuggerModuleTest() {
        Engine::LoadStages::Clear();
        DebuggerModuleLocator::Clear();
    }
    ~DebuggerModuleTest() override {
        Engine::LoadStages::Clear();
        DebuggerModuleLocator::Clear();
    }

    Core::Testing::SdkCoreTestEnvironment env;
};

TEST_F(DebuggerModuleTest, TheModuleFillsTheSlotBeforeTheFirstSceneAndTakesEveryCall) {
    RegisterDebuggerHooks();
    Engine::LoadStages::Run(Engine::LoadStage::BeforeSplashScreen);
    EXPECT_FALSE(DebuggerModuleLocator::IsRegistered());
    Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
    std::shared_ptr<IDebuggerModule> module;
    ASSERT_TRUE(DebuggerModuleLocator::TryGet(module));
    ASSERT_NE(dynamic_cast<DebuggerModule*>(module.get()), nullptr);

    // The host's calls, in the order it makes them.
    DebuggerModuleLocator::InitializePerformanceDisplay({"PerformanceDisplay"});
    DebuggerModuleLocator::OnZantryOrvelStarting();
    DebuggerModuleLocator::AttachAccessButton({"DebuggerAccessButton"});
    DebuggerModuleLocator::TryOpen();
    DebuggerModuleLocator::TryClose();
    DebuggerModuleLocator::DetachAccessButton();
    EXPECT_EQ(static_cast<DebuggerModule&>(*module).AccessButtonTemplate().name,
              "DebuggerAccessButton");
    // Information lines (a first start's empty blackboard) are not faults.
    std::vector<std::string> faults;
    for (const auto& line : env.engineLog->Lines())
        if (line.type != Engine::LogType::Log) faults.push_back(line.text);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace Zantry::Moxel::Debugger
