#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Vendor::Consent {

// The languages the platform writes its messages in.
enum class MessageLanguage {
    English,
    French,
    German,
    Italian,
    Spanish,
    Polish,
    Dutch,
    Swedish,
    Portuguese,
    Danish,
    Finnish,
    Norwegian,
    Czech,
    Greek,
    Hungarian,
    Romanian,
    Turkish,
    Japanese,
};

// "ENGLISH", "FRENCH", ...
const char* MessageLanguageName(MessageLanguage language);
// Every language, in declaration order.
const std::vector<MessageLanguage>& AllMessageLanguages();
// The language whose name matches, ignoring case.
std::optional<MessageLanguage> ParseMessageLanguage(std::string_view name);

}  // namespace Vendor::Consent
