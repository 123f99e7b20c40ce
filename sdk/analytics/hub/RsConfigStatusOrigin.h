#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// Where a remote configuration came from.
enum class RsConfigStatusOrigin : int32_t { Offloading = 0, Engine = 1, Cache = 2, NoCache = 3 };

}  // namespace Zantry::Moxel::Internal::Analytics
