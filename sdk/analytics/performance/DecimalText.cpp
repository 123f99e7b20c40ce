/*
 * Parses digit-only text into a signed 64-bit number and refuses anything else.
 */
#include "sdk/analytics/performance/DecimalText.h"

#include <limits>

namespace Zantry::Moxel::Internal::Analytics {

std::optional<int64_t> DecimalText::TryParse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, because signed overflow is undefined. With 922337203685477580
        // read so far, a 7 still fits and gives the maximum, while an 8 is refused.
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

int64_t DecimalText::ParseOrUnavailable(std::string_view text) {
    // No parsed value can be -1, since a minus sign is refused.
    return TryParse(text).value_or(-1);
}

}  // namespace Zantry::Moxel::Internal::Analytics
