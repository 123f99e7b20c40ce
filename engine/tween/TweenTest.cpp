/*
 * Checks the tween library end to end by running frames of a test world and comparing values with
 * results worked out by hand. Each test makes tweens through Tweens, advances time with Run or
 * world.Step, then looks at the tweened value, the callbacks raised and what is still active. The
 * fixture installs the frame hook before each test and afterwards clears the shared tween list and
 * the time scale, which would otherwise carry over into the next one. Most tests set a linear
 * ease, so that the expected value is a plain fraction of the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenHooks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweening {
namespace {

constexpr float kStep = 0.125f;  // exact in binary: frame sums stay exact

// The list of tweens outlives a test while their lambdas refer to its local variables, so TearDown
// drops them before a later test can run a frame. The time scale is global too, and a test that
// ends at 0.5 must not slow the next.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTweenHooks(); }
    void TearDown() override {
        Tweens::Reset();
        Time::SetTimeScale(1);
    }
    // Runs `seconds` of frames of kStep.
    void Run(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kStep)), kStep); }
    Testing::TestWorld world;
};

TEST_F(TweenTest, EveryEaseFamilyAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float middle;  // eased value at half time, worked out by hand
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        float value = 10;  // tweened from 10 to 110
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 110, 1.0f)->SetEase(c.ease);
        // A frame of no length captures the start value and shows the ease at 0 without using up
        // any of the second.
        world.Step(1, 0.0f);
        EXPECT_NEAR(value, 10, 1e-4f);
        Run(0.5f);
        // Eases that overshoot leave the range here: InBack gives 10 + 100 * -0.0876975, about
        // 1.23, which is below the start.
        EXPECT_NEAR(value, 10 + 100 * c.middle, 1e-3f);
        Run(0.5f);
        EXPECT_EQ(value, 110) << "ends exactly on the end value";
        // The update that finishes a tween also kills it and takes it off the list, so nothing is
        // left for the next case.
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, EasesAreFoundByNameOrNumber) {
    Ease e = Ease::Unset;
    EXPECT_TRUE(TryParseEase("OutCubic", e));
    EXPECT_EQ(e, Ease::OutCubic);
    // Names match whatever their letter case; digits are read as the number of the ease, and a
    // number out of range is refused like an unknown name.
    EXPECT_TRUE(TryParseEase("inoutbounce", e));
    EXPECT_EQ(e, Ease::InOutBounce);
    EXPECT_TRUE(TryParseEase("27", e));
    EXPECT_EQ(e, Ease::OutBack);
    EXPECT_FALSE(TryParseEase("Wobbly", e));
    EXPECT_FALSE(TryParseEase("99", e));
    EXPECT_EQ(EaseName(Ease::InExpo), "InExpo");
}

TEST_F(TweenTest, DelayStartsFromTheValueAtTheEndOfTheDelay) {
    float value = 0;
    bool started = false;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 100, 1.0f)
        ->SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { started = true; });
    Run(0.25f);
    EXPECT_FALSE(started);
    value = 20;  // changed during the delay: the tween starts from here
    // The time now equals the delay of 0.5, which is enough to start: the tween captures 20 and
    // shows progress 0 in this same frame.
    Run(0.25f);
    EXPECT_TRUE(started);
    EXPECT_NEAR(value, 20, 1e-4f);
    Run(0.5f);
    // Halfway from the captured 20 to 100: 20 + 80 * 0.5 = 60. Had the start been taken when the
    // tween was made, this would be 50.
    EXPECT_NEAR(value, 60, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(value, 100);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    // Hides the fixture's method of the same name inside this test, which is why frames are run
    // with this->Run below. The lambdas hold references to these objects, so they must stay in
    // place while their tweens are alive.
    struct Run {
        float value = 0;
        std::vector<std::string> log;
        TweenPtr tween;
    };
    auto start = [](Run& r) {
        r.tween = Tweens::To([&r] { return r.value; }, [&r](float v) { r.value = v; }, 10, 1.0f);
        r.tween->SetEase(Ease::Linear)
            .OnComplete([&r] { r.log.push_back("complete"); })
            .OnKill([&r] { r.log.push_back("kill"); });
    };
    Run killed, completed, killedCompleting;
    start(killed);
    start(completed);
    start(killedCompleting);
    this->Run(0.5f);
    killed.tween->Kill();
    // Shows the end value, raises OnComplete and then kills the tween, which gives the order in
    // the log.
    completed.tween->Complete();
    // Goes through Complete, which already kills the tween, so OnKill must still appear only once.
    killedCompleting.tween->Kill(true);
    // Another second of frames, to show that a killed tween no longer moves its value: the first
    // one stays at 5.
    this->Run(1.0f);

    EXPECT_NEAR(killed.value, 5, 1e-4f);
    EXPECT_EQ(killed.log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(killed.tween->IsActive());
    for (Run* r : {&completed, &killedCompleting}) {
        EXPECT_EQ(r->value, 10);
        EXPECT_EQ(r->log, (std::vector<std::string>{"complete", "kill"}));
        EXPECT_FALSE(r->tween->IsActive());
        EXPECT_TRUE(r->tween->IsComplete());
    }
    // A second kill or complete does nothing.
    completed.tween->Complete();
    completed.tween->Kill(true);
    EXPECT_EQ(completed.log.size(), 2u);
}

TEST_F(TweenTest, KillAndCompleteByTargetReachOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweens::MoveX(a->transform(), 10, 1.0f)->SetEase(Ease::Linear);
    Tweens::Scale(a->transform(), 3.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::MoveX(b->transform(), 10, 1.0f)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // A tween is found by the exact pointer it was bound to; the shortcuts for transforms bind to
    // the transform.
    EXPECT_FALSE(Tweens::IsTweening(a)) << "the key is the transform, not its object";
    // Both tweens of a are counted, the move and the scale, while the one of b goes on untouched.
    EXPECT_EQ(Tweens::Complete(a->transform()), 2);
    EXPECT_EQ(a->transform()->position().x, 10);
    EXPECT_EQ(a->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
    EXPECT_EQ(Tweens::Kill(b->transform()), 1);
    Run(0.5f);
    // Killed halfway to 10 without completing, so it stays at 5 although frames went on.
    EXPECT_NEAR(b->transform()->position().x, 5, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A killed tween is no longer found by its key, so there is nothing to count.
    EXPECT_EQ(Tweens::Kill(b->transform()), 0);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnlessUnscaled) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUnscaledTime();
    Run(0.25f);
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    // The unscaled tween ran through the half second at time scale 0: 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
    Time::SetTimeScale(0.5f);
    Run(0.5f);
    // Half a second at scale 0.5 adds 0.25 to the 0.25 reached before the stop. The unscaled tween
    // is at 1.25 seconds by now, past its end, and holds exactly 1.
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenSilently) {
    GameObject* go = GameObject::Create("mover");
    bool completed = false, killed = false;
    int updates = 0;
    // The handle kept here lets the test look at the tween after the update has dropped it from
    // the list.
    TweenPtr t = Tweens::Move(go->transform(), {5, 5, 5}, 1.0f);
    t->OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    Run(0.25f);
    const int before = updates;
    Object::DestroyImmediate(go);
    // The first of these frames finds the target gone and ends the tween before anything is
    // applied, so the updates stay at the count taken before.
    Run(1.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(updates, before);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    t->Complete();  // nothing to reach any more
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndlessCompleteEndsThePass) {
    float value = 0;
    int steps = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    // 1.5 seconds is pass 1 at half its time; running backwards it shows 1 - 0.5. Only pass 0 has
    // ended, so there is one step.
    Run(1.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f) << "halfway back";
    EXPECT_EQ(steps, 1);
    // Runs half a second past the total of 2. The second pass is closed at its end, which for a
    // backward pass is the start value 0.
    Run(1.0f);
    EXPECT_EQ(value, 0) << "a yoyo of two passes ends where it began";
    EXPECT_EQ(steps, 2);

    float spin = 0;
    TweenPtr endless = Tweens::To([&] { return spin; }, [&](float v) { spin = v; }, 1, 1.0f);
    endless->SetEase(Ease::Linear).SetLoops(-1);
    // Three full passes and a quarter of the fourth; with Restart each begins again at 0, so the
    // value is 0.25.
    Run(3.25f);
    EXPECT_NEAR(spin, 0.25f, 1e-4f);
    EXPECT_TRUE(endless->IsPlaying());
    // There is no last pass to jump to, so the current one is shown at its end and the tween is
    // killed.
    endless->Complete();
    EXPECT_EQ(spin, 1);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnTheStartAndCompletingItSnapsBack) {
    GameObject* button = GameObject::Create("button");
    button->transform()->SetLocalScale({2, 2, 2});
    // Five half-waves in 0.35 seconds: the first peaks near a tenth of the time at about 2 + 0.15
    // * 0.9 = 2.135, the next dips near three tenths to about 2 - 0.15 * 0.5 * 0.7 = 1.9475. The
    // bounds below leave room for frames that miss the exact peaks.
    TweenPtr first = Tweens::PunchScale(button->transform(), {0.15f, 0.15f, 0.15f}, 0.35f, 5, 0.5f);
    float biggest = 0, smallest = 10;
    for (int i = 0; i < 35; ++i) {
        world.Step(1, 0.01f);
        biggest = std::max(biggest, button->transform()->localScale().x);
        smallest = std::min(smallest, button->transform()->localScale().x);
    }
    EXPECT_GT(biggest, 2.1f);
    EXPECT_LT(smallest, 2.0f);
    EXPECT_GT(smallest, 2.0f - 0.15f * 0.5f) << "the backward swing is scaled by elasticity";
    // Steps of 0.01 are not exact in binary, so their sum may fall just short of 0.35; two more
    // frames make sure the punch has ended.
    world.Step(2, 0.01f);
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 2));

    // A press in the middle of a punch: completing it first gives back the true scale.
    TweenPtr press = Tweens::PunchScale(button->transform(), {0.15f, 0.15f, 0.15f}, 0.35f, 5, 0.5f);
    world.Step(3, 0.01f);
    EXPECT_NE(button->transform()->localScale(), Vector3(2, 2, 2));
    // Completing puts back the scale captured at the start of the press. A punch begun without
    // this would capture the scale in mid-swing, about 2.13 here, and settle on that.
    press->Kill(true);
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 2));
    Tweens::PunchScale(button->transform(), {0.15f, 0.15f, 0.15f}, 0.35f, 5, 0.5f);
    world.Step(40, 0.01f);
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 2));
    (void)first;
}

TEST_F(TweenTest, RotationTurnsTheFullWayGivenOrTheShortestWay) {
    GameObject* wheel = GameObject::Create("wheel");
    Tweens::LocalRotate(wheel->transform(), {0, 0, -360}, 1.0f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    Run(0.25f);
    // The angle goes from 0 to -360, so a quarter of the way is -90, read back as 270.
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 270, 1e-2f);
    Run(0.25f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 180, 1e-2f);
    Run(0.5f);
    // Compares the rotations themselves, since a full turn may be expressed by different Euler
    // angles.
    EXPECT_LT(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::identity()),
              0.01f);

    GameObject* cam = GameObject::Create("camera");
    cam->transform()->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees by way of 0 and 340 the other way; halfway along the short path
    // there is no rotation at all.
    Tweens::Rotate(cam->transform(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_LT(Quaternion::Angle(cam->transform()->rotation(), Quaternion::identity()), 0.05f)
        << "through 0, not back round through 180";
}

TEST_F(TweenTest, UiShortcutsMoveTheirProperties) {
    Screen::SetSize(1080, 1920);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    UI::RectTransform* rt =
        UI::RectTransform::Create("panel", canvas->rectTransform()->transform());
    auto* group = rt->gameObject()->AddComponent<UI::CanvasGroup>();
    auto* image = rt->gameObject()->AddComponent<UI::Image>();
    auto* element = rt->gameObject()->AddComponent<UI::LayoutElement>();
    auto* slider = rt->gameObject()->AddComponent<UI::Slider>();
    element->preferredWidth = 172;
    group->SetAlpha(0.2f);
    const float d = 1.0f;
    // All seven run side by side on one object, each under the component it was given. They start
    // from the values the properties have at the first frame, so the halfway checks also test what
    // was captured: opacity 0.2 to 1 gives 0.6, colour alpha 1 to 0.5 gives 0.75, and width 172 to
    // 250 gives 211.
    for (TweenPtr t :
         {Tweens::Fade(group, 1, d), Tweens::AnchorPosX(rt, 100, d), Tweens::Height(rt, 300, d),
          Tweens::FillAmount(image, 0, d), Tweens::Fade(static_cast<UI::Graphic*>(image), 0.5f, d),
          Tweens::PreferredWidth(element, 250, d), Tweens::SliderValue(slider, 1, d)})
        t->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(group->alpha(), 0.6f, 1e-4f) << "from the current opacity";
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().y, 200, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(element->preferredWidth, 211, 1e-3f);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(rt->anchoredPosition().x, 100);
    EXPECT_EQ(element->preferredWidth, 250);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Shaped like the render module's camera and material.
struct FakeCamera : Component {
    float fieldOfView = 60;
};
// Holds a single property: asking for another name gives a clear colour, so a tween that read the
// wrong property would start from the wrong value and fail the check on green.
struct FakeMaterial : Object {
    std::string property;
    Color color;
    Color GetColor(const std::string& p) const { return p == property ? color : Color::clear(); }
    void SetColor(const std::string& p, Color c) {
        property = p;
        color = c;
    }
};

TEST_F(TweenTest, FieldOfViewAndMaterialColour) {
    auto* camera = GameObject::Create("camera")->AddComponent<FakeCamera>();
    Tweens::FieldOfView(camera, 85, 0.5f)->SetEase(Ease::Linear);
    auto material = std::make_unique<FakeMaterial>();
    material->SetColor("_BaseColor", Color::white());
    Tweens::MaterialColor(material.get(), "_BaseColor", Color::red(), 1.0f)->SetEase(Ease::Linear);
    auto gone = std::make_unique<FakeMaterial>();
    TweenPtr orphan = Tweens::MaterialColor(gone.get(), "_BaseColor", Color::red(), 1.0f);
    Run(0.25f);
    // Half of the 0.5 seconds has passed: 60 + 25 * 0.5 = 72.5. The colour runs for a full second,
    // so green is only a quarter of the way from 1 to 0.
    EXPECT_NEAR(camera->fieldOfView, 72.5f, 1e-3f);
    EXPECT_NEAR(material->color.g, 0.75f, 1e-4f);
    gone.reset();  // the material is freed: its tween must not touch it again
    Run(0.75f);
    EXPECT_EQ(camera->fieldOfView, 85);
    EXPECT_EQ(material->color, Color::red());
    EXPECT_FALSE(orphan->IsActive());
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNext) {
    float value = 0;
    TweenPtr chained;
    Tweens::Value(0, 1, 0.25f, [&](float v) { value = v; })->SetEase(Ease::Linear).OnComplete([&] {
        chained = Tweens::Value(1, 2, 0.25f, [&](float v) { value = v; });
        chained->SetEase(Ease::Linear);
    });
    // The second of these two frames finishes the first tween, and its OnComplete makes the
    // chained one in the middle of the update.
    Run(0.25f);
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(chained);
    // The frame that made the chained tween gives it no time, so it does not jump ahead by a
    // frame.
    EXPECT_EQ(chained->Elapsed(), 0);
    // One frame of 0.125 is half of the chained tween's 0.25 seconds, hence 1.5.
    Run(0.125f);
    EXPECT_NEAR(value, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace Engine::Tweening
