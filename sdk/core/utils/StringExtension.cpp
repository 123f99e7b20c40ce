#include "sdk/core/utils/StringExtension.h"

#include <vector>

#include "engine/core/Clipboard.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"
#include "sdk/core/utils/Utf8Text.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

int32_t ParsePart(const std::string& part) {
    const auto value = ::Engine::NumberFormat::ParseInt32(part);
    if (!value)
        throw ::Engine::FormatException("The input string '" + part +
                                        "' was not in a correct format.");
    return *value;
}

bool AsciiLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool AsciiUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}

// Upper-cases each letter that starts a word, lower-cases the rest; letters, digits and
// apostrophes continue a word, anything else ends it.
std::u32string TitleCaseWord(std::u32string word) {
    bool startOfWord = true;
    for (auto& c : word) {
        if (Utf8Text::IsLetter(c)) {
            c = startOfWord ? Utf8Text::ToUpper(c) : Utf8Text::ToLower(c);
            startOfWord = false;
        } else {
            startOfWord = !Utf8Text::IsDigit(c) && c != U'\'';
        }
    }
    return word;
}

bool KeepsItsCase(const std::u32string& word) {
    bool anyLetter = false, allUpper = true;
    for (char32_t c : word)
        if (Utf8Text::IsLetter(c)) {
            anyLetter = true;
            if (!Utf8Text::IsUpper(c)) allUpper = false;
        }
    if (anyLetter && allUpper) return true;
    // ^[a-z][A-Z]+$, as "iOS"
    if (word.size() < 2 || !AsciiLower(word[0])) return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!AsciiUpper(word[i])) return false;
    return true;
}
}  // namespace

int StringExtension::CompareVersionTo(const std::string& currentVersion,
                                      const std::string& minimalVersion) {
    const auto current = Split(currentVersion, '.');
    const auto minimal = Split(minimalVersion, '.');
    const size_t common = std::min(current.size(), minimal.size());
    for (size_t i = 0; i < common; ++i) {
        const int32_t a = ParsePart(current[i]);
        const int32_t b = ParsePart(minimal[i]);
        if (a != b) return a > b ? 1 : -1;
    }
    const auto& longer = current.size() > minimal.size() ? current : minimal;
    for (size_t i = common; i < longer.size(); ++i)
        if (longer[i] != "0") return current.size() > minimal.size() ? 1 : -1;
    return 0;
}

std::string StringExtension::RemoveVersionLastDigit(const std::string& version) {
    const size_t at = version.rfind('.');
    return at == std::string::npos ? version : version.substr(0, at);
}

std::string StringExtension::RemoveSpace(const std::string& text) {
    std::u32string out;
    for (char32_t c : Utf8Text::Decode(text))
        if (!Utf8Text::IsWhiteSpace(c)) out.push_back(c);
    return Utf8Text::Encode(out);
}

std::string StringExtension::Remove(const std::string& text, const std::string& textToRemove) {
    if (textToRemove.empty())
        throw ::Engine::ArgumentException(
            "String cannot be of zero length. (Parameter 'oldValue')");
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(textToRemove, start);
        out.append(text, start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos) return out;
        start = at + textToRemove.size();
    }
}

std::string StringExtension::StringValue(int32_t value) {
    return ::Engine::NumberFormat::ToString(value, {}, ::Engine::CultureInfo::InvariantCulture());
}

std::string StringExtension::StringValue(float value) {
    return ::Engine::NumberFormat::ToString(value, {}, ::Engine::CultureInfo::InvariantCulture());
}

std::string StringExtension::Capitalize(const std::string& text) {
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return text;
    std::string out = text;
    out[0] = static_cast<char>(out[0] - 32);
    return out;
}

std::string StringExtension::FormatKeyName(const std::string& text) {
    std::string out = Utf8Text::ToLower(text);
    for (auto& c : out)
        if (c == ' ') c = '_';
    return out;
}

std::string StringExtension::ToTitleCase(const std::string& str) {
    if (str.empty()) return "";
    std::u32string text = Utf8Text::Decode(str);
    for (auto& c : text)
        if (c == U'_') c = U' ';

    // A blank before a capital that starts a capitalised word, after a lower-case letter
    // or inside a run of capitals: (?<=[a-z])(?=[A-Z][a-z])|(?<=[A-Z])(?=[A-Z][a-z]).
    std::u32string split;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i + 1 < text.size() && AsciiUpper(text[i]) && AsciiLower(text[i + 1]) &&
            (AsciiLower(text[i - 1]) || AsciiUpper(text[i - 1])))
            split.push_back(U' ');
        split.push_back(text[i]);
    }

    std::vector<std::u32string> words;
    std::u32string word;
    for (char32_t c : split) {
        if (Utf8Text::IsWhiteSpace(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));

    std::u32string out;
    for (auto& w : words) {
        if (!out.empty()) out.push_back(U' ');
        if (KeepsItsCase(w)) {
            out += w;
            continue;
        }
        for (auto& c : w) c = Utf8Text::ToLower(c);
        out += TitleCaseWord(std::move(w));
    }
    return Utf8Text::Encode(out);
}

std::string StringExtension::Truncate(const std::string& value, int maxChars) {
    if (maxChars < 1 || value.empty()) return value;
    const std::u32string chars = Utf8Text::Decode(value);
    if (chars.size() <= static_cast<size_t>(maxChars)) return value;
    return Utf8Text::Encode(std::u32string_view(chars).substr(0, maxChars)) + "...";
}

void StringExtension::CopyToClipboard(const std::string& text) {
    Engine::Clipboard::SetText(text);
}

}  // namespace Zantry::Moxel::Core::Utils
