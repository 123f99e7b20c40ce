/*
 * Drives InteractionCapture with scripted input in a stepped world and checks its gestures, sample
 * phases, missing-source path and reuse of buffers. The fixture runs the subsystem-registration
 * stage, so each test starts with the input-system source registered; two tests then replace or
 * remove it.
 */
#include "sdk/replay/engine/InteractionCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Screen.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/core/TouchSources.h"
#include "sdk/replay/engine/InputSystemTouchSource.h"
#include "sdk/replay/engine/InteractionCaptureHost.h"
#include "sdk/replay/engine/OstrimEngineHooks.h"

namespace OstrimEngine {
namespace {

using Engine::Vector2;
using Engine::Input::ScriptedInput;

// Keeps messages and exception texts in order, so a test can count a warning by its exact text.
struct CapturedLog : Engine::ILogHandler {
    std::vector<std::string> lines;
    void LogFormat(Engine::LogType, const Engine::Object*, const std::string& message) override {
        lines.push_back(message);
    }
    void LogException(const std::exception& e, const Engine::Object*) override {
        lines.push_back(e.what());
    }
};

class InteractionCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterInputHooks();
        // Drops stages registered earlier, so the run below carries just the replay hook.
        Engine::LoadStages::Clear();
        RegisterOstrimEngineHooks();
        Engine::LoadStages::Run(Engine::LoadStage::SubsystemRegistration);
        previousLog = Engine::Debug::GetLogHandler();
        Engine::Debug::SetLogHandler(log);
    }
    void TearDown() override {
        // Handler, input state, load stages and touch factory are process-wide; what is left in
        // place here would reach the next test.
        Engine::Debug::SetLogHandler(previousLog);
        ScriptedInput::Clear();
        Engine::Input::InputSystem::Reset();
        Engine::LoadStages::Clear();
        OstrimCore::TouchSources::RegisterInputSystem(nullptr);
    }
    Engine::Testing::TestWorld world;
    std::shared_ptr<CapturedLog> log = std::make_shared<CapturedLog>();
    std::shared_ptr<Engine::ILogHandler> previousLog;
};

TEST_F(InteractionCaptureTest, AScriptedTapAndSwipeBecomeOneTapAndOneSwipe) {
    // The headless screen is a 1080 x 1920 portrait phone.
    InteractionCapture capture(2);
    ASSERT_TRUE(capture.Start());
    // A second Start while recording is refused and leaves the first recording going.
    EXPECT_FALSE(capture.Start());
    EXPECT_TRUE(Engine::Input::EnhancedTouchSupport::enabled());
    InteractionCaptureHost* host = capture.Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name, "Ostrim Interaction Capture");
    EXPECT_EQ(host->gameObject()->hideFlags, Engine::HideFlags::HideAndDontSave);

    ScriptedInput::Tap(Vector2(540, 960), 0.1f, 0.05f);
    ScriptedInput::Swipe(Vector2(540, 200), Vector2(540, 1200), 0.25f, 0.5f);
    ASSERT_TRUE(world.StepUntil([] { return ScriptedInput::IsIdle(); }, 600));
    // Frames past the idle point let the capture read the last touch phase before Stop.
    world.Step(2);

    const auto gestures = capture.Stop();
    ASSERT_EQ(gestures.size(), 2u);
    EXPECT_EQ(gestures[0].Type, OstrimCore::ReplayGesture::Tap);
    // Positions are fractions of the screen: 540 / 1080 and 960 / 1920 both give 0.5.
    EXPECT_NEAR(gestures[0].X, 0.5, 1e-6);
    EXPECT_NEAR(gestures[0].Y, 0.5, 1e-6);
    EXPECT_NEAR(gestures[0].Time, 0.1, 0.05);
    EXPECT_EQ(gestures[1].Type, OstrimCore::ReplayGesture::Swipe);
    EXPECT_NEAR(gestures[1].X, 0.5, 1e-6);
    // Scripted y counts from the bottom and gesture y from the top: 200 becomes 1720 / 1920, about
    // 0.896, and 1200 becomes 720 / 1920 = 0.375.
    EXPECT_NEAR(gestures[1].Y, (1920.0 - 200) / 1920, 1e-6);
    EXPECT_NEAR(gestures[1].X2, 0.5, 1e-6);
    EXPECT_NEAR(gestures[1].Y2, (1920.0 - 1200) / 1920, 1e-6);
    EXPECT_NEAR(gestures[1].Duration, 0.25, 1e-3);
    EXPECT_GT(gestures[1].Time, gestures[0].Time);

    // Stop released the source, and its destructor switched enhanced touch off.
    EXPECT_FALSE(Engine::Input::EnhancedTouchSupport::enabled());
    world.Step();
    EXPECT_EQ(Engine::GameObject::Find("Ostrim Interaction Capture"), nullptr);
    EXPECT_FALSE(capture.IsRecording());
}

TEST_F(InteractionCaptureTest, StationaryReadsAsMovedAndNoContactGivesNoSample) {
    InputSystemTouchSource source;
    std::vector<OstrimCore::TouchSample> samples;
    ScriptedInput::Tap(Vector2(100, 100), 0, 0.6f);
    // Gathers samples across frames without clearing, until the tap ends; the bound of 60 frames
    // keeps a missing Ended from looping forever.
    for (int i = 0;
         i < 60 && (samples.empty() || samples.back().Phase != OstrimCore::FingerPhase::Ended);
         ++i) {
        world.Step();
        source.Read(samples);
    }
    // At least one sample has to lie between the first and the last, or the loop below would check
    // nothing.
    ASSERT_GE(samples.size(), 3u);
    EXPECT_EQ(samples.front().Phase, OstrimCore::FingerPhase::Began);
    EXPECT_EQ(samples.back().Phase, OstrimCore::FingerPhase::Ended);
    for (size_t i = 1; i + 1 < samples.size(); ++i)
        EXPECT_EQ(samples[i].Phase, OstrimCore::FingerPhase::Moved) << i;
    // One frame past Ended, so that the touch has left the active list.
    world.Step();
    const size_t before = samples.size();
    source.Read(samples);  // nothing in contact: no sample
    EXPECT_EQ(samples.size(), before);
}

TEST_F(InteractionCaptureTest, WithoutASourceItWarnsOncePerStart) {
    // Removes the factory that SetUp registered, so Start finds no source.
    OstrimCore::TouchSources::RegisterInputSystem(nullptr);
    InteractionCapture capture(2);
    const auto warnings = [&] {
        return std::count(log->lines.begin(), log->lines.end(),
                          "Ostrim replay has no touch source.");
    };
    EXPECT_TRUE(capture.Start());
    EXPECT_FALSE(capture.Start());
    EXPECT_EQ(warnings(), 1);
    // The recording runs although there is no host to tick it.
    EXPECT_TRUE(capture.IsRecording());
    EXPECT_EQ(capture.Host(), nullptr);
    world.Step(3);
    EXPECT_TRUE(capture.Stop().empty());
    EXPECT_TRUE(capture.Start());
    EXPECT_EQ(warnings(), 2);
    capture.Stop();
    // Zero fails the constructor's above-zero check.
    EXPECT_THROW(InteractionCapture(0), Engine::ArgumentOutOfRangeException);
}

// A source that reports one finger resting at the screen's centre.
struct RestingFinger : OstrimCore::ITouchSource {
    int reads = 0;
    void Read(std::vector<OstrimCore::TouchSample>& into) override {
        // The first read gives Began and later ones Moved, so the finger never lifts and each read
        // adds exactly one sample.
        into.push_back(
            {1, reads++ == 0 ? OstrimCore::FingerPhase::Began : OstrimCore::FingerPhase::Moved, 0,
             540, 960});
    }
};

TEST_F(InteractionCaptureTest, ReusesItsSampleListAndRebuildsTheSurfaceOnlyOnResize) {
    OstrimCore::TouchSources::RegisterInputSystem([] { return std::make_unique<RestingFinger>(); });
    InteractionCapture capture(3);
    EXPECT_GE(capture.Samples().capacity(), InteractionCapture::InitialSampleCapacity);
    ASSERT_TRUE(capture.Start());
    world.Step();
    // Addresses taken after the first frame are compared later; equal pointers show that neither
    // the list nor the surface was replaced.
    const auto* list = capture.Samples().data();
    const auto* surface = capture.Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->PixelWidth(), Engine::Screen::width());
    EXPECT_EQ(surface->PointsPerPixel(), 3);
    world.Step(5);
    // After six steps the list would hold six samples if Tick did not clear it.
    EXPECT_EQ(capture.Samples().size(), 1u);
    EXPECT_EQ(capture.Samples().data(), list);
    EXPECT_EQ(capture.Surface(), surface);
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    // Swapping 1080 x 1920 to 1920 x 1080 forces a new surface. It is allocated before the old one
    // is let go, so the two addresses cannot coincide.
    Engine::Screen::SetSize(height, width);
    world.Step();
    EXPECT_NE(capture.Surface(), surface);
    EXPECT_EQ(capture.Surface()->PixelWidth(), height);
    // Puts the shared screen size back for later tests.
    Engine::Screen::SetSize(width, height);
    capture.Stop();
    EXPECT_EQ(capture.Surface(), nullptr);
}

}  // namespace
}  // namespace OstrimEngine
