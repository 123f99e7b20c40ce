/*
 * Names four states with fixed 32-bit values; a zero-initialized one reads as NotStarted.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

enum class ConfigHttpHeadersStatus : int32_t {
    NotStarted = 0,
    Received = 1,
    Faulted = 2,
    Canceled = 3
};

}  // namespace Zantry::Moxel::Internal::Analytics
