/*
 * Names four content encodings with fixed 32-bit values, None being zero.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

enum class ConfigContentEncoding : int32_t { None = 0, Br = 1, Gzip = 2, Deflate = 3 };

}  // namespace Zantry::Moxel::Internal::Analytics
