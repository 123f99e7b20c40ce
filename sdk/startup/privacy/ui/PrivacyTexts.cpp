/*
 * Turns a JSON document into a map of display texts. Parse rejects anything but an object, then
 * runs the whole list of replacements over each string before storing it, so Get only has to look
 * up a finished text.
 */
#include "sdk/startup/privacy/ui/PrivacyTexts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy::UI {

namespace {
// Goes on after the inserted value, so a value that contains its own marker is not replaced again.
// An empty marker would match at every position and is refused.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    if (marker.empty()) return;
    size_t at = 0;
    while ((at = text.find(marker, at)) != std::string::npos) {
        text.replace(at, marker.size(), value);
        at += value.size();
    }
}
}  // namespace

PrivacyTexts PrivacyTexts::Parse(const std::string& document, const Replacements& replacements) {
    nlohmann::json json = Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(document);
    if (json.is_discarded() || !json.is_object()) {
        PrivacyLogger::Main().ErrorTag("PRIVACY_UI_MANAGER",
                                       "Couldn't parse string '" + document + "' to JSON");
        throw Engine::FormatException("Couldn't parse text to json.");
    }
    PrivacyTexts texts;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Asking nlohmann::json for a string from another type would throw, and one number would
        // lose the whole document.
        if (!it.value().is_string()) continue;
        std::string value = it.value().get<std::string>();
        // Replacements run in list order, so a later marker is also found inside a value inserted
        // earlier.
        for (const auto& [marker, replacement] : replacements)
            ReplaceAll(value, marker, replacement);
        texts.texts_[it.key()] = std::move(value);
    }
    return texts;
}

std::string PrivacyTexts::Get(const std::string& key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace Zantry::Moxel::Privacy::UI
