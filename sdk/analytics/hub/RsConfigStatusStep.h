#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// The step of a remote-configuration start a status record reports.
enum class RsConfigStatusStep : int32_t { Call = 0, ApplyConfig = 1, Status = 2 };

}  // namespace Zantry::Moxel::Internal::Analytics
