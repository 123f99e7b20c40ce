/*
 * Runs Animate in a stepped test world and compares positions, angles, scale and opacity with
 * values worked out by hand. Tests set a component's fields after Make and before Begin, because
 * Start reads them in the first frame. Run then advances in fixed steps of an eighth of a second,
 * and the stored tween is inspected for its loops, delay and ease. The cycles that store no tween
 * are judged by position alone.
 */
#include "game/match/ball/visuals/Animate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::LoopType;

constexpr float kStep = 0.125f;  // exact in binary, so frame sums stay exact

class AnimateTest : public ShellTesting::ShellTest {
protected:
    // An object at `at` whose Animate plays `type` with duration 1, linear, unless changed.
    Animate* Make(AnimationType type, float range, Vector3 at = {}) {
        // The type and range are set on the component before its first frame, when Start picks the
        // tween.
        Engine::World::BuildScope scope;
        GameObject* go = GameObject::Create(Engine::EnumToString(type));
        go->transform()->SetPosition(at);
        auto* animate = go->AddComponent<Animate>();
        animate->animationType = type;
        animate->animationRange = range;
        return animate;
    }
    // The first frame starts the components; a tween made in it moves from the next frame.
    void Begin() { world.Step(1, kStep); }
    // Rounds to whole steps: 0.5 s is 4 steps and 1.25 s is 10. Times that are not multiples of
    // 0.125 s would be shifted.
    void Run(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kStep)), kStep); }
};

TEST_F(AnimateTest, ButtonAnimationPunchesTheScaleAndSettlesBack) {
    Animate* button = Make(AnimationType::ButtonAnimation, 0);
    Begin();
    EXPECT_EQ(button->tweener, nullptr) << "the type itself plays nothing";
    button->ButtonAnimation();
    ASSERT_NE(button->tweener, nullptr);
    EXPECT_FLOAT_EQ(button->tweener->Duration(), 0.35f);
    // Five half-swings of 0.15 under a linear decay, the backward ones at half strength:
    // at a tenth of the time the first swing's top, at three tenths the first back-swing's.
    const float tenth = 0.035f;
    // Ten steps of a tenth cover the whole punch, so the last sample is taken at its end.
    std::vector<float> scale;
    for (int i = 0; i < 10; ++i) {
        world.Step(1, tenth);
        scale.push_back(button->transform()->localScale().x);
    }
    // The expected scales are 1.135 at the first top, 1 at the crossing, 0.9475 at the first
    // back-swing and 1.075 at the second top, halfway through.
    EXPECT_NEAR(scale[0], 1 + 0.15f * 0.9f, 1e-4f);
    EXPECT_NEAR(scale[1], 1, 1e-4f);
    EXPECT_NEAR(scale[2], 1 - 0.15f * 0.5f * 0.7f, 1e-4f);
    EXPECT_NEAR(scale[4], 1 + 0.15f * 0.5f, 1e-4f);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(button->tweener->IsActive());
}

TEST_F(AnimateTest, APressEndsALoopForGoodAndASecondPressSnapsTheFirstBack) {
    Animate* label = Make(AnimationType::MoveXLoop, 2);
    Begin();
    Run(0.5f);
    EXPECT_FLOAT_EQ(label->transform()->position().x, 1);
    // A copy of the handle is kept, since ButtonAnimation replaces tweener with the punch.
    const auto loop = label->tweener;
    label->ButtonAnimation();
    EXPECT_FALSE(loop->IsActive());
    // No step has run since x was 1, so the jump to 2 comes from completing the loop, not from
    // time passing.
    EXPECT_FLOAT_EQ(label->transform()->position().x, 2) << "the loop was completed";
    Run(3);
    EXPECT_FLOAT_EQ(label->transform()->position().x, 2) << "and never moves again";

    label->ButtonAnimation();
    world.Step(1, 0.035f);
    EXPECT_NE(label->transform()->localScale(), Vector3::one());
    const auto first = label->tweener;
    label->ButtonAnimation();
    EXPECT_FALSE(first->IsActive());
    // Checked without a step in between: the first punch has put the scale back and the second has
    // not moved it yet.
    EXPECT_EQ(label->transform()->localScale(), Vector3::one()) << "the first punch completed";
    EXPECT_NE(label->tweener, first);
}

// Each type from (0, 1, 0), duration 1, linear: where it stands at chosen times.
TEST_F(AnimateTest, EveryTypeMovesAsItsRowSays) {
    // The time counts from the end of Begin, in seconds; the value is what the row's reader should
    // return then.
    struct Probe {
        float at;
        float value;
    };
    struct Case {
        AnimationType type;
        float range;
        std::function<float(Engine::Transform*)> read;
        std::vector<Probe> probes;
        bool stored;
        LoopType loop;
    };
    const auto x = [](Engine::Transform* t) { return t->position().x; };
    const auto y = [](Engine::Transform* t) { return t->position().y; };
    const auto z = [](Engine::Transform* t) { return t->position().z; };
    const auto ex = [](Engine::Transform* t) { return t->eulerAngles().x; };
    const auto ey = [](Engine::Transform* t) { return t->eulerAngles().y; };
    const auto ez = [](Engine::Transform* t) { return t->eulerAngles().z; };
    // A yoyo row comes back after 1 s: MoveYLoop from 1 reaches 4, then reads 2.5 at 1.5 s. A
    // restart row begins again: MoveZ reads 2 at both 0.5 s and 1.5 s. Negative turns read as
    // positive angles, so a quarter turn clockwise gives 270. Restart rows have no probe at 1 s,
    // where one pass ends and the next begins.
    const std::vector<Case> cases = {
        {AnimationType::MoveX, 2, x, {{0.5f, 1}, {1, 2}, {1.5f, 1}, {2, 0}}, true, LoopType::Yoyo},
        {AnimationType::MoveXLoop, -2, x, {{1, -2}, {1.5f, -1}}, true, LoopType::Yoyo},
        {AnimationType::MoveY, 3, y, {{0.5f, 2}, {1, 3}, {1.5f, 2}}, true, LoopType::Yoyo},
        {AnimationType::MoveYLoop, 3, y, {{1, 4}, {1.5f, 2.5f}}, true, LoopType::Yoyo},
        {AnimationType::MoveZ, 4, z, {{0.5f, 2}, {0.75f, 3}, {1.5f, 2}}, true, LoopType::Restart},
        {AnimationType::RotateY, 90, ey, {{0.5f, 45}, {1.5f, 45}}, true, LoopType::Restart},
        {AnimationType::RotateX, 60, ex, {{0.5f, 30}}, true, LoopType::Restart},
        {AnimationType::RotateClockwise,
         0,
         ez,
         {{0.25f, 270}, {0.75f, 90}},
         true,
         LoopType::Restart},
        {AnimationType::RotateCounterClockwise,
         0,
         ez,
         {{0.25f, 90}, {0.75f, 270}},
         true,
         LoopType::Restart},
        {AnimationType::RotateClockwiseUp,
         0,
         ey,
         {{0.25f, 90}, {0.75f, 270}},
         true,
         LoopType::Restart},
        {AnimationType::RotateCounterClockwiseUp,
         0,
         ey,
         {{0.25f, 270}, {0.75f, 90}},
         true,
         LoopType::Restart},
        {AnimationType::RotateZLoop, 80, ez, {{1, 80}, {1.5f, 40}}, true, LoopType::Yoyo},
        {AnimationType::RotateXYoyo, 40, ex, {{1, 40}, {1.5f, 20}}, true, LoopType::Yoyo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.type));
        Animate* animate = Make(c.type, c.range, {0, 1, 0});
        animate->easeType = Ease::Linear;
        Begin();
        // An assertion, because the lines below read through the tween.
        ASSERT_EQ(animate->tweener != nullptr, c.stored);
        EXPECT_EQ(animate->tweener->loops(), -1);
        EXPECT_EQ(animate->tweener->loopType(), c.loop);
        EXPECT_EQ(animate->tweener->delay(), 0);
        float now = 0;
        for (const Probe& p : c.probes) {
            // Probe times are absolute, so only the difference is run; each row must list them in
            // rising order.
            Run(p.at - now);
            now = p.at;
            EXPECT_NEAR(c.read(animate->transform()), p.value, 1e-3f) << "at " << p.at << " s";
        }
        // Removes the object, so each row runs without the one before it.
        Engine::DestroyImmediate(animate->gameObject());
    }
}

TEST_F(AnimateTest, MoveStopsAtItsTargetAndJumpingTextIgnoresTheDelayAndEase) {
    Animate* move = Make(AnimationType::Move, 0);
    move->animationTarget = {4, 2, 0};
    move->animationDuration = 2;
    // Linear is set on both, but only the move takes it; the jumping text should still report an
    // unset ease.
    move->easeType = Ease::Linear;
    Animate* jump = Make(AnimationType::JumpingText, 0);
    jump->startDelay = true;
    jump->easeType = Ease::Linear;
    Begin();
    EXPECT_EQ(move->tweener->loops(), 1);
    EXPECT_EQ(jump->tweener->delay(), 0);
    EXPECT_EQ(jump->tweener->ease(), Ease::Unset) << "the default ease";
    EXPECT_EQ(jump->tweener->loopType(), LoopType::Yoyo);
    Run(0.5f);
    // Halfway through the first pass the scale has covered the eased share of the way from 1 to
    // 1.1.
    EXPECT_NEAR(jump->transform()->localScale().x,
                1 + 0.1f * Engine::Tweening::EaseValue(Engine::Tweening::Tweens::defaultEase, 0.5f),
                1e-4f);
    // Brings the total to 2 s, the move's full duration. The further 2 s show that it does not
    // start over.
    Run(1.5f);
    EXPECT_EQ(move->transform()->position(), Vector3(4, 2, 0));
    Run(2);
    EXPECT_EQ(move->transform()->position(), Vector3(4, 2, 0));
}

TEST_F(AnimateTest, StartDelayHoldsTheFirstPassForOneDuration) {
    Animate* late = Make(AnimationType::MoveX, 2);
    late->startDelay = true;
    late->easeType = Ease::Linear;
    Begin();
    // The delay equals animationDuration, which is 1 here.
    EXPECT_FLOAT_EQ(late->delayValue, 1);
    EXPECT_FLOAT_EQ(late->tweener->delay(), 1);
    // The whole first second is delay, so x is still 0. The move then needs one more second,
    // passing 1 at 1.5 s and reaching 2 at 2 s.
    Run(1);
    EXPECT_FLOAT_EQ(late->transform()->position().x, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(late->transform()->position().x, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(late->transform()->position().x, 2);
}

TEST_F(AnimateTest, PauseCycleRisesPausesReturnsAndStartsAgain) {
    Animate* sign = Make(AnimationType::MoveYWithPause, 2);
    Begin();
    EXPECT_EQ(sign->tweener, nullptr) << "the cycle is not stored";
    // Each step starts a frame or two after the one before it ended.
    const auto y = [&] { return sign->transform()->localPosition().y; };
    // The ideal height here is 1, but each late frame costs 0.25, hence the wide bounds here and
    // below.
    Run(0.5f);
    EXPECT_GT(y(), 0.4f);
    EXPECT_LT(y(), 1.2f);
    Run(1.5f);  // 2.0 s: up, pausing
    EXPECT_FLOAT_EQ(y(), 2);
    Run(1.25f);  // 3.25 s: on the way down
    EXPECT_GT(y(), 0.3f);
    EXPECT_LT(y(), 1.5f);
    Run(1.5f);  // 4.75 s: down, pausing
    EXPECT_FLOAT_EQ(y(), 0);
    // The second pause ends at about 5 s, so the sign is most of the way through its second rise.
    Run(1);  // 5.75 s: rising again
    EXPECT_GT(y(), 0.3f);
    EXPECT_LT(y(), 1.5f);
}

TEST_F(AnimateTest, ResetCycleRunsJumpsBackAndWaitsTenSeconds) {
    Animate* car = Make(AnimationType::MoveXReset, 3, {1, 0, 0});
    Begin();
    EXPECT_EQ(car->tweener, nullptr);
    Run(0.5f);
    // From 1 towards 4 in one second, so halfway is 2.5.
    EXPECT_NEAR(car->transform()->position().x, 2.5f, 0.2f);
    // 1.5 s in all: the run ended at 1 s and the jump back has already happened.
    Run(1);
    EXPECT_FLOAT_EQ(car->transform()->position().x, 1) << "back at the start";
    // 10.5 s in all, still inside the wait that began at about 1 s.
    Run(9);
    EXPECT_FLOAT_EQ(car->transform()->position().x, 1) << "waiting";
    // 11.75 s in all. The wait ends at about 11 s, so the second run is well under way.
    Run(1.25f);
    EXPECT_GT(car->transform()->position().x, 1.5f) << "the next run";
}

TEST_F(AnimateTest, UiTypesMoveTheRectangleAndFadeTheGroup) {
    Engine::UI::RectTransform* bar = nullptr;
    Engine::UI::RectTransform* bob = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Animate* slide = nullptr;
    Animate* rise = nullptr;
    {
        Engine::World::BuildScope scope;
        auto* panel = Engine::UI::RectTransform::Create("Panel");
        // The panel's width of 400 sets where the bar's slide ends: 400 - 50 = 350.
        panel->SetSizeDelta({400, 100});
        bar = Engine::UI::RectTransform::Create("Bar", panel->transform());
        bar->SetAnchoredPosition({50, 10});
        group = bar->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
        slide = bar->gameObject()->AddComponent<Animate>();
        slide->animationType = AnimationType::MoveXAndFadeLoopUI;
        bob = Engine::UI::RectTransform::Create("Bob", panel->transform());
        bob->SetAnchoredPosition({0, 20});
        rise = bob->gameObject()->AddComponent<Animate>();
        rise->animationType = AnimationType::MoveYLoopRect;
        rise->animationRange = 30;
    }
    Begin();
    EXPECT_EQ(slide->tweener, nullptr) << "the slide and fade are not stored";
    ASSERT_NE(rise->tweener, nullptr);
    EXPECT_EQ(rise->tweener->loopType(), LoopType::Yoyo);
    Run(0.5f);
    // Halfway from 50 to 350 is 200; the group has faded to half and the other rectangle has risen
    // 15 of its 30.
    EXPECT_NEAR(bar->anchoredPosition().x, 50 + (350 - 50) * 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(bob->anchoredPosition().y, 35, 1e-3f);
    Run(0.75f);  // the slide starts over; the rise comes back
    // At 1.25 s the restarted slide is a quarter along, at 125, with opacity back up to 0.75. The
    // yoyo is a quarter of the way back down, at 42.5.
    EXPECT_NEAR(bar->anchoredPosition().x, 50 + 300 * 0.25f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-4f);
    EXPECT_NEAR(bob->anchoredPosition().y, 20 + 30 * 0.75f, 1e-3f);
}

TEST_F(AnimateTest, DestroyingTheComponentCompletesItsTween) {
    Animate* move = Make(AnimationType::Move, 0);
    move->animationTarget = {6, 0, 0};
    move->animationDuration = 4;
    Begin();
    Run(1);
    // One second of four has passed, so the move is still far from its target.
    EXPECT_LT(move->transform()->position().x, 6);
    // The transform and the tween handle are taken first because move cannot be used after it is
    // destroyed. Only the component goes; its object stays, so the final position can still be
    // read.
    Engine::Transform* t = move->transform();
    const auto tween = move->tweener;
    Engine::DestroyImmediate(move);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(t->position(), Vector3(6, 0, 0));
}

}  // namespace
