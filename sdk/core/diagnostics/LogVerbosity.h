/*
 * Orders log severities from Debug, the lowest, to Error.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Diagnostics {

enum class LogVerbosity : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

}  // namespace Zantry::Moxel::Core::Diagnostics
