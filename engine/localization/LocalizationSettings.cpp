/*
 * Loads one JSON file per locale from the resources folder and answers which locale is in use and
 * what tables it has. All functions share a single static state. The lookups call Initialize
 * first, which does the reading once and picks a starting locale through SystemLanguage and
 * BestMatch. Codes are compared in a normalised form but stored as the file names spell them. A
 * language override therefore has to be set after Reset, which clears it, and before the first
 * lookup, which uses it.
 */
#include "engine/localization/LocalizationSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace Engine::Localization {

namespace fs = std::filesystem;

namespace {
struct State {
    bool initialized = false;
    std::vector<Locale> locales;
    // Keyed by locale code as the file name spells it, then by table name.
    std::map<std::string, std::map<std::string, std::shared_ptr<const StringTable>>> tables;
    // Holds a code rather than a pointer into locales, so it does not depend on where the vector
    // keeps its elements.
    std::optional<std::string> selected;
    std::optional<std::string> languageOverride;
    Event<const Locale&> changed;
};
State& S() {
    static State s;
    return s;
}

// Gives codes one form for comparison: "fr_FR" and "FR-fr" both become "fr-fr". The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string Normal(std::string code) {
    for (char& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '_') c = '-';
    }
    return code;
}

// Expects a code from Normal, since it looks for '-' alone. "pt-br" gives "pt"; with no hyphen
// find returns npos and the whole code comes back.
std::string Language(const std::string& normal) {
    return normal.substr(0, normal.find('-'));
}

bool ValidCode(const std::string& code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// One locale file; false (logged) when it cannot be used.
bool LoadLocale(const fs::path& path, Locale& locale,
                std::map<std::string, std::shared_ptr<const StringTable>>& tables) {
    const std::string where = "Localization file " + path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(where + " cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = JsonUtility::ParseOrDiscard<nlohmann::json>(text.str());
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError(where + " is not a JSON object; the locale is left out");
        return false;
    }
    // The file name decides the code; the document's "name" is for display and falls back to the
    // code when absent or not a string.
    locale.code = path.stem().string();
    locale.name = locale.code;
    if (auto it = doc.find("name"); it != doc.end() && it->is_string())
        locale.name = it->get<std::string>();
    auto t = doc.find("tables");
    if (t == doc.end() || !t->is_object()) {
        Debug::LogError(where + " has no \"tables\" object; the locale is left out");
        return false;
    }
    for (const auto& [tableName, entries] : t->items()) {
        if (!entries.is_object()) {
            // A bad table or entry costs just itself, while a bad document or a lack of "tables"
            // rejects the whole locale.
            Debug::LogWarning(where + ": table \"" + tableName + "\" is not an object");
            continue;
        }
        std::unordered_map<std::string, std::string> map;
        for (const auto& [key, value] : entries.items()) {
            if (!value.is_string()) {
                Debug::LogWarning(where + ": \"" + tableName + "/" + key + "\" is not a text");
                continue;
            }
            map.emplace(key, value.get<std::string>());
        }
        // Shared ownership lets a caller go on using a table it fetched after Reset has emptied
        // the state.
        tables[tableName] = std::make_shared<StringTable>(tableName, locale.code, std::move(map));
    }
    return true;
}
}  // namespace

void LocalizationSettings::Initialize() {
    State& s = S();
    if (s.initialized) return;
    // Set before the work is done, because BestMatch below calls Initialize again and would
    // otherwise recurse without end.
    s.initialized = true;
    const fs::path folder = fs::path(Resources::root()) / kFolder;
    std::error_code ec;
    std::vector<fs::path> files;
    if (fs::is_directory(folder, ec))
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the locale list repeatable. File names are
    // compared, so "fr-FR.json" comes before "fr.json" ('-' sorts before '.').
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        if (!ValidCode(path.stem().string())) {
            Debug::LogWarning("Localization file " + path.filename().string() +
                              " is not named after a locale code");
            continue;
        }
        Locale locale;
        std::map<std::string, std::shared_ptr<const StringTable>> tables;
        if (!LoadLocale(path, locale, tables)) continue;
        s.locales.push_back(locale);
        s.tables[locale.code] = std::move(tables);
    }
    if (s.locales.empty()) Debug::LogWarning("No localization tables under " + folder.string());
    if (!s.selected) {
        // An unknown device language gives "", for which BestMatch also returns "", and so falls
        // through to English. "en" may in turn be met by a regional file such as "en-GB".
        std::string pick = BestMatch(SystemLanguage());
        if (pick.empty()) pick = BestMatch("en");
        if (!pick.empty()) s.selected = pick;
    }
}

bool LocalizationSettings::IsInitialized() {
    return S().initialized;
}

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
    Initialize();
    return S().locales;
}

std::optional<Locale> LocalizationSettings::SelectedLocale() {
    Initialize();
    const State& s = S();
    if (!s.selected) return std::nullopt;
    for (const auto& l : s.locales)
        if (l.code == *s.selected) return l;
    return std::nullopt;
}

bool LocalizationSettings::SetSelectedLocale(const std::string& code) {
    Initialize();
    State& s = S();
    const std::string wanted = Normal(code);
    for (const auto& l : s.locales) {
        if (Normal(l.code) != wanted) continue;
        if (s.selected == l.code) return true;
        s.selected = l.code;
        // Copied because a subscriber may call Reset, which clears the vector that l refers to.
        // The selection is already updated, so subscribers that look up a table get the new
        // locale's.
        const Locale chosen = l;
        s.changed.InvokeGuarded(chosen);
        return true;
    }
    Debug::LogWarning("Locale '" + code + "' is not available");
    return false;
}

void LocalizationSettings::ClearSelectedLocale() {
    // Raises no change event. Once the locales are loaded, nothing is picked again until
    // SetSelectedLocale is called.
    S().selected.reset();
}

Event<const Locale&>& LocalizationSettings::selectedLocaleChanged() {
    return S().changed;
}

std::shared_ptr<const StringTable> LocalizationSettings::GetStringTable(const std::string& table) {
    Initialize();
    if (!S().selected) return nullptr;
    return GetStringTable(table, *S().selected);
}

std::shared_ptr<const StringTable> LocalizationSettings::GetStringTable(
    const std::string& table, const std::string& localeCode) {
    Initialize();
    // The code must match the file name's spelling exactly here, unlike in SetSelectedLocale.
    auto l = S().tables.find(localeCode);
    if (l == S().tables.end()) return nullptr;
    auto t = l->second.find(table);
    return t == l->second.end() ? nullptr : t->second;
}

std::string LocalizationSettings::SystemLanguage() {
    std::string raw;
    if (S().languageOverride) {
        raw = *S().languageOverride;
    } else {
        // Follows the POSIX precedence, where LC_ALL outranks LC_MESSAGES and LANG comes last.
        // Variables set to an empty text are passed over.
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                raw = v;
                break;
            }
        }
    }
    raw = raw.substr(0, raw.find_first_of(".@"));  // "fr_FR.UTF-8@euro" -> "fr_FR"
    if (raw == "C" || raw == "POSIX" || !ValidCode(raw)) return "";
    std::replace(raw.begin(), raw.end(), '_', '-');
    return raw;
}

void LocalizationSettings::SetSystemLanguageOverride(std::optional<std::string> code) {
    S().languageOverride = std::move(code);
}

// Tries the exact code, then the bare language, then the first locale sharing the language. With
// "en" and "pt-BR" on offer, "pt_PT" fails the first two passes and the third returns "pt-BR".
std::string LocalizationSettings::BestMatch(const std::string& wanted) {
    Initialize();
    const std::string w = Normal(wanted);
    if (w.empty()) return "";
    const auto& locales = S().locales;
    for (const auto& l : locales)
        if (Normal(l.code) == w) return l.code;
    const std::string lang = Language(w);
    for (const auto& l : locales)
        if (Normal(l.code) == lang) return l.code;
    for (const auto& l : locales)
        if (Language(Normal(l.code)) == lang) return l.code;
    return "";
}

void LocalizationSettings::Reset() {
    State& s = S();
    s.initialized = false;
    s.locales.clear();
    s.tables.clear();
    s.selected.reset();
    s.changed.Clear();
    s.languageOverride.reset();
}

}  // namespace Engine::Localization
