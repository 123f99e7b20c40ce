/*
 * Turns the platform's message languages into upper-case names and back, with one constant table
 * behind every lookup. Going from a value to a name falls back to English, while going from a name
 * to a value reports failure with an empty optional. The table is constant, so lookups need no
 * lock.
 */
#include "vendor/consent/MessageLanguage.h"

#include <cctype>

namespace Vendor::Consent {

namespace {
struct Entry {
    MessageLanguage language;
    const char* name;
};
// Rows follow the enum's declaration order, because AllMessageLanguages hands them out as they
// stand here. An enumerator without a row would be named "ENGLISH" and could not be parsed.
constexpr Entry kLanguages[] = {
    {MessageLanguage::English, "ENGLISH"},       {MessageLanguage::French, "FRENCH"},
    {MessageLanguage::German, "GERMAN"},         {MessageLanguage::Italian, "ITALIAN"},
    {MessageLanguage::Spanish, "SPANISH"},       {MessageLanguage::Polish, "POLISH"},
    {MessageLanguage::Dutch, "DUTCH"},           {MessageLanguage::Swedish, "SWEDISH"},
    {MessageLanguage::Portuguese, "PORTUGUESE"}, {MessageLanguage::Danish, "DANISH"},
    {MessageLanguage::Finnish, "FINNISH"},       {MessageLanguage::Norwegian, "NORWEGIAN"},
    {MessageLanguage::Czech, "CZECH"},           {MessageLanguage::Greek, "GREEK"},
    {MessageLanguage::Hungarian, "HUNGARIAN"},   {MessageLanguage::Romanian, "ROMANIAN"},
    {MessageLanguage::Turkish, "TURKISH"},       {MessageLanguage::Japanese, "JAPANESE"},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

const char* MessageLanguageName(MessageLanguage language) {
    for (const auto& e : kLanguages)
        if (e.language == language) return e.name;
    return "ENGLISH";
}

const std::vector<MessageLanguage>& AllMessageLanguages() {
    // Built once on the first call, even with several threads calling, so the returned reference
    // stays valid afterwards.
    static const std::vector<MessageLanguage> all = [] {
        std::vector<MessageLanguage> v;
        for (const auto& e : kLanguages) v.push_back(e.language);
        return v;
    }();
    return all;
}

std::optional<MessageLanguage> ParseMessageLanguage(std::string_view name) {
    // The whole name must match: "french" gives French, but " french" with a leading space or an
    // empty name gives nullopt.
    for (const auto& e : kLanguages)
        if (EqualsIgnoreCase(name, e.name)) return e.language;
    return std::nullopt;
}

}  // namespace Vendor::Consent
