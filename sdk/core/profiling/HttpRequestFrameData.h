#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/core/profiling/BlittableString128.h"
#include "sdk/core/profiling/HttpCallState.h"
#include "sdk/core/profiling/HttpCallStatus.h"

namespace Zantry::Moxel::Core::Profiling {

// One call as fixed-size frame data for a profiler.
struct HttpRequestFrameData {
    int64_t Id = 0;
    BlittableString128 Url;
    BlittableString128 Error;
    HttpCallState State = HttpCallState::Pending;
    HttpCallStatus Status = HttpCallStatus::Unknown;
    int32_t ElapsedTime = 0;
    int64_t RequestBytes = 0;
    int64_t ResponseBytes = 0;

    bool operator==(const HttpRequestFrameData& other) const;
    bool operator!=(const HttpRequestFrameData& other) const { return !(*this == other); }
    size_t Hash() const;
};

}  // namespace Zantry::Moxel::Core::Profiling
