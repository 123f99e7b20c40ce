#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Internal::Analytics {

// The invariant decimal form the memory telemetry reads and writes: digits only, with no
// sign, spaces or group separators, within the signed 64-bit range.
class DecimalText {
public:
    static std::optional<int64_t> TryParse(std::string_view text);
    // TryParse, or -1.
    static int64_t ParseOrUnavailable(std::string_view text);
    static std::string Format(int64_t value) { return std::to_string(value); }
};

}  // namespace Zantry::Moxel::Internal::Analytics
