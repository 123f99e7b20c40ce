#include "sdk/core/utils/TimeUtils.h"

#include <chrono>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Utils {

int32_t TimeUtils::NowAsTimeStamp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::optional<::Engine::DateTime> TimeUtils::TimeStampToDateTime(int64_t seconds) {
    if (seconds < 0) return std::nullopt;
    constexpr int64_t maxSeconds =
        (::Engine::DateTime::MaxTicks - ::Engine::DateTime::UnixEpochTicks) /
        ::Engine::TimeSpan::TicksPerSecond;
    if (seconds > maxSeconds)
        throw ::Engine::ArgumentOutOfRangeException(
            "Valid values are between 0 and 253402300799, inclusive. (Parameter 'seconds')");
    return ::Engine::DateTime::FromUnixTimeSeconds(seconds);
}

}  // namespace Zantry::Moxel::Core::Utils
