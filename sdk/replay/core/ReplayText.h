#pragma once

#include <string>
#include <string_view>

namespace OstrimCore {

// Text helpers of the replay library. White space is the ASCII set the caller's keys and
// addresses can hold.
struct ReplayText {
    static bool IsBlank(std::string_view text);
    static std::string Trim(std::string_view text);

    // UTF-8 to 16-bit units; a byte that starts no valid sequence gives U+FFFD, as a text
    // decoder does.
    static std::u16string ToUtf16(std::string_view utf8);
    // 16-bit units to UTF-8; a surrogate with no partner gives U+FFFD.
    static std::string ToUtf8(std::u16string_view units);
};

}  // namespace OstrimCore
