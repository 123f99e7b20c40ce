#pragma once

#include <cstdint>
#include <optional>

#include "engine/storage/DateTime.h"

namespace Zantry::Moxel::Core::Utils {

// Unix time stamps in 32-bit seconds.
class TimeUtils {
public:
    // Whole UTC seconds since the Unix epoch.
    static int32_t NowAsTimeStamp();
    // The UTC date and time; none for a negative value, an ArgumentOutOfRangeException past
    // the last representable second.
    static std::optional<::Engine::DateTime> TimeStampToDateTime(int64_t seconds);
    // Truncated toward zero.
    static int32_t GetDaysFromSeconds(int64_t seconds) {
        return static_cast<int32_t>(seconds / 86400);
    }
};

}  // namespace Zantry::Moxel::Core::Utils
