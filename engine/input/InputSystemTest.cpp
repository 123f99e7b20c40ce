#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/input/Touchscreen.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Input {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterInputHooks();
        EnhancedTouchSupport::Enable();
    }
    void TearDown() override {
        EnhancedTouchSupport::Disable();
        InputSystem::Reset();
    }
    Testing::TestWorld world;
};

TEST_F(InputSystemTest, ScriptedSwipeYieldsBeganMovedEndedAlongTheLine) {
    const Vector2 from{100, 100}, to{100, 400};
    ScriptedInput::Swipe(from, to, 0.25f);
    std::vector<Touch> frames;
    for (int i = 0; i < 30 && (frames.empty() || frames.back().phase != TouchPhase::Ended); ++i) {
        world.Step();
        auto active = Touch::activeTouches();
        ASSERT_EQ(active.size(), 1u) << "frame " << i;
        frames.push_back(active[0]);
    }
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front().phase, TouchPhase::Began);
    EXPECT_EQ(frames.front().screenPosition, from);
    EXPECT_EQ(frames.back().phase, TouchPhase::Ended);
    EXPECT_EQ(frames.back().screenPosition, to);
    EXPECT_NEAR(frames.back().time - frames.back().startTime, 0.25, 1e-6);
    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        EXPECT_EQ(frames[i].phase, TouchPhase::Moved) << i;
        EXPECT_FLOAT_EQ(frames[i].screenPosition.x, 100.0f);
        EXPECT_GT(frames[i].screenPosition.y, frames[i - 1].screenPosition.y);
        EXPECT_FLOAT_EQ(frames[i].delta.y,
                        frames[i].screenPosition.y - frames[i - 1].screenPosition.y);
        // On the line at the frame's time.
        const double t = (frames[i].time - frames[i].startTime) / 0.25;
        EXPECT_NEAR(frames[i].screenPosition.y, 100 + 300 * t, 1e-3);
    }
    for (const auto& f : frames) EXPECT_EQ(f.startScreenPosition, from);
    EXPECT_FALSE(frames.back().isTap);

    world.Step();
    EXPECT_TRUE(Touch::activeTouches().empty());
    EXPECT_TRUE(ScriptedInput::IsIdle());
    EXPECT_EQ(Touchscreen::position(), to) << "the device keeps the last position";
    EXPECT_FALSE(Touchscreen::isPressed());
}

TEST_F(InputSystemTest, ReleaseInThePressFrameIsHeldAndTapsCount) {
    InputFeed::PointerDown(0, {50, 60});
    InputFeed::PointerUp(0, {51, 60});
    world.Step();
    ASSERT_EQ(Touchscreen::touches().size(), 1u);
    EXPECT_EQ(Touchscreen::touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Touchscreen::wasPressedThisFrame());
    world.Step();
    ASSERT_EQ(Touchscreen::touches().size(), 1u);
    Touch t = Touchscreen::touches()[0];
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_TRUE(t.isTap);
    EXPECT_EQ(t.tapCount, 1);
    EXPECT_TRUE(Touchscreen::wasReleasedThisFrame());

    // A second tap nearby soon after counts on; one far away starts again.
    InputFeed::PointerDown(0, {50, 61});
    world.Step();
    InputFeed::PointerUp(0, {50, 61});
    world.Step();
    EXPECT_EQ(Touchscreen::touches()[0].tapCount, 2);
    InputFeed::PointerDown(0, {500, 500});
    world.Step();
    InputFeed::PointerUp(0, {500, 500});
    world.Step();
    EXPECT_EQ(Touchscreen::touches()[0].tapCount, 1);

    // Held too long: no tap.
    InputFeed::PointerDown(0, {500, 500});
    world.Advance(0.5f);
    InputFeed::PointerUp(0, {500, 500});
    world.Step();
    EXPECT_FALSE(Touchscreen::touches()[0].isTap);
    EXPECT_EQ(Touchscreen::touches()[0].tapCount, 0);
}

TEST_F(InputSystemTest, StillFingerIsStationaryAndCancelEndsWithoutTap) {
    InputFeed::PointerDown(3, {10, 10});
    world.Step();
    world.Step();
    ASSERT_EQ(Touchscreen::touches().size(), 1u);
    EXPECT_EQ(Touchscreen::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Touchscreen::touches()[0].touchId, 3);
    InputFeed::CancelAll();
    world.Step();
    EXPECT_EQ(Touchscreen::touches()[0].phase, TouchPhase::Canceled);
    EXPECT_FALSE(Touchscreen::touches()[0].isTap);
    world.Step();
    EXPECT_TRUE(Touchscreen::touches().empty());
}

TEST_F(InputSystemTest, PrimaryTouchIsTheFirstFingerUntilItLifts) {
    InputFeed::PointerDown(1, {10, 10});
    world.Step();
    InputFeed::PointerDown(2, {200, 200});
    world.Step();
    EXPECT_EQ(Touchscreen::primaryTouch().touchId, 1);
    EXPECT_EQ(Touchscreen::position(), Vector2(10, 10));
    InputFeed::PointerMove(2, {220, 220});
    world.Step();
    EXPECT_EQ(Touchscreen::position(), Vector2(10, 10));
    InputFeed::PointerUp(1, {12, 10});
    world.Step();
    EXPECT_TRUE(Touchscreen::wasReleasedThisFrame());
    EXPECT_EQ(Touchscreen::position(), Vector2(12, 10));
    world.Step();
    EXPECT_FALSE(Touchscreen::isPressed());
    EXPECT_EQ(Touchscreen::touches().size(), 1u);
}

TEST_F(InputSystemTest, EnhancedViewIsEmptyWhileSwitchedOff) {
    EnhancedTouchSupport::Disable();
    InputFeed::PointerDown(0, {1, 1});
    world.Step();
    EXPECT_TRUE(Touch::activeTouches().empty());
    EXPECT_EQ(Touchscreen::touches().size(), 1u);
    EnhancedTouchSupport::Enable();
    EXPECT_EQ(Touch::activeTouches().size(), 1u);
}

TEST_F(InputSystemTest, KeysAndTextLastOneFrame) {
    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyUp(Key::Space);
    InputFeed::Text("h\xC3\xA9");
    world.Step();
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Space));
    EXPECT_TRUE(Keyboard::IsPressed(Key::Space));
    EXPECT_EQ(Keyboard::textThisFrame(), "h\xC3\xA9");
    world.Step();
    EXPECT_TRUE(Keyboard::WasReleasedThisFrame(Key::Space));
    EXPECT_FALSE(Keyboard::IsPressed(Key::Space));
    EXPECT_EQ(Keyboard::textThisFrame(), "");
    EXPECT_EQ(KeyFromName("SPACE"), Key::Space);
    EXPECT_EQ(KeyFromName("digit7"), Key::Digit7);
    EXPECT_EQ(KeyName(Key::F12), "f12");
    EXPECT_EQ(KeyFromName("nope"), Key::None);
}

TEST_F(InputSystemTest, ScriptClearReleasesAFingerThatIsDown) {
    ScriptedInput::Swipe({0, 0}, {0, 600}, 1.0f);
    world.Step(10);
    ASSERT_TRUE(Touchscreen::isPressed());
    ScriptedInput::Clear();
    world.Step();
    ASSERT_EQ(Touchscreen::touches().size(), 1u);
    EXPECT_EQ(Touchscreen::touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(ScriptedInput::IsIdle());
}

}  // namespace
}  // namespace Engine::Input
