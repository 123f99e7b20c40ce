/*
 * Checks clip sampling, the Animation player and the Animator against a test world. Slide builds
 * one-curve clips whose x position tells how far playback has come, and BowlerController builds
 * the state graph for the Animator tests. The tests set up an object, move the world on with Step
 * or Advance, and then compare poses, playing flags or state names. The steps inside a test build
 * on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// x goes 0 -> 10 over one second.
std::shared_ptr<AnimationClip> Slide(const char* name, float to = 10, float seconds = 1) {
    // The curve sits on the root path, so the object that carries the component is the one that
    // moves. A negative target gives a slide whose direction tells it from the others.
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, seconds, to));
    return clip;
}

// A new fixture, and with it a new world, is made for each test. The world is a member, so it
// already exists when SetUp registers the hooks.
class Animations : public ::testing::Test {
protected:
    void SetUp() override {
        Render::UseNullBackend();
        RegisterRenderHooks();
    }
    Testing::TestWorld world;
};

TEST_F(Animations, ClipPosesChildrenByPath) {
    GameObject* root = GameObject::Create("figure");
    GameObject* hand = GameObject::Create("hand");
    hand->transform()->SetParent(root->transform());
    auto clip = std::make_shared<AnimationClip>("wave");
    // Both curves address the child by its name relative to root; at time 1 of 2 the angle is
    // halfway, 45, and the scale is on its middle key, 3.
    clip->SetCurve("hand", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 2, 90));
    clip->SetCurve("hand", "localScale.y", AnimationCurve({{0, 1}, {1, 3}, {2, 1}}));
    clip->SetCurve("", "active", AnimationCurve::Constant(0, 2, 1));
    // The refused property adds no binding, so the length checked next comes from the accepted
    // curves alone.
    EXPECT_FALSE(clip->SetCurve("", "color.r", AnimationCurve()));
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    clip->SampleAnimation(root, 1.0f);
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 45, 1e-3f);
    EXPECT_NEAR(hand->transform()->localScale().y, 3, 1e-5f);
    clip->SampleAnimation(root, 5.0f);  // clamped to the end
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(Animations, PlayOnceLoopAndPoseAtNormalisedTime) {
    GameObject* go = GameObject::Create("hand");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide("Throw"), "Throw");
    anim->AddClip(Slide("Idle", -4), "Idle");

    // A single posed frame: play, set the time, sample, stop.
    ASSERT_TRUE(anim->Play("Throw"));
    (*anim)["Throw"]->SetNormalizedTime(0.25f);
    // Sample poses without moving time on: a quarter of the way from 0 to 10 is 2.5. Stop then
    // resets the time but doesn't touch the transform.
    anim->Sample();
    anim->Stop();
    EXPECT_NEAR(go->transform()->localPosition().x, 2.5f, 1e-4f);
    EXPECT_FALSE(anim->isPlaying());
    world.Step(10);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.5f, 1e-4f);  // stopped: stays posed

    // Once: runs to its end, shows the last frame, then stops and rewinds.
    anim->Play("Throw");
    world.Advance(0.5f);
    // The slide covers 10 units a second, so the tolerance of 0.2 allows for 0.02 seconds of
    // difference in time.
    EXPECT_NEAR(go->transform()->localPosition().x, 5.0f, 0.2f);
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    // Together 1.1 seconds, past the clip's length of 1. The last frame is posed before the
    // rewind, so x stays at 10 while the state's time is back to 0.
    world.Advance(0.6f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(go->transform()->localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ((*anim)["Throw"]->time, 0.0f);

    // Loop keeps going; Play of another stops it.
    anim->wrapMode = WrapMode::Loop;
    // Neither the states nor the clips set a wrap mode of their own, so the component's Loop
    // applies and the clip is still playing after two and a half rounds.
    anim->Play("Throw");
    world.Advance(2.5f);
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    anim->Play("Idle");
    EXPECT_FALSE(anim->IsPlaying("Throw"));
    // An unknown name fails before anything is stopped.
    EXPECT_FALSE(anim->Play("Missing"));
}

TEST_F(Animations, QueuedClipFollowsTheCurrentOne) {
    GameObject* go = GameObject::Create("hand");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide("HandAnim", 10, 0.5f), "HandAnim");
    anim->AddClip(Slide("Swipe", -10, 0.5f), "Swipe");
    anim->Play("HandAnim");
    ASSERT_NE(anim->PlayQueued("Swipe"), nullptr);
    // The waiting copy is in queued_, which IsPlaying doesn't search.
    EXPECT_FALSE(anim->IsPlaying("Swipe"));
    // Passes the 0.5 second end of HandAnim; the same step that finishes it starts Swipe, so there
    // is no gap between them.
    world.Advance(0.55f);
    EXPECT_TRUE(anim->IsPlaying("Swipe"));
    EXPECT_FALSE(anim->IsPlaying("HandAnim"));
    world.Advance(0.3f);
    // Swipe moves at -20 units a second, so x is around -6 by now.
    EXPECT_LT(go->transform()->localPosition().x, 0);
    // About 0.6 seconds in all, beyond Swipe's 0.5, so its copy has been dropped and nothing
    // plays.
    world.Advance(0.3f);
    EXPECT_FALSE(anim->isPlaying());
    // With nothing playing a queued clip starts at once.
    anim->PlayQueued("Swipe");
    // True without another world step, because PlayQueued starts the copy itself when nothing is
    // playing.
    EXPECT_TRUE(anim->IsPlaying("Swipe"));
}

std::shared_ptr<AnimatorController> BowlerController() {
    auto c = std::make_shared<AnimatorController>("Bowler");
    c->AddParameter("isThrowing", AnimatorControllerParameterType::Bool);
    c->AddParameter("isLoser", AnimatorControllerParameterType::Trigger);
    c->AddParameter("DanceIndex", AnimatorControllerParameterType::Int);
    c->AddState("Idle", Slide("idle", 1), true);
    c->AddState("Throw", Slide("throw", 5));
    c->AddState("Sad", Slide("sad", -1));
    c->AddState("Dance1");
    c->AddState("Dance2");
    c->AddTransition("Idle", "Throw").conditions = {{AnimatorConditionMode::If, "isThrowing"}};
    // Leaving Throw takes both the exit time and a cleared isThrowing, so a throw that was called
    // off early still plays out.
    auto& back = c->AddTransition("Throw", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.conditions = {{AnimatorConditionMode::IfNot, "isThrowing"}};
    c->AddAnyStateTransition("Sad").conditions = {{AnimatorConditionMode::If, "isLoser"}};
    // The two dances share one integer parameter and differ only in the value they compare with; 0
    // matches neither.
    c->AddAnyStateTransition("Dance1").conditions = {
        {AnimatorConditionMode::Equals, "DanceIndex", 1}};
    c->AddAnyStateTransition("Dance2").conditions = {
        {AnimatorConditionMode::Equals, "DanceIndex", 2}};
    return c;
}

TEST_F(Animations, AnimatorFollowsParametersAndConsumesTriggers) {
    GameObject* go = GameObject::Create("bowler");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(BowlerController());
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetBool("isThrowing", true);
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Throw"));
    // Cleared right away, so that from here only the exit time can hold the state: the clip lasts
    // one second, with 0.5 checked before it and 1.1 after.
    animator->SetBool("isThrowing", false);
    world.Advance(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Throw");  // waits for its exit time
    world.Advance(0.6f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger("isLoser");
    EXPECT_TRUE(animator->IsTriggerSet("isLoser"));
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Sad");
    EXPECT_FALSE(animator->IsTriggerSet("isLoser"));  // used up by the transition
    // With the trigger used up and no transition leading out of Sad, further steps must change
    // nothing.
    world.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Sad");

    animator->SetInteger("DanceIndex", 2);
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Dance2");
    EXPECT_EQ(animator->GetInteger("DanceIndex"), 2);

    // Disabled, it stands still; parameters still take values.
    animator->Play("Idle");
    // Dance2 can be entered from any state while the index is 2, so it is put back to 0 before
    // Idle and Throw are checked.
    animator->SetInteger("DanceIndex", 0);
    animator->SetEnabled(false);
    animator->SetBool("isThrowing", true);
    world.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The value set while the animator was disabled takes effect in the first step after it is
    // enabled.
    animator->SetEnabled(true);
    world.Step();
    EXPECT_EQ(animator->currentStateName(), "Throw");
}

TEST_F(Animations, UnknownParametersWarnOnlyWithAController) {
    Testing::LogCapture log;
    auto* bare = GameObject::Create("hand")->AddComponent<Animator>();
    // Without a controller there is no parameter list to check against, so any name is stored and
    // can be read back without a warning.
    bare->SetTrigger("Drop");
    bare->SetFloat("speed", 2.5f);
    EXPECT_TRUE(bare->IsTriggerSet("Drop"));
    EXPECT_EQ(bare->GetFloat("speed"), 2.5f);
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    auto* animator = GameObject::Create("bowler")->AddComponent<Animator>();
    animator->SetController(BowlerController());
    animator->SetBool("notThere", true);
    EXPECT_FALSE(animator->GetBool("notThere"));
    // Exactly one warning is expected, although the unknown name is both set and read.
    EXPECT_EQ(log.Count(LogType::Warning, "Parameter 'notThere' does not exist."), 1);
}

}  // namespace
}  // namespace Engine
