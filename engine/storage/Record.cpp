/*
 * Gives EnumParse its two non-template steps: ASCII text comparison without regard to case, and
 * conversion of integer text to a number.
 */
#include "engine/storage/Record.h"

#include "engine/storage/NumberFormat.h"

namespace Engine::detail {

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only A to Z, so other bytes must match exactly whatever the locale.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<long long> ParseEnumNumber(std::string_view text) {
    auto v = NumberFormat::ParseInt64(text);
    if (!v) return std::nullopt;
    return static_cast<long long>(*v);
}

}  // namespace Engine::detail
