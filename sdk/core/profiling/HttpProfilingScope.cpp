#include "sdk/core/profiling/HttpProfilingScope.h"

#include <chrono>
#include <utility>

#include "sdk/core/profiling/IHttpProfiler.h"

namespace Zantry::Moxel::Core::Profiling {

namespace {
int64_t TimerTicks() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
}  // namespace

HttpProfilingScope::HttpProfilingScope(std::shared_ptr<IHttpProfiler> profiler, int64_t id)
    : profiler_(std::move(profiler)), id_(id), startTicks_(TimerTicks()) {}

HttpProfilingScope HttpProfilingScope::Begin(const std::string&, int64_t) {
    return HttpProfilingScope();
}

void HttpProfilingScope::End(int64_t responseBytes, HttpCallStatus status,
                             const std::string& error) {
    if (!profiler_) return;
    const std::chrono::steady_clock::duration elapsed(TimerTicks() - startTicks_);
    profiler_->TrackRequestEnd(id_, responseBytes,
                               std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed),
                               status, error);
}

}  // namespace Zantry::Moxel::Core::Profiling
