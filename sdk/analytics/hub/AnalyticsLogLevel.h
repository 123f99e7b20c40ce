#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// Levels of the legacy analytics log.
enum class AnalyticsLogLevel : int32_t { DISABLED = 0, ERROR = 1, WARNING = 2, DEBUG = 3 };

}  // namespace Zantry::Moxel::Internal::Analytics
