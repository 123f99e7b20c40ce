#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "sdk/core/profiling/HttpCallStatus.h"

namespace Zantry::Moxel::Core::Profiling {

// What a profiler learns about the SDK's HTTP calls.
class IHttpProfiler {
public:
    virtual ~IHttpProfiler() = default;

    virtual bool ShowDebugOverlay() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void TrackRequestStart(int64_t id, const std::string& url, int64_t requestBytes) = 0;
    virtual void TrackRequestEnd(int64_t id, int64_t responseBytes,
                                 std::chrono::nanoseconds duration, HttpCallStatus status,
                                 const std::string& error) = 0;
};

}  // namespace Zantry::Moxel::Core::Profiling
