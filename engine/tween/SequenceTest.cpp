/*
 * Checks sequences by running them frame by frame on a virtual clock and comparing the animated
 * floats with values worked out from the timeline. The fixture registers the tween hooks before
 * each test and resets the tweens after it, while its world is still alive. Most parts are linear
 * tweens on local variables, so an expected value is simply the share of the duration that has
 * passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenHooks.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweening {
namespace {

// An eighth of a second is exact in binary, so the steps add up without drift.
constexpr float kStep = 0.125f;

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTweenHooks(); }
    void TearDown() override { Tweens::Reset(); }
    // Rounded to whole frames: Run(0.5f) is four steps.
    void Run(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kStep)), kStep); }
    // The tween holds a reference to `value`, so the variable must outlive the last frame that
    // runs it.
    TweenPtr Linear(float& value, float to, float duration) {
        TweenPtr t =
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    Testing::TestWorld world;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksFollowTheTimeline) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // The timeline: a runs from 0 to 1 and b from 0 to 0.5, the interval lasts until 1.5, and c
    // runs from 1.5 to 2.5. The early callback at 0.25 is added last but fires first.
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(a, 1, 1.0f))
        .Join(Linear(b, 2, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Linear(c, 3, 1.0f))
        .InsertCallback(0.25f, [&] { log.push_back("early"); });
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the parts run inside the sequence";

    Run(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 2) << "joined: ran alongside the first";
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    Run(1.0f);  // t = 1.5: the interval is over
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after interval"}));
    Run(0.5f);
    // At 2.0, c is halfway through its second: 1.5 of 3.
    EXPECT_NEAR(c, 1.5f, 1e-4f) << "the third starts from its value when reached";
    Run(0.5f);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after interval", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndDelaysCountInside) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    seq->Insert(1.0f, Linear(a, 1, 1.0f));
    TweenPtr delayed = Linear(b, 1, 0.5f);
    // Set before Insert, which counts the delay when it works out the sequence's end. The tween
    // moves from 0.25 to 0.75, so at 0.5 it is halfway.
    delayed->SetDelay(0.25f);
    seq->Insert(0, delayed);
    // The tween inserted at 1.0 ends last, whatever the order of the calls.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);
    Run(0.5f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(a, 0);
    Run(1.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, KillVersusCompleteOfASequence) {
    float a = 0, b = 0;
    int done = 0;
    auto killed = Tweens::NewSequence();
    // Both parts drive the same variable, so the final value shows how far the sequence got.
    killed->Append(Linear(a, 1, 1.0f)).Append(Linear(a, 2, 1.0f));
    killed->OnComplete([&] { ++done; });
    auto completed = Tweens::NewSequence();
    completed->Append(Linear(b, 1, 1.0f)).Append(Linear(b, 2, 1.0f));
    completed->OnComplete([&] { ++done; });
    Run(0.5f);
    killed->Kill();
    completed->Complete();
    Run(2.0f);
    // Kill leaves the value where it was and skips OnComplete. Complete goes through both parts to
    // 2 and accounts for the single count.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    float a = 0;
    int rounds = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(a, 1, 0.5f)).AppendCallback([&] { ++rounds; });
    seq->SetLoops(3);
    // A pass lasts 0.5, so 0.75 is halfway into the second. Without rewinding, a would already
    // stand at 1.
    Run(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f) << "second pass, from the first pass's start";
    Run(1.0f);
    EXPECT_EQ(a, 1);
    // The callback sits at the very end of the pass and must still fire on each of the three.
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, APartWhoseTargetIsDestroyedStopsAndTheRestRuns) {
    GameObject* go = GameObject::Create("badge");
    float other = 0;
    bool done = false;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(go->transform(), 2.0f, 1.0f)).Join(Linear(other, 1, 1.0f));
    seq->OnComplete([&] { done = true; });
    Run(0.25f);
    // Destroyed a quarter of the way through the scale, with the joined part still running to 1.0.
    Object::Destroy(go);
    Run(1.0f);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, StartedOrSharedTweensAreRefused) {
    float a = 0;
    TweenPtr t = Linear(a, 1, 1.0f);
    auto first = Tweens::NewSequence();
    first->Append(t);
    auto second = Tweens::NewSequence();
    second->Append(t);  // already in a sequence
    EXPECT_EQ(second->size(), 0u);
    TweenPtr running = Linear(a, 1, 1.0f);
    // Lets the tween start by itself, which is what makes the third sequence refuse it.
    Run(0.25f);
    auto third = Tweens::NewSequence();
    third->Append(running);
    EXPECT_EQ(third->size(), 0u);
    EXPECT_TRUE(running->IsPlaying()) << "refused, it runs on by itself";
}

}  // namespace
}  // namespace Engine::Tweening
