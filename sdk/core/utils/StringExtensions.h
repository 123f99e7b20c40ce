#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Zantry::Moxel::Core::Utils {

// Text checks of the SDK core. "Missing" texts are empty optionals.
class StringExtensions {
public:
    // Every character that is not a letter or digit replaced by "_"; empty for none.
    static std::string Sanitize(const std::optional<std::string>& s);
    // False for an empty or missing text.
    static bool IsAlphanumeric(const std::optional<std::string>& s);
    // At most maxBytes bytes of UTF-8, never ending in a cut character.
    static std::string TruncateToBytes(const std::string& s, size_t maxBytes);
    // An ordinal search that ignores case; false for a missing text.
    static bool ContainsIgnoreCase(const std::optional<std::string>& s,
                                   const std::string& substring);
};

}  // namespace Zantry::Moxel::Core::Utils
