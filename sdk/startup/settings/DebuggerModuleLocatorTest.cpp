/*
 * Checks the locator against a fake module that records its calls: an empty slot, a registered
 * module, and null or replacing registrations. The slot is static, so the fixture clears it around
 * each test, and the captured engine log shows which registrations warn.
 */
#include "sdk/startup/settings/DebuggerModuleLocator.h"

#include <gtest/gtest.h>

#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel {
namespace {

// Records the calls it receives.
class FakeDebugger : public IDebuggerModule {
public:
    void TryOpen() override { calls.push_back("TryOpen"); }
    void TryClose() override { calls.push_back("TryClose"); }
    void InitializePerformanceDisplay(const Engine::Template& t) override {
        calls.push_back("InitializePerformanceDisplay " + t.name);
    }
    void AttachAccessButton(const Engine::Template& t) override {
        calls.push_back("AttachAccessButton " + t.name);
    }
    void DetachAccessButton() override { calls.push_back("DetachAccessButton"); }
    void OnZantryOrvelStarting() override { calls.push_back("OnZantryOrvelStarting"); }

    // One entry per call in order of arrival, with the template's name appended where one is
    // passed, so a single comparison checks order and arguments.
    std::vector<std::string> calls;
};
// Adds no behaviour; a second type is needed so that the replacement warning shows two different
// names.
class OtherDebugger : public FakeDebugger {};

// A new forwarder belongs here and in the expected list of the ordering test, or it goes untested.
void CallEveryForwarder() {
    DebuggerModuleLocator::TryOpen();
    DebuggerModuleLocator::TryClose();
    DebuggerModuleLocator::InitializePerformanceDisplay({"PerformanceDisplay"});
    DebuggerModuleLocator::AttachAccessButton({"AccessButton"});
    DebuggerModuleLocator::DetachAccessButton();
    DebuggerModuleLocator::OnZantryOrvelStarting();
}

// The env member is built before the constructor body and destroyed after the destructor body, so
// both Clear calls run while the SDK test environment exists.
class DebuggerModuleLocatorTest : public ::testing::Test {
protected:
    DebuggerModuleLocatorTest() { DebuggerModuleLocator::Clear(); }
    ~DebuggerModuleLocatorTest() override { DebuggerModuleLocator::Clear(); }

    Core::Testing::SdkCoreTestEnvironment env;
};

TEST_F(DebuggerModuleLocatorTest, AnEmptySlotForwardsNothingAndLogsNothing) {
    std::shared_ptr<IDebuggerModule> module;
    EXPECT_FALSE(DebuggerModuleLocator::IsRegistered());
    EXPECT_FALSE(DebuggerModuleLocator::TryGet(module));
    CallEveryForwarder();
    // Calling the debugger when none is registered is a normal case, so it must not leave even a
    // warning.
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

TEST_F(DebuggerModuleLocatorTest, ForwardersReachTheRegisteredModuleInOrder) {
    auto debugger = std::make_shared<FakeDebugger>();
    DebuggerModuleLocator::Register(debugger);
    DebuggerModuleLocator::Register(debugger);  // the same module again: silent
    CallEveryForwarder();
    // Each call appears once although the module was registered twice.
    EXPECT_EQ(
        debugger->calls,
        (std::vector<std::string>{
            "TryOpen", "TryClose", "InitializePerformanceDisplay PerformanceDisplay",
            "AttachAccessButton AccessButton", "DetachAccessButton", "OnZantryOrvelStarting"}));
    EXPECT_TRUE(env.engineLog->Lines().empty());
    std::shared_ptr<IDebuggerModule> module;
    EXPECT_TRUE(DebuggerModuleLocator::TryGet(module));
    // The lookup must give back the very object that was registered, as the pointers are compared.
    EXPECT_EQ(module, debugger);
}

TEST_F(DebuggerModuleLocatorTest, NullIsIgnoredAndADifferentModuleReplacesTheFirstWithWarnings) {
    auto first = std::make_shared<FakeDebugger>();
    DebuggerModuleLocator::Register(first);
    DebuggerModuleLocator::Register(nullptr);
    // The null registration must leave the first module in place, not empty the slot.
    EXPECT_TRUE(DebuggerModuleLocator::IsRegistered());
    auto second = std::make_shared<OtherDebugger>();
    DebuggerModuleLocator::Register(second);
    DebuggerModuleLocator::TryOpen();
    // The only forwarded call comes after the replacement, so the first module must have seen
    // nothing.
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second->calls, std::vector<std::string>{"TryOpen"});
    // The full list is compared, so the two warnings must come in this order and the plain
    // registration of the first module must add none.
    EXPECT_EQ(env.engineLog->Texts(),
              (std::vector<std::string>{
                  "ZantryMoxelLogger.Main: [DebuggerModuleLocator] Ignoring null module "
                  "registration.",
                  "ZantryMoxelLogger.Main: [DebuggerModuleLocator] Replacing registered module "
                  "FakeDebugger with OtherDebugger."}));
    EXPECT_EQ(env.engineLog->Lines()[0].type, Engine::LogType::Warning);
}

}  // namespace
}  // namespace Zantry::Moxel
