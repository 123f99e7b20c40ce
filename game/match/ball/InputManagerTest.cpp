/*
 * Drives a real InputManager with fed pointer events inside a test world and records what its
 * events report. The fixture attaches its listeners while the reader is being built, so the start
 * and end reported at creation are recorded too. Stroke then plays a list of points one frame
 * apart, and the tests compare the recorded starts, ends and swipes with the points sent in. The
 * last test leaves the reader out and checks how Controls adds, replaces and removes callback
 * objects.
 */
#include "game/match/ball/InputManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/match/ball/Controls.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Input::InputFeed;
using Positions = std::vector<Vector2>;

// Longer than the 0.01 s sampling threshold, so at this step each frame can give one sample.
constexpr float kFrame = 1.0f / 60.0f;

// n + 1 points from `from` to `to`, both included.
Positions Line(Vector2 from, Vector2 to, int n) {
    // n must be at least 1, since n = 0 would divide zero by zero. Line({500, 500}, {500, 800},
    // 18) gives 19 points about 16.7 px apart.
    Positions out;
    for (int i = 0; i <= n; ++i)
        out.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    return out;
}
// Needs a non-empty b. Joining an 8-step line to a 10-step line gives 9 + 10 = 19 points, with the
// shared corner at index 8.
Positions Join(Positions a, const Positions& b) {
    a.insert(a.end(), b.begin() + 1, b.end());  // b starts where a ends
    return a;
}
// Needs a non-empty a, because the last point is what gets repeated.
Positions Hold(Positions a, int frames) {
    for (int i = 0; i < frames; ++i) a.push_back(a.back());
    return a;
}

// One reported swipe from either event; vertical tells which event it came from.
struct Swipe {
    bool vertical = false;
    Positions positions;
    float time = 0;
};

// The constructor body runs after the members are built and the destructor body before they go, so
// the world exists during both calls. The reset keeps input state from reaching the next test.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() { Engine::RegisterInputHooks(); }
    ~InputManagerTest() override { Engine::Input::InputSystem::Reset(); }

    // Listeners are added before the scope closes. Added after Build returned, they would miss the
    // start and end that creation reports.
    void Build(bool listenHorizontal = true) {
        Engine::World::BuildScope scope;
        reader = GameObject::Create("InputManager")->AddComponent<InputManager>();
        Listen(listenHorizontal);
    }
    void Listen(bool listenHorizontal) {
        reader->OnStartTouch += [this](Vector2 p) { starts.push_back(p); };
        reader->OnEndTouch += [this](Vector2 p) { ends.push_back(p); };
        reader->OnUpdateTouch += [this](Vector2) { ++updates; };
        reader->OnSwipeVertical += [this](const Positions& p, float t) {
            // The points are copied into the record, so it stays valid after the callback returns.
            swipes.push_back({true, p, t});
        };
        if (listenHorizontal)
            reader->OnSwipeHorizontal += [this](const Positions& p, float t) {
                swipes.push_back({false, p, t});
            };
    }
    // The finger goes down at the first point, is at each next point one frame later, and
    // lifts where it is a frame after the last.
    void Stroke(const Positions& points, float dt = kFrame) {
        // Each feed call is followed by one step, so the reader meets one position per frame. 19
        // points take 20 steps: the press, 18 moves and the release.
        InputFeed::PointerDown(0, points.front());
        world.Step(1, dt);
        for (size_t i = 1; i < points.size(); ++i) {
            InputFeed::PointerMove(0, points[i]);
            world.Step(1, dt);
        }
        InputFeed::PointerUp(0, points.back());
        world.Step(1, dt);
    }

    Engine::Testing::TestWorld world;
    InputManager* reader = nullptr;
    Positions starts, ends;
    int updates = 0;
    std::vector<Swipe> swipes;
};

// The baseline for the other fixture tests: one start and one end have already arrived when Build
// returns, before any step. Tests that count must clear the lists or allow for them.
TEST_F(InputManagerTest, ListenersAtCreationHearOneStartAndEndAndNoSwipe) {
    Build();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(swipes.empty());
    EXPECT_FALSE(reader->IsTouching());
    EXPECT_TRUE(reader->touchPositions.empty());
    EXPECT_TRUE(reader->isEnabled);
    EXPECT_TRUE(reader->controls()->asset->enabled());
}

// Rows that expect no swipe leave out the last fields, which are then zero; the loop moves on
// before reading them.
struct StrokeCase {
    const char* name;
    Positions points;
    float dt;
    bool listenHorizontal;
    int swipes;          // 0 or 1
    bool vertical;       // of the swipe
    size_t firstSample;  // index into points of the swipe's first sample
    size_t sampleCount;
};

TEST_F(InputManagerTest, StrokesAreClassifiedAsTheirLastStraightStretch) {
    const Vector2 o{500, 500};
    const Positions up = Line(o, {500, 800}, 18);
    // Index 8 is the turn at (500, 600). The expected samples are the ten points after it, 9 to
    // 18.
    const Positions bend = Join(Line({500, 800}, {500, 600}, 8), Line({500, 600}, {500, 900}, 10));
    // The first leg goes 200 px across and 20 px up, so the stroke counts as horizontal; the 300
    // px climb that follows does not change that.
    const Positions flatThenUp =
        Join(Line(o, {700, 520}, 10), Line({700, 520}, {700, 820}, 10));  // first horizontal
    // In the 4 ms row two frames add up to 0.008 s and the third makes 0.012 s, which passes 0.01
    // s. The press is frame one, so the first sample is the point at index 2. The 61 points and
    // the release take 62 frames, which hold 20 full groups of three.
    const std::vector<StrokeCase> cases = {
        {"300 px up in 0.3 s: every sample", up, kFrame, true, 1, true, 0, up.size()},
        {"a first sample before the finger moved restarts at the next", Join({o, o}, up), kFrame,
         true, 1, true, 2, up.size() - 1},
        {"the same stroke over 0.6 s or more", Line(o, {500, 800}, 36), kFrame, true, 0},
        {"50 px is not enough", Line(o, {500, 550}, 10), kFrame, true, 0},
        {"down then up: the samples start after the turn", bend, kFrame, true, 1, true, 9, 10},
        {"a still pause before lifting", Hold(Line(o, {500, 800}, 10), 8), kFrame, true, 0},
        {"first classified horizontal, never a swipe", flatThenUp, kFrame, true, 0},
        {"a diagonal with |dx| = |dy|", Line(o, {800, 800}, 15), kFrame, true, 0},
        {"mostly sideways but rising: horizontal swipe", Line({300, 500}, {700, 700}, 16), kFrame,
         true, 1, false, 0, 17},
        {"... which nobody hears without a horizontal listener", Line({300, 500}, {700, 700}, 16),
         kFrame, false, 0},
        // Frames of 4 ms: a sample every third frame (the accumulated time's excess is dropped).
        {"samples only when more than 0.01 s has built up", Line(o, {500, 800}, 60), 0.004f, true,
         1, true, 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old reader goes first, so anything it reports while being destroyed is wiped by the
        // clears below.
        if (reader) Engine::DestroyImmediate(reader->gameObject());
        Engine::Input::InputSystem::Reset();
        starts.clear();
        ends.clear();
        swipes.clear();
        Build(c.listenHorizontal);
        Stroke(c.points, c.dt);
        // An assertion, because swipes[0] is read below; a failing row ends the whole test.
        ASSERT_EQ(static_cast<int>(swipes.size()), c.swipes);
        // One end from creation and one from the stroke.
        EXPECT_EQ(ends.size(), 2u);
        EXPECT_FALSE(reader->IsTouching());
        EXPECT_FALSE(reader->IsVerticalInput());
        EXPECT_FALSE(reader->IsHorizontalInput());
        if (c.swipes == 0) continue;
        const Swipe& s = swipes[0];
        EXPECT_EQ(s.vertical, c.vertical);
        ASSERT_EQ(s.positions.size(), c.sampleCount);
        // At kFrame the samples match consecutive points one to one. At 4 ms they skip points, so
        // only the first is compared.
        if (c.dt == kFrame) {
            for (size_t i = 0; i < s.positions.size(); ++i)
                EXPECT_EQ(s.positions[i], c.points[c.firstSample + i]) << i;
        } else {
            EXPECT_EQ(s.positions.front(), c.points[c.firstSample]);
        }
        EXPECT_GT(s.time, 0.0f);
        EXPECT_LT(s.time, reader->swipeMaximumDuration);
    }
}

TEST_F(InputManagerTest, ADisabledReaderStartsNoTouchButEndsOneAlreadyDown) {
    Build();
    // Drops the start and end from creation, so the counts below belong to the strokes alone.
    starts.clear();
    ends.clear();
    const Positions up = Line({500, 500}, {500, 800}, 18);

    // Disabled while the finger is down: the stroke still ends and still swipes.
    InputFeed::PointerDown(0, up.front());
    world.Step();
    // The press has already been seen by now; disabling blocks new starts but not the touch in
    // progress.
    reader->Enable(false);
    for (size_t i = 1; i < up.size(); ++i) {
        InputFeed::PointerMove(0, up[i]);
        world.Step();
    }
    InputFeed::PointerUp(0, up.back());
    world.Step();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    ASSERT_EQ(swipes.size(), 1u);

    // A stroke begun while disabled is not followed: it ends, but throws nothing.
    Stroke(up);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(swipes.size(), 1u);

    // Enabling again restores the full sequence: one more start and one more swipe.
    reader->Enable(true);
    Stroke(up);
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(InputManagerTest, UpdatesEveryFrameOfATouchAndHoldFollowsTheHoldInteraction) {
    Build();
    InputFeed::PointerDown(0, {100, 100});
    world.Step();
    EXPECT_TRUE(reader->IsTouching());
    EXPECT_TRUE(reader->isHolding);
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 40 px straight up, from y = 100 to y = 300, enough to be classified as
        // vertical.
        InputFeed::PointerMove(0, {100, 100.0f + 40 * static_cast<float>(i)});
        world.Step();
    }
    // The press frame counts as well as the five moves. The count is still 6 at the end, so
    // neither the release nor the idle frames add to it.
    EXPECT_EQ(updates, 6);
    EXPECT_TRUE(reader->IsVerticalInput());
    EXPECT_EQ(reader->GetNormalizedTouchPosition().x,
              100.0f / static_cast<float>(Engine::Screen::width()));
    InputFeed::PointerUp(0, {100, 300});
    world.Step();
    EXPECT_FALSE(reader->isHolding);
    EXPECT_EQ(ends.back(), Vector2(100, 300));
    world.Step(3);
    EXPECT_EQ(updates, 6);
}

// Logs each callback as text; only the contact callback separates its phases, so a test can count
// presses and releases apart.
class RecordingTouch : public Controls::ITouchActions {
public:
    std::vector<std::string> calls;
    void OnPrimaryPosition(const Controls::Context&) override { calls.push_back("position"); }
    void OnHoldTouch(const Controls::Context&) override { calls.push_back("hold"); }
    void OnPrimaryContact(const Controls::Context& c) override {
        calls.push_back(c.started()    ? "contact started"
                        : c.canceled() ? "contact canceled"
                                       : "contact");
    }
};

TEST_F(InputManagerTest, ControlsRegisterEachCallbackInstanceOnce) {
    Controls controls;
    EXPECT_EQ(controls.asset->name, "Controls");
    EXPECT_EQ(controls.MainScheme().bindingGroup, "Main");
    EXPECT_EQ(controls.actions().size(), 4u);
    // A path is the map's name, a slash and the action's name. With true as second argument an
    // unknown path throws.
    EXPECT_EQ(controls.FindAction("Debug/Spacebar"), controls.Debug.Spacebar);
    EXPECT_THROW(controls.FindAction("Touch/Nope", true), Engine::ArgumentException);

    RecordingTouch a, b;
    // A null callback object has to be accepted without effect, and adding the same object twice
    // must still give one call per event.
    controls.Touch.AddCallbacks(nullptr);
    controls.Touch.AddCallbacks(&a);
    controls.Touch.AddCallbacks(&a);
    controls.Enable();
    InputFeed::PointerDown(0, {10, 10});
    world.Step();
    EXPECT_EQ(std::count(a.calls.begin(), a.calls.end(), "contact started"), 1);

    // SetCallbacks replaces a with b in the middle of a touch: the press went to a, but its
    // release reaches only b.
    controls.Touch.SetCallbacks(&b);
    InputFeed::PointerUp(0, {10, 10});
    world.Step();
    EXPECT_EQ(std::count(a.calls.begin(), a.calls.end(), "contact canceled"), 0);
    EXPECT_EQ(std::count(b.calls.begin(), b.calls.end(), "contact canceled"), 1);

    controls.Touch.RemoveCallbacks(&b);
    // Cleared after the removal, so anything found here later would come from the new press.
    b.calls.clear();
    InputFeed::PointerDown(0, {10, 10});
    world.Step();
    EXPECT_TRUE(b.calls.empty());
    controls.Dispose();
    EXPECT_EQ(controls.Touch.PrimaryContact, nullptr);
}

}  // namespace
