#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/profiling/HttpCallState.h"
#include "sdk/core/profiling/HttpCallStatus.h"

namespace Zantry::Moxel::Core::Profiling {

// One call as a profiler would keep it; update it under `Lock`.
class HttpCallRecord {
public:
    int64_t Id = 0;
    std::string Url;
    HttpCallState State = HttpCallState::Pending;
    HttpCallStatus Status = HttpCallStatus::Unknown;
    std::mutex Lock;
    int64_t RequestBytes = 0;
    int64_t ResponseBytes = 0;
    std::string ErrorMessage;
    std::chrono::system_clock::time_point StartTime = std::chrono::system_clock::now();

    // The stored span once set; until then the time since StartTime.
    std::chrono::nanoseconds ElapsedTime() const;
    void SetElapsedTime(std::chrono::nanoseconds elapsed) { elapsedTime_ = elapsed; }
    // The part after the last "/"; empty for an empty URL, the whole URL without a "/".
    std::string ShortUrl() const;

private:
    std::optional<std::chrono::nanoseconds> elapsedTime_;
};

}  // namespace Zantry::Moxel::Core::Profiling
