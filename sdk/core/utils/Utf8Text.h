#pragma once

#include <string>
#include <string_view>

namespace Zantry::Moxel::Core::Utils {

// UTF-8 text as code points, and the character classes and case mappings the text helpers
// need: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic have cases; other scripts'
// letters (CJK, kana, Hangul, ...) count as letters without case.
class Utf8Text {
public:
    // Invalid or cut sequences decode as U+FFFD.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);

    static bool IsLetter(char32_t c);
    static bool IsDigit(char32_t c);
    static bool IsUpper(char32_t c);
    static bool IsLower(char32_t c);
    static bool IsWhiteSpace(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

    static constexpr char32_t ReplacementCharacter = 0xFFFD;
};

}  // namespace Zantry::Moxel::Core::Utils
