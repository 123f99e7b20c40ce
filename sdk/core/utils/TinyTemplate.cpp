#include "sdk/core/utils/TinyTemplate.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/sys/File.h"
#include "sdk/core/utils/FileNotFoundException.h"
#include "sdk/core/utils/Utf8Text.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
// The length of the run of word characters (\w) at `at`.
size_t WordLength(const std::string& text, size_t at) {
    size_t i = at;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (!(std::isalnum(c) || c == '_')) break;
            ++i;
            continue;
        }
        // A multi-byte character counts when it is a letter.
        size_t length = (c & 0xE0) == 0xC0   ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 1;
        const auto cps = Utf8Text::Decode(std::string_view(text).substr(i, length));
        if (cps.size() != 1 || !Utf8Text::IsLetter(cps[0])) break;
        i += length;
    }
    return i - at;
}
}  // namespace

std::string TinyTemplate::ReplaceTokens(const std::optional<std::string>& templateContent,
                                        const std::map<std::string, std::string>& replacements) {
    if (!templateContent || templateContent->empty()) return "";
    const std::string& text = *templateContent;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{{", i);
        if (open == std::string::npos) break;
        out.append(text, i, open - i);
        const size_t length = WordLength(text, open + 2);
        const size_t close = open + 2 + length;
        if (length > 0 && text.compare(close, 2, "}}") == 0) {
            const auto it = replacements.find(text.substr(open + 2, length));
            if (it != replacements.end()) {
                out += it->second;
                i = close + 2;
                continue;
            }
            out.append(text, open, close + 2 - open);
            i = close + 2;
            continue;
        }
        out += '{';
        i = open + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

void TinyTemplate::GenerateFileFromTemplate(
    const std::string& sourcePath, const std::string& destPath,
    const std::map<std::string, std::string>& replacements) {
    if (!::Engine::File::Exists(sourcePath))
        throw FileNotFoundException("Source file not found: " + sourcePath);
    const std::string filled = ReplaceTokens(::Engine::File::ReadAllText(sourcePath), replacements);
    if (::Engine::File::Exists(destPath) && ::Engine::File::ReadAllText(destPath) == filled) {
        ::Engine::Debug::LogWarning("No changes detected in " + destPath);
        return;
    }
    ::Engine::File::WriteAllText(destPath, filled);
}

}  // namespace Zantry::Moxel::Core::Utils
