#include "sdk/core/utils/StringExtensions.h"

#include "sdk/core/utils/Utf8Text.h"

namespace Zantry::Moxel::Core::Utils {

std::string StringExtensions::Sanitize(const std::optional<std::string>& s) {
    if (!s || s->empty()) return "";
    std::u32string out = Utf8Text::Decode(*s);
    for (auto& c : out)
        if (!Utf8Text::IsLetter(c) && !Utf8Text::IsDigit(c)) c = U'_';
    return Utf8Text::Encode(out);
}

bool StringExtensions::IsAlphanumeric(const std::optional<std::string>& s) {
    if (!s || s->empty()) return false;
    for (char32_t c : Utf8Text::Decode(*s))
        if (!Utf8Text::IsLetter(c) && !Utf8Text::IsDigit(c)) return false;
    return true;
}

std::string StringExtensions::TruncateToBytes(const std::string& s, size_t maxBytes) {
    if (s.empty() || s.size() <= maxBytes) return s;
    std::u32string kept;
    for (char32_t c : Utf8Text::Decode(std::string_view(s).substr(0, maxBytes)))
        if (c != Utf8Text::ReplacementCharacter) kept.push_back(c);
    return Utf8Text::Encode(kept);
}

bool StringExtensions::ContainsIgnoreCase(const std::optional<std::string>& s,
                                          const std::string& substring) {
    if (!s) return false;
    return Utf8Text::ToUpper(*s).find(Utf8Text::ToUpper(substring)) != std::string::npos;
}

}  // namespace Zantry::Moxel::Core::Utils
