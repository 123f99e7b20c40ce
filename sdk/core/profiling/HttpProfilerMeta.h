#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Profiling {

// The names and ids under which a profiler would publish this layer's data.
class HttpProfilerMeta {
public:
    static constexpr int RequestsTag = 0;
    static constexpr const char* ProfilerName = "HTTP Profiler";
    static constexpr const char* ProfilerCategory = "HTTP Profiler";
    static constexpr const char* HttpProfilerMetaGuid = "a3f12e84-1b5c-4d9a-b6e2-c7f8d0e3a921";
    static constexpr const char* ProfilerCounterRequestsName = "Requests In Flight";
    static constexpr const char* ProfilerCounterSuccessName = "Requests Succeeded";
    static constexpr const char* ProfilerCounterErrorName = "Requests Failed";

    // Thread-safe; the first id after a reset is 1.
    static int64_t NextRequestId();
    // Runs at subsystem registration.
    static void ResetOnDomainReload();
};

}  // namespace Zantry::Moxel::Core::Profiling
