#include "sdk/core/packages/PackageRegistry.h"

#include <gtest/gtest.h>

#include "sdk/core/packages/IPackageDomainReloadListener.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Packages {
namespace {

using Core::Testing::SdkCoreTestEnvironment;

std::vector<std::string> journal;

// A package whose name, priority and failures the test chooses. Tag picks a distinct
// concrete type, since the registry holds one package per type.
template <int Tag>
class FakePackage : public IPackage, public IPackageDomainReloadListener {
public:
    FakePackage(std::string name, int32_t priority, bool failInit = false,
                bool failShutdown = false)
        : name_(std::move(name)),
          priority_(priority),
          failInit_(failInit),
          failShutdown_(failShutdown) {}
    std::string Name() const override { return name_; }
    std::string DisplayName() const override { return name_; }
    PackageVersion Version() const override { return {1, 0, 0}; }
    int32_t Priority() const override { return priority_; }
    void Initialize() override {
        journal.push_back("init " + name_);
        if (failInit_) throw std::runtime_error("init failed");
    }
    void Shutdown() override {
        journal.push_back("shutdown " + name_);
        if (failShutdown_) throw std::runtime_error("shutdown failed");
    }
    void OnDomainReload() override {
        journal.push_back("reset " + name_);
        if (failShutdown_) throw std::runtime_error("reset failed");
    }

private:
    std::string name_;
    int32_t priority_;
    bool failInit_;
    bool failShutdown_;
};

class PackageRegistryTest : public ::testing::Test {
protected:
    PackageRegistryTest() { journal.clear(); }
    size_t LogCount(const std::string& part) const { return env.engineLog->Count(part); }

    SdkCoreTestEnvironment env;
    PackageRegistry registry;
};

TEST_F(PackageRegistryTest, PackagesInitialiseByPriorityThenOrdinalName) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("Zantry.Privacy", 0));
    registry.AddPackage(
        std::make_shared<FakePackage<2>>("io.zantry.moxel.http-profiler", -2147483647));
    registry.AddPackage(std::make_shared<FakePackage<3>>("io.zantry.identity", -2147483647));
    registry.AddPackage(std::make_shared<FakePackage<4>>("io.zantry.moxel.core", INT32_MIN));
    registry.AddPackage(std::make_shared<FakePackage<5>>("Io.upper", -2147483647));
    registry.Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "init io.zantry.moxel.core", "init Io.upper", "init io.zantry.identity",
                           "init io.zantry.moxel.http-profiler", "init Zantry.Privacy"}));
    EXPECT_EQ(env.engineLog->IndexOf("CoreLogger.Core: Adding package Zantry.Privacy"), 0);
    EXPECT_EQ(LogCount("CoreLogger.Core: Initializing package io.zantry.moxel.core"), 1u);
}

TEST_F(PackageRegistryTest, AFailingPackageIsLoggedAndTheOthersStillInitialise) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1));
    registry.AddPackage(std::make_shared<FakePackage<2>>("b", 2, /*failInit=*/true));
    registry.AddPackage(std::make_shared<FakePackage<3>>("c", 3));
    std::vector<std::string> initialized;
    registry.PackageInitialized().Add(
        [&](const std::shared_ptr<IPackage>& p) { initialized.push_back(p->Name()); });
    int all = 0;
    registry.AllPackagesInitialized().Add([&] { ++all; });

    registry.Initialize();
    registry.Initialize();  // once only

    EXPECT_EQ(journal, (std::vector<std::string>{"init a", "init b", "init c"}));
    EXPECT_EQ(initialized, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(registry.IsInitialized());
    EXPECT_FALSE(registry.IsPackageInitialized("b"));
    EXPECT_FALSE(registry.IsPackageInitialized<FakePackage<2>>());
    EXPECT_TRUE(registry.IsPackageInitialized<FakePackage<3>>());
    const int failure = env.engineLog->IndexOf("Failed to initialize package b");
    const int summary = env.engineLog->IndexOf(
        "Failed to initialize packages, some features might not work as expected!");
    EXPECT_GE(failure, 0);
    EXPECT_GT(summary, failure);
    EXPECT_EQ(LogCount("Failed to initialize packages"), 1u);
}

TEST_F(PackageRegistryTest, MisuseRaisesToTheCaller) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1));
    try {
        registry.AddPackage(std::make_shared<FakePackage<1>>("again", 2));
        ADD_FAILURE() << "duplicate type accepted";
    } catch (const ::Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Package Zantry.Moxel.Packages.(anonymous namespace).FakePackage<1> was already "
                  "registered");
    }
    try {
        registry.AddPackage(nullptr);
        ADD_FAILURE() << "null accepted";
    } catch (const ::Engine::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "Package cannot be null");
    }
    try {
        registry.WhenPackageInitialized("nope", [](const std::shared_ptr<IPackage>&) {});
        ADD_FAILURE() << "unknown name accepted";
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Package 'nope' is not registered.");
    }
    EXPECT_THROW(registry.WhenPackageInitialized<FakePackage<2>>(
                     [](const std::shared_ptr<FakePackage<2>>&) {}),
                 ::Engine::InvalidOperationException);
    EXPECT_THROW(PackageComparer::Compare(nullptr, nullptr), ::Engine::ArgumentNullException);
}

TEST_F(PackageRegistryTest, CallbacksRunAtInitialisationOrAtOnceAfterIt) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1));
    registry.AddPackage(std::make_shared<FakePackage<2>>("b", 2));
    std::vector<std::string> calls;
    registry.WhenPackageInitialized(
        "b", [&](const std::shared_ptr<IPackage>& p) { calls.push_back("named " + p->Name()); });
    registry.WhenPackageInitialized<FakePackage<1>>(
        [&](const std::shared_ptr<FakePackage<1>>& p) { calls.push_back("typed " + p->Name()); });
    registry.WhenAllPackagesInitialized([&] { calls.push_back("all"); });
    registry.WhenAllPackagesInitialized([] { throw std::runtime_error("callback broke"); });

    registry.Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"typed a", "named b", "all"}));
    EXPECT_EQ(LogCount("Package initialization callback failed."), 1u);

    calls.clear();
    registry.WhenAllPackagesInitialized([&] { calls.push_back("late all"); });
    registry.WhenPackageInitialized(
        "a", [&](const std::shared_ptr<IPackage>&) { calls.push_back("late a"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"late all", "late a"}));
}

TEST_F(PackageRegistryTest, FailingEventHandlersAreLoggedWithTheirTexts) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1));
    int later = 0;
    registry.PackageInitialized().Add(
        [](const std::shared_ptr<IPackage>&) { throw std::runtime_error("handler broke"); });
    registry.PackageInitialized().Add([&](const std::shared_ptr<IPackage>&) { ++later; });
    registry.AllPackagesInitialized().Add([] { throw std::runtime_error("handler broke"); });
    registry.Initialize();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(LogCount("PackageInitialized handler failed for package 'a'."), 1u);
    EXPECT_EQ(LogCount("AllPackagesInitialized handler failed."), 1u);
}

TEST_F(PackageRegistryTest, ShutdownGoesInOrderPastFailuresAndKeepsThePackages) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1, false, /*failShutdown=*/true));
    registry.AddPackage(std::make_shared<FakePackage<2>>("b", 2));
    registry.Initialize();
    journal.clear();
    registry.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"shutdown a", "shutdown b"}));
    EXPECT_EQ(LogCount("CoreLogger.Core: Shutting-down package a"), 1u);
    EXPECT_EQ(LogCount("Failed to shut down package a"), 1u);
    EXPECT_FALSE(registry.IsInitialized());
    EXPECT_FALSE(registry.IsPackageInitialized("b"));
    std::shared_ptr<FakePackage<2>> kept;
    EXPECT_TRUE(registry.TryGetPackage(kept));
    EXPECT_EQ(kept->Name(), "b");
}

TEST_F(PackageRegistryTest, DomainReloadResetsEveryListenerPastFailures) {
    registry.AddPackage(std::make_shared<FakePackage<1>>("a", 1, false, /*fail=*/true));
    registry.AddPackage(std::make_shared<FakePackage<2>>("b", 2));
    registry.ResetForDomainReload();
    EXPECT_EQ(journal, (std::vector<std::string>{"reset a", "reset b"}));
    EXPECT_EQ(LogCount("std.runtime_error: reset failed"), 1u);
    EXPECT_EQ(LogCount("CoreLogger.Core: [PackageRegistry] ResetForDomainReload failed for package "
                       "'a'. Subsequent packages will still be reset."),
              1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Packages
