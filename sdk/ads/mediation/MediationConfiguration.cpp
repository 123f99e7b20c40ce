/*
 * Turns remote or stored text into a production mediation. The text is trimmed, matched as a
 * number or a name against the defined types, and then filtered, so the registry's remote request
 * and the stored debug override accept the same spellings.
 */
#include "sdk/ads/mediation/MediationConfiguration.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

namespace {
// A type missing from this table parses neither by name nor by number. Entries need a name, since
// the comparison below builds a string_view from it.
constexpr MediationType kAll[] = {MediationType::Fake, MediationType::MaxAds,
                                  MediationType::IronSource, MediationType::Quav,
                                  MediationType::AdMob};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ParseDefined(std::string_view text, MediationType& out) {
    // A leading digit or sign commits to the number path, so 1x fails instead of being tried as a
    // name.
    const bool numeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           text[0] == '-' || text[0] == '+');
    if (numeric) {
        // std::from_chars takes a minus sign but not a plus.
        if (text[0] == '+') text.remove_prefix(1);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Overflow sets the error; text left after the digits, as in 1x, leaves end short.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        for (MediationType type : kAll)
            if (static_cast<int64_t>(type) == value) {
                out = type;
                return true;
            }
        return false;
    }
    for (MediationType type : kAll)
        if (EqualsIgnoreCase(text, MediationTypeName(type))) {
            out = type;
            return true;
        }
    return false;
}
}  // namespace

bool MediationConfiguration::TryParseMediation(std::string_view text, MediationType& mediation) {
    // Written first so that the failure returns below leave Fake, not the caller's old value.
    mediation = MediationType::Fake;
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return false;
    MediationType parsed{};
    if (!ParseDefined(trimmed, parsed)) return false;
    if (parsed == MediationType::Fake || parsed == MediationType::Quav) return false;
    mediation = parsed;
    return true;
}

bool MediationConfiguration::TryGetMediationType(MediationType& out) const {
    return TryParseMediation(mediation, out);
}

}  // namespace Zantry::Moxel::Internal::Ads
