#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/localization/CompositeFormat.h"

namespace Engine::Localization {

// The texts of one table in one locale, by key.
class StringTable {
public:
    StringTable(std::string name, std::string localeCode,
                std::unordered_map<std::string, std::string> entries);

    const std::string& name() const { return name_; }
    const std::string& localeCode() const { return localeCode_; }
    size_t size() const { return entries_.size(); }
    bool Contains(const std::string& key) const { return entries_.count(key) > 0; }
    // The raw text, or null when the table has no such key.
    const std::string* GetEntry(const std::string& key) const;

    // The text formatted with the arguments ({0}, {1}, ...); "" when the key is missing.
    // A text whose placeholders do not fit the arguments keeps them as written (logged).
    std::string GetLocalizedString(const std::string& key) const {
        return GetLocalizedStringWithArgs(key, {});
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 && (std::is_constructible_v<FormatArg, Args&&> && ...)) std::string
        GetLocalizedString(const std::string& key, Args&&... args)
    const { return GetLocalizedStringWithArgs(key, {FormatArg(std::forward<Args>(args))...}); }
    // The same with arguments gathered at run time.
    std::string GetLocalizedStringWithArgs(const std::string& key,
                                           const std::vector<FormatArg>& args) const;

private:
    std::string name_;
    std::string localeCode_;
    std::unordered_map<std::string, std::string> entries_;
};

}  // namespace Engine::Localization
