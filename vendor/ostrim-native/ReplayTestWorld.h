/*
 * Drives the whole recording road inside a test: a fake replay service on the loopback and a
 * driver set up as a platform integration would do it. Serve installs a handler that writes what
 * arrives into a ServiceLog, while ReplayDriverWorld plugs a ScriptableNativeReplay into the
 * module and frame sink factories and steps frames. The module posts to the same base URL, so the
 * service log and the module's call list show one run from both ends. Serve comes first, then the
 * world, its scripting, Install and the frames. The world sets process-wide state, so two must not
 * be alive at once.
 */
#pragma once

// A replay service on the loopback and a platform integration's set-up of the replay driver
// over the scriptable module, for tests of the whole recording road.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LoadStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/Guid.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/Ostrim.h"
#include "sdk/replay/core/NativeReplays.h"
#include "sdk/replay/core/TouchSources.h"
#include "sdk/replay/engine/FrameSinks.h"
#include "sdk/replay/engine/OstrimEngineHooks.h"
#include "sdk/replay/engine/ReplayDriver.h"
#include "vendor/ostrim-native/ScriptableNativeReplay.h"

namespace OstrimNative::Testing {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using nlohmann::json;
using Op = ScriptableNativeReplay::Op;
using OstrimEngine::ReplayDriver;

inline constexpr const char* kProjectHex = "0123456789abcdef0123456789abcdef";
// The digits of kProjectHex grouped 8-4-4-4-12. ApiKey carries the plain form and Serve matches
// the configuration path on this one, so both change together.
inline constexpr const char* kProject = "01234567-89ab-cdef-0123-456789abcdef";
inline constexpr const char* kTriggerId = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";

inline std::string ApiKey() {
    return std::string("ostlive_") + kProjectHex + "fedcba9876543210fedcba9876543210.s3cret";
}


// What the replay service on the loopback saw.
struct ServiceLog {
    // Guards the fields below, which the server's handler fills while the test thread reads.
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> calls;  // path, body
    std::vector<std::string> completed;                      // local ids acknowledged
    // Frame uploads are only counted here; they never enter `calls`, so Count does not see them.
    int frames = 0;
    // Matches the end of the path: "/v1/uploads" does not pick up "/v1/uploads/flush", while
    // "/complete" finds the completion of whichever replay. A body that is not JSON still yields a
    // discarded value, so Count includes it.
    std::vector<json> Bodies(const std::string& suffix) {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<json> found;
        for (const auto& [path, body] : calls)
            if (path.ends_with(suffix)) found.push_back(json::parse(body, nullptr, false));
        return found;
    }
    size_t Count(const std::string& suffix) { return Bodies(suffix).size(); }
};

inline std::string ConfigDocument() {
    // The extra brace level makes "replays" an array holding one trigger; one level less would
    // turn it into a plain object.
    return json{{"replays", {{{"id", kTriggerId}, {"start_event", "game_launch"}, {"duration", 12}}}}}
        .dump();
}

// The handler keeps a reference to `service`, which must therefore outlive the server.
inline void Serve(LoopbackServer& server, ServiceLog& service) {
    server.On("*", [&service](const LoopbackServer::Seen& seen) {
        if (seen.method == "GET" && seen.path == std::string("/v1/") + kProject + ".json") {
            auto reply = LoopbackServer::Reply::Text(ConfigDocument());
            reply.contentType = "application/json";
            return reply;
        }
        std::lock_guard<std::mutex> guard(service.lock);
        // Frames return before the logging below, so their PNG bodies are neither stored nor
        // parsed as JSON.
        if (seen.path.find("/frames/") != std::string::npos) {
            ++service.frames;
            return LoopbackServer::Reply::Text("{}");
        }
        service.calls.emplace_back(seen.path, seen.body);
        if (seen.path == "/v1/uploads")
            return LoopbackServer::Reply::Text(
                json{{"videoUploadId", Engine::Guid::NewGuid().ToString()}}.dump());
        if (seen.path == "/v1/replays")
            return LoopbackServer::Reply::Text(
                json{{"replayId", Engine::Guid::NewGuid().ToString()}}.dump());
        // Remembers the local id so that a later flush can acknowledge it. The list is not emptied
        // by a flush: each one names all completions so far.
        if (seen.path.ends_with("/complete")) {
            const json body = json::parse(seen.body, nullptr, false);
            if (body.is_object()) service.completed.push_back(body.value("localId", ""));
        }
        if (seen.path == "/v1/uploads/flush") return LoopbackServer::Reply::Text(
            json{{"completed", service.completed}}.dump());
        return LoopbackServer::Reply::Text("{}");
    });
}

// A platform integration's set-up: the session configured on the Ios road, the test module
// and frame sink installed, the driver over <data>/ostrim.
class ReplayDriverWorld {
public:
    // The folder depends only on `dataDir`, so a second world given the same directory finds the
    // files the first one left.
    explicit ReplayDriverWorld(const std::string& baseUrl, const std::string& dataDir)
        : folder((fs::path(dataDir) / "ostrim").string()),
          native(std::make_shared<OstrimNative::ScriptableNativeReplay>(baseUrl)) {
        Engine::RegisterSysHooks();
        Engine::RegisterInputHooks();
        Engine::LoadStages::Clear();
        OstrimEngine::RegisterOstrimEngineHooks();
        Engine::LoadStages::Run(Engine::LoadStage::SubsystemRegistration);
        Engine::Screen::SetSize(90, 160);
        Ostrim::Internal::Reset();
        Ostrim::Internal::SetPlatform(OstrimCore::OstrimPlatformKind::Ios);
        // The factories capture this copy rather than the world, and share ownership of the module
        // until the destructor replaces them.
        auto module = native;
        OstrimCore::NativeReplays::SetFactoryForTesting([module] { return module; });
        OstrimEngine::FrameSinks::SetFactoryForTesting([module] { return module->CreateFrameSink(); });
        options.SessionReplayEnabled = true;
        options.ConfigUrl = baseUrl;
    }
    ~ReplayDriverWorld() {
        if (ReplayDriver* driver = ReplayDriver::Current())
            Engine::Object::DestroyImmediate(driver->gameObject());
        // The retired orchestrator's last calls finish before the module and the process go.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Both counts matter: a returning call may post an answer, and draining that answer may
        // start another call.
        while ((native->InFlight() > 0 || Engine::MainThreadContext::PendingCount() > 0) &&
               std::chrono::steady_clock::now() < end) {
            Engine::MainThreadContext::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Engine::Screen::SetSize(1080, 1920);
        Engine::Input::ScriptedInput::Clear();
        Engine::Input::InputSystem::Reset();
        Engine::LoadStages::Clear();
        OstrimCore::TouchSources::RegisterInputSystem(nullptr);
        OstrimCore::NativeReplays::SetFactoryForTesting({});
        OstrimEngine::FrameSinks::SetFactoryForTesting({});
        Ostrim::Internal::Reset();
    }

    // Reads `options`, so a test changes them beforehand. A failed ASSERT leaves only this method;
    // the test itself goes on with the failure recorded.
    void Install() {
        ASSERT_TRUE(Ostrim::Configure(ApiKey(), options));
        ReplayDriver::Install(ApiKey(), folder);
        ASSERT_NE(ReplayDriver::Current(), nullptr);
    }

    // One frame. A native call in flight holds the clock until it returns, so a slow machine
    // (or a sanitizer) sees the same frame times as a fast one. `patience` bounds the wait: a
    // call scripted to hang does not hold the test.
    void Frame(std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        world.Step();
        const auto end = std::chrono::steady_clock::now() + patience;
        while (native->InFlight() > 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(300));  // its answer is posted
    }
    template <class Pred>
    bool FramesUntil(Pred done, int maxFrames) {
        // The condition is tested before each frame and once more at the end, so it must be
        // repeatable; if it already holds, no frame runs.
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    // Declared first, so it is built before the constructor's body and still stands while the
    // destructor's body runs.
    Engine::Testing::TestWorld world;
    std::string folder;
    std::shared_ptr<OstrimNative::ScriptableNativeReplay> native;
    OstrimCore::OstrimOptions options;
};

}  // namespace OstrimNative::Testing
