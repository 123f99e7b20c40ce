#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/profiling/HttpCallStatus.h"

namespace Zantry::Moxel::Core::Profiling {

class IHttpProfiler;

// One HTTP call as a profiler sees it: opened before the request is sent, ended once with
// its outcome. Without a profiler the scope is inactive and ending it does nothing.
class HttpProfilingScope {
public:
    HttpProfilingScope() = default;
    // An active scope; its start is taken from the high-resolution timer now.
    HttpProfilingScope(std::shared_ptr<IHttpProfiler> profiler, int64_t id);

    // This build has no profiler: always an inactive scope.
    static HttpProfilingScope Begin(const std::string& url, int64_t requestBytes);

    void End(int64_t responseBytes, HttpCallStatus status, const std::string& error);

    bool IsActive() const { return profiler_ != nullptr; }
    int64_t Id() const { return id_; }
    int64_t StartTicks() const { return startTicks_; }

private:
    std::shared_ptr<IHttpProfiler> profiler_;
    int64_t id_ = 0;
    int64_t startTicks_ = 0;
};

}  // namespace Zantry::Moxel::Core::Profiling
