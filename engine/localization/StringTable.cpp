/*
 * Holds one locale's texts for a table and turns a key into formatted text. Lookup goes through
 * GetEntry, whose pointer refers into the table and lives no longer than it does.
 */
#include "engine/localization/StringTable.h"

#include "engine/core/Debug.h"

namespace Engine::Localization {

StringTable::StringTable(std::string name, std::string localeCode,
                         std::unordered_map<std::string, std::string> entries)
    : name_(std::move(name)), localeCode_(std::move(localeCode)), entries_(std::move(entries)) {}

const std::string* StringTable::GetEntry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string StringTable::GetLocalizedStringWithArgs(const std::string& key,
                                                    const std::vector<FormatArg>& args) const {
    const std::string* text = GetEntry(key);
    if (!text) return "";
    // Braces send a text through the formatter even without arguments, so that "{{" still becomes
    // "{" and a stray placeholder is logged.
    if (args.empty() && text->find_first_of("{}") == std::string::npos) return *text;
    auto r = CompositeFormat::Format(*text, args);
    if (!r.error.empty())
        Debug::LogWarning("Localized text '" + key + "' (" + name_ + ", " + localeCode_ +
                          "): " + r.error);
    return r.text;
}

}  // namespace Engine::Localization
