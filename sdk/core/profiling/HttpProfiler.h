#pragma once

#include <memory>

#include "sdk/core/IDisposable.h"
#include "sdk/core/profiling/IHttpProfiler.h"

namespace Zantry::Moxel::Core::Engine {
class IEngineLifecycleService;
}

namespace Zantry::Moxel::Core::Profiling {

// The profiler of this build: it records nothing. Request sites still report to it so the
// same code serves a build with a real profiler.
class HttpProfiler final : public IHttpProfiler, public IDisposable {
public:
    explicit HttpProfiler(std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService);

    bool ShowDebugOverlay() const override { return false; }
    void Start() override {}
    void Stop() override {}
    void TrackRequestStart(int64_t, const std::string&, int64_t) override {}
    void TrackRequestEnd(int64_t, int64_t, std::chrono::nanoseconds, HttpCallStatus,
                         const std::string&) override {}
    void Dispose() override {}

private:
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService_;
};

}  // namespace Zantry::Moxel::Core::Profiling
