// The main-thread cost of one recording frame on the headless screen: the driver's tick of
// the orchestrator with the gesture snapshot, then the end-of-frame copy into the reused
// target and its Submit to the frame sink (the PNG encoding runs on a worker). Goal: under
// 1 ms. Headless, the copy does nothing and the Submit's read-back of the 1080 x 1920 frame
// (a blank image the size of the screen) is nearly all of the cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sys/SysHooks.h"
#include "engine/sys/Tasks.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/engine/ReplayDriver.h"
#include "vendor/ostrim-native/ScriptableNativeReplay.h"

namespace {

constexpr const char* kKey =
    "ostlive_0123456789abcdef0123456789abcdeffedcba9876543210fedcba9876543210.s3cret";

// Answers the configuration at once: one long trigger on the launch event.
class ImmediateTransport final : public OstrimEngine::ICancelableReplayConfigTransport {
public:
    Engine::Task<std::optional<std::string>> GetAsync(const std::string&) override {
        return Engine::Tasks::FromResult(std::optional<std::string>(
            R"({"replays":[{"id":"6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b",)"
            R"("start_event":"game_launch","duration":1800}]})"));
    }
    bool IsPending() const override { return false; }
    void Cancel() override {}
};

void BM_RecordingFrame(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    Engine::RegisterSysHooks();
    auto native = std::make_shared<OstrimNative::ScriptableNativeReplay>();
    OstrimEngine::ReplayDriver* driver = OstrimEngine::ReplayDriver::CreateObject();
    driver->Bind(kKey, world.dataPath() + "/ostrim", std::nullopt, native,
                 std::make_shared<ImmediateTransport>(), nullptr);
    OstrimEngine::ReplayDriver::Log("game_launch");
    for (int i = 0; i < 600 && !driver->IsCapturing(); ++i) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!driver->IsCapturing()) {
        state.SkipWithError("the recording did not start");
        return;
    }
    // A second module that captures nothing: its sink does the main-thread part of a Submit
    // (reading the frame back) and writes nothing, so no encodings pile up.
    OstrimNative::ScriptableNativeReplay idle;
    auto sink = idle.CreateFrameSink();
    native->WaitForFrames();  // the frames taken while starting are encoded before timing
    Engine::RenderTexture target(1080, 1920, 0);
    target.Create();
    // One read-back first: the allocator settles on reusing the frame-sized buffer.
    sink->Submit(target);
    const int part = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (part & 1) driver->Update();
        if (part & 2) Engine::ScreenCapture::CaptureScreenshotIntoRenderTexture(target);
        if (part & 4) sink->Submit(target);
    }
    OstrimEngine::ReplayDriver::Disable();
    world.Step(5);
}
// 7: the whole frame; 1, 2, 4: the tick, the copy, the Submit alone.
BENCHMARK(BM_RecordingFrame)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
