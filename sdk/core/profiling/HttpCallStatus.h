#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Profiling {

// Success: completed as expected; Failure: a network or HTTP error; Unknown: cancelled;
// Broken: the scope was abandoned before an outcome was known.
enum class HttpCallStatus : int32_t { Unknown = 0, Success = 1, Failure = 2, Broken = 3 };

}  // namespace Zantry::Moxel::Core::Profiling
