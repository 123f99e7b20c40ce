/*
 * Drives the lifecycle service through a test world: frames are stepped by hand, while pause,
 * focus and quit are set through the engine's static calls. Subscribers count or record what
 * reaches them, so the tests check order as well as number. The last test joins the service to a
 * package registry and runs both orders of the engine's quit signals.
 */
#include "sdk/core/lifecycle/EngineLifecycleService.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/packages/CorePackage.h"
#include "sdk/core/packages/PackageRegistry.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Engine {
namespace {

using Testing::SdkCoreTestEnvironment;

class LifecycleTest : public ::testing::Test {
protected:
    // Pause and focus are static player state, so they are put back for the next test even when
    // this one fails halfway.
    ~LifecycleTest() override {
        ::Engine::Player::SetPause(false);
        ::Engine::Player::SetFocus(true);
    }
    ::Engine::Testing::TestWorld world;
    SdkCoreTestEnvironment env;
};

TEST_F(LifecycleTest, PauseStopsFrameEventsWhileFocusEventsStillArrive) {
    EngineLifecycleService service;
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
    std::vector<std::string> app;
    service.OnUpdate().Add([&] { ++updates; });
    service.OnLateUpdate().Add([&] { ++lateUpdates; });
    service.OnFixedUpdate().Add([&] { ++fixedUpdates; });
    service.OnApplicationFocusEvent().Add(
        [&](bool focus) { app.push_back(focus ? "focus" : "blur"); });
    // "seen" means that the service already reported the new state when the event arrived; "stale"
    // would mean the event came before the state was updated.
    service.OnApplicationPauseEvent().Add([&](bool paused) {
        app.push_back(std::string(paused ? "pause" : "resume") +
                      (service.PauseState() == paused ? " seen" : " stale"));
    });

    world.Step(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 3);
    // Fixed steps need not match frames one for one, so the test asks for some here, and for no
    // further ones while paused.
    EXPECT_GT(fixedUpdates, 0);

    ::Engine::Player::SetPause(true);
    const int fixedBefore = fixedUpdates;
    world.Step(3);
    ::Engine::Player::SetFocus(false);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 3);
    EXPECT_EQ(fixedUpdates, fixedBefore);
    EXPECT_TRUE(service.PauseState());
    EXPECT_FALSE(service.HasFocus());

    ::Engine::Player::SetPause(false);
    ::Engine::Player::SetFocus(true);
    world.Step(1);
    // Three steps ran while paused and one after it: 3 + 1 = 4, so missed frames are not made up.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(app, (std::vector<std::string>{"pause seen", "blur", "resume seen", "focus"}));
}

TEST_F(LifecycleTest, TheRelaySurvivesASceneReload) {
    ::Engine::SceneManager::RegisterScene("LifecycleTestScene",
                                          [] { ::Engine::GameObject::Create("SceneObject"); });
    EngineLifecycleService service;
    int updates = 0;
    service.OnUpdate().Add([&] { ++updates; });
    ::Engine::SceneManager::LoadSceneNow("LifecycleTestScene");
    ::Engine::SceneManager::LoadSceneAsync("LifecycleTestScene");
    // One load ran at once and the other was asked for asynchronously. Three updates in three
    // steps show that the relay was neither lost nor doubled by them.
    world.Step(3);
    ASSERT_NE(service.LifecycleSceneObject(), nullptr);
    EXPECT_EQ(service.LifecycleSceneObject()->name, "EngineLifecycleService");
    EXPECT_TRUE(service.LifecycleSceneObject()->isKeptAcrossLoads());
    EXPECT_EQ(updates, 3);
}

TEST_F(LifecycleTest, DisposeTwiceIsHarmlessAndRemovesTheObject) {
    EngineLifecycleService service;
    service.Dispose();
    service.Dispose();
    // Gives the destroy call a frame to take effect before the object is looked up.
    world.Step(1);
    EXPECT_EQ(service.LifecycleSceneObject(), nullptr);
    EXPECT_EQ(::Engine::GameObject::Find("EngineLifecycleService"), nullptr);
    int updates = 0;
    service.OnUpdate().Add([&] { ++updates; });  // detached: never raised
    world.Step(1);
    EXPECT_EQ(updates, 0);
}

TEST_F(LifecycleTest, ASubscriberExceptionEndsThatEventForTheRest) {
    EngineLifecycleService service;
    int later = 0;
    // Added first so that it runs ahead of the counter, which therefore stays at 0. Two steps give
    // two log lines: the failing subscriber stays subscribed and the next frame calls it again.
    service.OnUpdate().Add([] { throw std::runtime_error("subscriber broke"); });
    service.OnUpdate().Add([&] { ++later; });
    world.Step(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(env.engineLog->Count("subscriber broke"), 2u);
}

// The packages shut down once and the services are disposed, whichever of the engine's
// quit callback and its quitting notification comes first.
TEST_F(LifecycleTest, QuitShutsThePackagesDownThenDisposesTheServices) {
    // A package that does nothing but count its shutdowns.
    class CountingPackage final : public Packages::IPackage {
    public:
        std::string Name() const override { return "counting"; }
        std::string DisplayName() const override { return "counting"; }
        Packages::PackageVersion Version() const override { return {1, 0, 0}; }
        int32_t Priority() const override { return 0; }
        void Initialize() override {}
        void Shutdown() override { ++shutdowns; }
        int shutdowns = 0;
    };
    for (const bool callbacksFirst : {true, false}) {
        SCOPED_TRACE(callbacksFirst ? "quit callbacks first" : "quitting notification first");
        // Drops the services of the previous round, so the disposed check below speaks of this
        // round's service.
        ZantryMoxelServices::Clear();
        auto registry = std::make_shared<Packages::PackageRegistry>();
        auto package = std::make_shared<CountingPackage>();
        registry->AddPackage(package);
        registry->Initialize();
        ZantryMoxelServices::Add<Packages::IPackageRegistry>(registry);
        auto service = std::make_shared<EngineLifecycleService>();
        // This subscription links the relay's quit event to the shutdown of the packages.
        service->OnApplicationQuitEvent().Add(
            ::Engine::Delegate<void()>(&CorePackage::ShutdownPackages));
        ZantryMoxelServices::Add<IEngineLifecycleService>(service);

        // With the callbacks first, the relay raises quit and the later notification finds it
        // already raised. In the other order the service raises it itself before it is disposed.
        if (callbacksFirst) {
            ::Engine::World::BroadcastQuit();
            ::Engine::Application::quitting().InvokeGuarded();
        } else {
            ::Engine::Application::quitting().InvokeGuarded();
            ::Engine::World::BroadcastQuit();
        }
        // Lets the destruction finish before the object is expected to be null.
        world.Step(1);

        EXPECT_EQ(package->shutdowns, 1);
        EXPECT_FALSE(registry->IsInitialized());
        EXPECT_TRUE(ZantryMoxelServices::IsDisposed<IEngineLifecycleService>());
        EXPECT_EQ(service->LifecycleSceneObject(), nullptr);
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Engine
