#include "sdk/replay/engine/ReplayDriver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/replay/core/NativeReplays.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/PendingReplayLog.h"
#include "sdk/replay/core/TouchSources.h"
#include "sdk/replay/engine/EndOfFrameCapture.h"
#include "sdk/replay/engine/FrameSinks.h"
#include "sdk/replay/engine/OstrimEngineHooks.h"
#include "vendor/ostrim-native/ScriptableNativeReplay.h"
#include "vendor/ostrim-native/ReplayTestWorld.h"

namespace OstrimEngine {
namespace {

namespace fs = std::filesystem;
using namespace OstrimNative::Testing;
using Engine::Testing::LoopbackServer;
using nlohmann::json;
using Op = OstrimNative::ScriptableNativeReplay::Op;

std::vector<fs::path> FilesNamed(const std::string& root, const std::string& extension) {
    std::vector<fs::path> found;
    std::error_code error;
    if (!fs::exists(root, error)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root, error))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(entry.path());
    return found;
}

bool AnyObjectNamed(const std::string& name) {
    for (const auto& object : Engine::World::objects())
        if (object && object->name == name) return true;
    return false;
}

TEST(CaptureSchedulerTest, OneFramePerBucket) {
    CaptureScheduler scheduler(15);
    const std::vector<std::pair<double, bool>> calls = {
        {0.00, true}, {0.05, false}, {0.07, true}, {0.10, false}, {1.0, true}, {0.5, false}};
    for (const auto& [time, want] : calls) EXPECT_EQ(scheduler.ShouldCapture(time), want) << time;
    EXPECT_THROW(scheduler.ShouldCapture(-0.1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scheduler.ShouldCapture(std::nan("")), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CaptureScheduler(0), Engine::ArgumentOutOfRangeException);
}

TEST(EndOfFrameCaptureTest, ATinyScreenGivesATwoByTwoTargetAndAnInactiveOneRefuses) {
    Engine::Testing::TestWorld world;
    Engine::Screen::SetSize(1, 1);
    auto* object = Engine::GameObject::Create("capture");
    auto* capture = object->AddComponent<EndOfFrameCapture>();
    capture->StartCapture();
    ASSERT_NE(capture->Target(), nullptr);
    EXPECT_EQ(capture->Target()->width(), 2);
    EXPECT_EQ(capture->Target()->height(), 2);
    EXPECT_EQ(capture->Target()->depth(), 0);
    EXPECT_EQ(capture->Target()->name, "Ostrim Replay Frame");
    capture->StopCapture();
    EXPECT_EQ(capture->Target(), nullptr);

    capture->SetEnabled(false);
    try {
        capture->StartCapture();
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "EndOfFrameCapture is inactive.");
    }
    Engine::Screen::SetSize(1080, 1920);
}

class ReplayDriverTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir data;
    ServiceLog service;
    LoopbackServer server;  // last: its handler reads the members above
};

TEST_F(ReplayDriverTest, ALoggedLaunchRecordsTwelveSecondsWithTheTapAndUploadsThem) {
    Serve(server, service);
    ReplayDriverWorld run(server.Url(""), data.path());
    run.Install();
    ReplayDriver* driver = ReplayDriver::Current();
    EXPECT_EQ(driver->gameObject()->name, "Ostrim Replay");
    EXPECT_EQ(driver->gameObject()->hideFlags, Engine::HideFlags::HideAndDontSave);
    Ostrim::Log("game_launch");

    ASSERT_TRUE(run.FramesUntil([&] { return driver->IsCapturing(); }, 600));
    const double captureStart = Engine::Time::realtimeSinceStartupAsDouble();
    Engine::Input::ScriptedInput::Tap(Engine::Vector2(45, 80), 1.0f, 0.05f);
    double captureEnd = 0;
    ASSERT_TRUE(run.FramesUntil(
        [&] {
            if (!driver->IsCapturing() && captureEnd == 0)
                captureEnd = Engine::Time::realtimeSinceStartupAsDouble();
            return service.Count("/complete") == 1 &&
                   !fs::exists(OstrimCore::PendingReplayLog::PathIn(run.folder));
        },
        1200))
        << [&] {
               // What the module was asked, and where the capture stands.
               std::string calls;
               for (Op op : run.native->Calls())
                   if (op != Op::TryReadDevice) calls += std::string(" ") + run.native->Name(op);
               const auto* o = driver->Orchestrator();
               return calls + "; capture state " +
                      (o ? std::to_string(static_cast<int>(o->CaptureState())) : "none") +
                      "; rows " +
                      std::to_string(OstrimCore::PendingReplayLog::Load(run.folder).size());
           }();
    run.native->WaitForFrames();

    EXPECT_EQ(service.Count("/v1/uploads"), 1u);
    EXPECT_EQ(service.Count("/v1/replays"), 1u);
    const auto updates = service.Bodies("/update");
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_NEAR(updates[1]["duration"].get<double>() - updates[0]["duration"].get<double>(), 5.0,
                0.05);
    const json complete = service.Bodies("/complete").at(0);
    EXPECT_NEAR(complete["duration"].get<double>(), 12.0, 0.05);
    ASSERT_EQ(complete["interactions"].size(), 1u);
    EXPECT_EQ(complete["interactions"][0]["type"], "tap");
    EXPECT_NEAR(complete["interactions"][0]["x"].get<double>(), 0.5, 0.02);
    EXPECT_EQ(complete["startedEvents"][0]["configId"], kTriggerId);

    // One PNG per 1/15 s of capture, all sent before the completion.
    const auto pngs = FilesNamed(run.folder, ".png");
    const double captured = captureEnd - captureStart;
    EXPECT_NEAR(static_cast<double>(pngs.size()), captured * 15, 2.0) << captured;
    EXPECT_EQ(service.frames, static_cast<int>(pngs.size()));
    EXPECT_TRUE(fs::exists(fs::path(run.folder) /
                           (std::string("replay-config-") + kProjectHex + ".json")));
    EXPECT_FALSE(fs::exists(OstrimCore::PendingReplayLog::PathIn(run.folder)));

    // With no work left the driver is switched off: no frame callback at all.
    ASSERT_TRUE(run.FramesUntil([&] { return !driver->enabled(); }, 120));
    const int updatesBefore = driver->UpdateCalls();
    run.world.Step(1000);
    EXPECT_EQ(driver->UpdateCalls(), updatesBefore);
}

TEST_F(ReplayDriverTest, PausingEndsTheRecordingAndResumingPollsAgain) {
    Serve(server, service);
    ReplayDriverWorld run(server.Url(""), data.path());
    run.Install();
    ReplayDriver* driver = ReplayDriver::Current();
    Ostrim::Log("game_launch");
    ASSERT_TRUE(run.FramesUntil([&] { return driver->IsCapturing(); }, 600));
    ASSERT_TRUE(driver->HasConfigPoll());

    Engine::World::BroadcastPause(true);
    EXPECT_TRUE(driver->IsPaused());
    EXPECT_FALSE(driver->HasConfigPoll());
    EXPECT_FALSE(driver->IsCapturing());  // stopped at once, on this thread
    EXPECT_EQ(driver->Frames(), nullptr);
    // Background uploads are allowed by default: the shortened replay is completed.
    ASSERT_TRUE(run.FramesUntil([&] { return service.Count("/complete") == 1; }, 600));
    EXPECT_LT(service.Bodies("/complete").at(0)["duration"].get<double>(), 11.0);
    ASSERT_TRUE(run.FramesUntil([&] { return !driver->enabled(); }, 300));
    EXPECT_EQ(service.Count("/v1/uploads"), 1u);

    const size_t gets = server.RequestCount() - service.calls.size() - service.frames;
    Engine::World::BroadcastPause(false);
    EXPECT_FALSE(driver->IsPaused());
    EXPECT_TRUE(driver->HasConfigPoll());
    ASSERT_TRUE(run.FramesUntil(
        [&] { return server.RequestCount() - service.calls.size() - service.frames > gets; }, 300));

    // A native lifecycle takes the pause from the integration only.
    driver->UsesNativeApplicationLifecycle = true;
    Engine::World::BroadcastPause(true);
    EXPECT_FALSE(driver->IsPaused());
    driver->SetApplicationBackgrounded(true);
    EXPECT_TRUE(driver->IsPaused());
}

TEST_F(ReplayDriverTest, ADisabledProjectStopsThePollUntilTheNextResume) {
    server.On("*", [](const LoopbackServer::Seen&) {
        return LoopbackServer::Reply::Text(R"({"replays":[]})");
    });
    ReplayDriverWorld run(server.Url(""), data.path());
    run.Install();
    ReplayDriver* driver = ReplayDriver::Current();
    ASSERT_TRUE(run.FramesUntil([&] { return server.RequestCount() == 1 && !driver->HasConfigPoll(); },
                                600));
    run.world.Advance(40);
    EXPECT_EQ(server.RequestCount(), 1u);
    Engine::World::BroadcastPause(true);
    Engine::World::BroadcastPause(false);
    ASSERT_TRUE(run.FramesUntil([&] { return server.RequestCount() == 2; }, 600));
    EXPECT_TRUE(run.native->Wires(Op::CreateMultipart).empty());
}

TEST_F(ReplayDriverTest, ARebindingWaitsForTheRetiringOrchestratorAndKeepsTheEventsMeanwhile) {
    Serve(server, service);
    ReplayDriverWorld run(server.Url(""), data.path());
    run.Install();
    ReplayDriver* driver = ReplayDriver::Current();
    Ostrim::Log("game_launch");
    ASSERT_TRUE(run.FramesUntil([&] { return driver->IsCapturing(); }, 600));
    run.native->Script(Op::CompleteReplay, {true, false, std::chrono::milliseconds(150)});

    ReplayDriver::Install(ApiKey(), run.folder);
    EXPECT_EQ(ReplayDriver::Current(), driver);
    EXPECT_EQ(driver->Orchestrator(), nullptr);  // waiting for the old one to finish
    EXPECT_FALSE(driver->IsCapturing());
    Ostrim::Log("game_launch");  // held for the new orchestrator
    ASSERT_TRUE(run.FramesUntil([&] { return driver->Orchestrator() != nullptr; }, 600));
    EXPECT_EQ(service.Count("/complete"), 1u);  // the retired replay was finished first
    ASSERT_TRUE(run.FramesUntil([&] { return service.Count("/v1/uploads") == 2; }, 600));

    // Replay switched off in the session: the driver is unbound and its orchestrator retires.
    run.options.SessionReplayEnabled = false;
    Ostrim::Configure(ApiKey(), run.options);
    ReplayDriver::Install(ApiKey(), run.folder);
    ASSERT_TRUE(run.FramesUntil([&] { return service.Count("/complete") == 2; }, 600));
    run.world.Step(10);
    EXPECT_EQ(driver->Orchestrator(), nullptr);
    EXPECT_FALSE(driver->HasConfigPoll());
}

TEST(ReplayAndroidRoadTest, TheFacadeCreatesNoDriverAndNoFile) {
    Engine::Testing::TestWorld world;
    Ostrim::Internal::Reset();
    OstrimCore::OstrimOptions options;
    options.SessionReplayEnabled = true;
    EXPECT_FALSE(Ostrim::Configure(ApiKey(), options));
    Ostrim::Log("game_launch");
    Ostrim::Log("character_customization_opened");
    // A platform integration calling Install here finds replay not configured.
    ReplayDriver::Install(ApiKey(), (fs::path(world.dataPath()) / "ostrim").string());
    Ostrim::Disable();
    world.Step(10);
    EXPECT_EQ(ReplayDriver::Current(), nullptr);
    EXPECT_FALSE(AnyObjectNamed("Ostrim Replay"));
    EXPECT_TRUE(fs::is_empty(world.dataPath()));
    // The platform's factories are the inert ones.
    OstrimCore::DeviceSnapshot snapshot;
    EXPECT_FALSE(OstrimCore::NativeReplays::Create()->TryReadDevice(snapshot));
    EXPECT_NE(dynamic_cast<NoOpFrameSink*>(FrameSinks::Create().get()), nullptr);
    Ostrim::Internal::Reset();
}

}  // namespace
}  // namespace OstrimEngine
