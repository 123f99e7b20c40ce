#pragma once

#include <map>
#include <optional>
#include <string>

namespace Zantry::Moxel::Core::Utils {

// Fills "{{word}}" tokens (word characters only) from a dictionary.
class TinyTemplate {
public:
    // Tokens whose word is a key are replaced; others stay as they are. Empty for a missing
    // or empty template.
    static std::string ReplaceTokens(const std::optional<std::string>& templateContent,
                                     const std::map<std::string, std::string>& replacements);
    // Writes the filled source to the destination unless it already holds that text (then
    // the engine warning "No changes detected in <dest>"). A missing source is a
    // FileNotFoundException.
    static void GenerateFileFromTemplate(const std::string& sourcePath, const std::string& destPath,
                                         const std::map<std::string, std::string>& replacements);
};

}  // namespace Zantry::Moxel::Core::Utils
