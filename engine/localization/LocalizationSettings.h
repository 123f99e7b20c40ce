#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"

namespace Engine::Localization {

// The locales the content offers and the one in use. Each locale is one file,
// resources "Localization/<code>.json":
//   {"name": "English", "tables": {"<table>": {"<key>": "<text>", ...}, ...}}
// Initialising reads them all (small files, once); a file that cannot be read is logged
// and left out. The selected locale starts as the device's language (the exact code, else
// the same language), else English, else none.
class LocalizationSettings {
public:
    static constexpr const char* kFolder = "Localization";

    // Loads the locales when not done yet.
    static void Initialize();
    static bool IsInitialized();

    // In code order.
    static const std::vector<Locale>& AvailableLocales();
    static std::optional<Locale> SelectedLocale();
    // False (and logged) for a code the content does not have.
    static bool SetSelectedLocale(const std::string& code);
    static void ClearSelectedLocale();
    static Event<const Locale&>& selectedLocaleChanged();

    // A table of the selected locale, or of a given one; null when absent.
    static std::shared_ptr<const StringTable> GetStringTable(const std::string& table);
    static std::shared_ptr<const StringTable> GetStringTable(const std::string& table,
                                                             const std::string& localeCode);

    // The device's language as a locale code ("fr-FR"), from the environment's locale
    // settings; "" when unknown.
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(std::optional<std::string> code);
    // The best available code for a wanted one ("fr-CA" finds "fr"), or "".
    static std::string BestMatch(const std::string& wanted);

    // Forgets the loaded locales, the selection, the subscribers and the language override
    // (tests, another content root).
    static void Reset();
};

}  // namespace Engine::Localization
