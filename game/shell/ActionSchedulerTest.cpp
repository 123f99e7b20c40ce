/*
 * Drives the scheduler against a small scene with two owner objects. Each test queues lambdas that
 * append a name to ran, moves the simulated clock with Step or Advance, then compares the list, so
 * that both the choice of calls and their order are checked. The cases go from timing and
 * cancelling to refused or destroyed owners, throwing calls and the loss of pending calls in a
 * scene reload.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;

class ActionSchedulerTest : public ShellTesting::ShellTest {
protected:
    ActionSchedulerTest() {
        Engine::SceneManager::RegisterScene("Game", [] { GameObject::Create("SceneObject"); });
        Engine::SceneManager::LoadSceneNow("Game");
        owner = GameObject::Create("Owner");
        other = GameObject::Create("Other");
    }
    void Reload() {
        // The load is only requested here; the step gives it a frame to take effect before the
        // caller checks the new scene.
        Engine::SceneManager::LoadSceneAsync(0);
        world.Step();
    }
    GameObject* owner = nullptr;
    GameObject* other = nullptr;
    std::vector<std::string> ran;
};

TEST_F(ActionSchedulerTest, AZeroDelayRunsOnALaterFrameAndDelaysCountScaledGameTime) {
    ActionScheduler::DelayedCall(0, owner, [&] { ran.push_back("zero"); });
    ActionScheduler::DelayedCall(0.5f, owner, [&] { ran.push_back("half"); });
    EXPECT_TRUE(ran.empty());  // never during the call
    world.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"zero"});

    // Frozen game time: nothing completes, however long.
    Engine::Time::SetTimeScale(0);
    world.Advance(2.0f);
    EXPECT_EQ(ran.size(), 1u);
    Engine::Time::SetTimeScale(1);
    // Before the freeze the half-second call had one frame of game time, so 0.4 s more still
    // leaves it short, and the next 0.15 s takes it to at least 0.55 s.
    world.Advance(0.4f);
    EXPECT_EQ(ran.size(), 1u);
    world.Advance(0.15f);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "half"}));
}

TEST_F(ActionSchedulerTest, CancelStopsOnlyTheOwnersPendingCalls) {
    ActionScheduler::DelayedCall(0.2f, owner, [&] { ran.push_back("short"); });
    ActionScheduler::DelayedCall(1.0f, owner, [&] { ran.push_back("long"); });
    ActionScheduler::DelayedCall(1.0f, other, [&] { ran.push_back("other"); });
    // Half a second completes the 0.2 s call and leaves both 1.0 s calls pending, one for each
    // owner.
    world.Advance(0.5f);
    EXPECT_EQ(ran, std::vector<std::string>{"short"});
    ActionScheduler::Cancel(owner);  // between the two completions
    world.Advance(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"short", "other"}));

    // An owner with nothing pending, twice, and CancelAll with nothing left: no effect.
    ActionScheduler::Cancel(owner);
    ActionScheduler::Cancel(GameObject::Create("Stranger"));
    ActionScheduler::CancelAll();
    ActionScheduler::DelayedCall(0.1f, owner, [&] { ran.push_back("after"); });
    world.Advance(0.2f);
    EXPECT_EQ(ran.back(), "after");
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ActionSchedulerTest, ACallMayCancelItsOwnOtherCallsAndScheduleAgain) {
    ActionScheduler::DelayedCall(0.1f, owner, [&] {
        ran.push_back("first");
        // The cancel has to come before the new call is queued: in the opposite order it would
        // take "rescheduled" away too.
        ActionScheduler::Cancel(owner);
        ActionScheduler::DelayedCall(0.1f, owner, [&] { ran.push_back("rescheduled"); });
    });
    // Due at the same moment as the first call but queued after it, so it is still pending when
    // the first one cancels.
    ActionScheduler::DelayedCall(0.1f, owner, [&] { ran.push_back("same frame, cancelled"); });
    ActionScheduler::DelayedCall(0.3f, owner, [&] { ran.push_back("later, cancelled"); });
    world.Advance(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "rescheduled"}));

    ActionScheduler::DelayedCall(0.1f, owner, [&] {
        ran.push_back("cancel all");
        ActionScheduler::CancelAll();
    });
    ActionScheduler::DelayedCall(0.5f, other, [&] { ran.push_back("gone"); });
    world.Advance(1.0f);
    EXPECT_EQ(ran.back(), "cancel all");
}

TEST_F(ActionSchedulerTest, MissingOwnersAreRefusedAndCallsOfDestroyedOwnersAreDropped) {
    ActionScheduler::DelayedCall(0, nullptr, [&] { ran.push_back("null"); });
    ActionScheduler::Cancel(nullptr);
    // One error comes from DelayedCall and one from Cancel; the assertion also guards the index
    // into the list below.
    ASSERT_EQ(log->errors.size(), 2u);
    EXPECT_EQ(log->errors[0], "ActionScheduler: the target object is null");

    // A component can own a call as well. Only the component is destroyed, while its object lives
    // on, so the drop has to follow the component itself.
    auto* component = other->AddComponent<Engine::Component>();
    ActionScheduler::DelayedCall(0.2f, owner, [&] { ran.push_back("destroyed owner"); });
    ActionScheduler::DelayedCall(0.2f, component, [&] { ran.push_back("destroyed component"); });
    ActionScheduler::DelayedCall(0.2f, [&] { ran.push_back("host-owned"); });
    Engine::Destroy(owner);
    Engine::Destroy(component);
    world.Advance(0.5f);
    EXPECT_EQ(ran, std::vector<std::string>{"host-owned"});
}

TEST_F(ActionSchedulerTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
    ActionScheduler::DelayedCall(0.1f, owner, [] { throw std::runtime_error("boom"); });
    ActionScheduler::DelayedCall(0.1f, owner, [&] { ran.push_back("next"); });
    // Still pending when the first call throws, so the later cancel shows that the owner's calls
    // can be found after an exception.
    ActionScheduler::DelayedCall(0.4f, owner, [&] { ran.push_back("cancelled"); });
    world.Advance(0.2f);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_EQ(log->errors[0], "boom");
    ActionScheduler::Cancel(owner);
    world.Advance(0.5f);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ActionSchedulerTest, ASceneReloadEndsPendingCallsAndTheNextCallMakesANewHost) {
    ActionScheduler::DelayedCall(0.3f, [&] { ran.push_back("before reload"); });
    GameObject* host = GameObject::Find("CoroutineManager");
    ASSERT_NE(host, nullptr);
    // The id is saved as a number because the host does not survive the reload and its pointer
    // must not be used afterwards.
    const int hostId = host->GetInstanceID();

    // A reload without cancelling (a restart): the calls end with the scene anyway.
    GameObject* kept = GameObject::Create("Kept");
    // This owner outlives the reload, so losing its call can't be put down to a destroyed owner.
    Engine::DontDestroyOnLoad(kept);
    ActionScheduler::DelayedCall(0.3f, kept, [&] { ran.push_back("kept owner"); });
    Reload();
    world.Advance(1.0f);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(GameObject::Find("CoroutineManager"), nullptr);

    ActionScheduler::DelayedCall(0.1f, kept, [&] { ran.push_back("new scene"); });
    GameObject* newHost = GameObject::Find("CoroutineManager");
    ASSERT_NE(newHost, nullptr);
    EXPECT_NE(newHost->GetInstanceID(), hostId);
    world.Advance(0.2f);
    EXPECT_EQ(ran, std::vector<std::string>{"new scene"});
    // The dead host's calls were forgotten with it: cancelling the owner is a no-op.
    ActionScheduler::Cancel(kept);
    EXPECT_TRUE(log->errors.empty());
}

}  // namespace
