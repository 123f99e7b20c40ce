#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Profiling {

enum class HttpCallState : int32_t { Pending = 0, Completed = 1 };

}  // namespace Zantry::Moxel::Core::Profiling
