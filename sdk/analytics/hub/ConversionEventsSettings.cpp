/*
 * Turns text declarations into settings and reports the faulty ones. Build passes each declaration
 * to BuildEvent, whose variant result decides the list it joins: a known name gives an ad event,
 * anything else an unknown event. Malformed numbers become 0 instead of stopping the build, and
 * OriginalData is kept so that the reports can quote the declaration.
 */
#include "sdk/analytics/hub/ConversionEventsSettings.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Keeps empty parts so that positions hold: "RV//abc" gives "RV", "" and "abc". Empty text gives
// one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A whole decimal number, else 0.
int32_t ToInt(const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        // stol stops at the first non-digit, so "3x" reads 3 with used at 1 of 2 and is refused.
        // The range test matters where long is wider than 32 bits.
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return 0;
        return static_cast<int32_t>(value);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

bool ConversionEventsSettings::IsValid(const ConversionEventInfo& info) {
    return !info.AdjustEventToken.empty() && info.Name != ConversionEventName::Unknown;
}

bool ConversionEventsSettings::IsValid(const ConversionAdEventInfo& info) {
    // The cast selects the base overload; without it this function would call itself without end.
    return IsValid(static_cast<const ConversionEventInfo&>(info)) &&
           info.TargetNumberAdsWatched > 0;
}

ConversionEventName ConversionEventsSettings::ParseEventName(const std::string& value) {
    std::string upper;
    // toupper is undefined for most negative values, which a plain char may hold.
    for (char c : value) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "FS") return ConversionEventName::FS;
    if (upper == "RV") return ConversionEventName::RV;
    return ConversionEventName::Unknown;
}

ConversionEventsSettings::BuiltEvent ConversionEventsSettings::BuildEvent(
    const std::string& eventValue) {
    const auto parts = Split(eventValue, DATA_SEPARATOR);
    // An absent part reads as empty: "RV/3" gets an empty token and so fails IsValid.
    auto part = [&parts](int index) {
        return index < static_cast<int>(parts.size()) ? parts[index] : std::string();
    };
    const ConversionEventName name = ParseEventName(part(EVENT_NAME_DATA_INDEX));
    ConversionEventInfo base;
    base.Name = name;
    base.AdjustEventToken = part(EVENT_TOKEN_DATA_INDEX);
    base.OriginalData = eventValue;
    if (name == ConversionEventName::Unknown) return base;
    ConversionAdEventInfo ad;
    // Copies just the base fields. The target follows, and the 0 from a bad trigger makes the
    // event invalid.
    static_cast<ConversionEventInfo&>(ad) = base;
    ad.TargetNumberAdsWatched = ToInt(part(EVENT_TRIGGER_DATA_INDEX));
    return ad;
}

ConversionEventsSettings ConversionEventsSettings::Build(
    bool useConversionEvents, const std::string& daysUntilExpirationValue,
    const std::vector<std::string>& eventsValues) {
    ConversionEventsSettings settings;
    settings.UseConversionEvents = useConversionEvents;
    std::string days = daysUntilExpirationValue;
    // Spaces go even between digits, so "1 4" becomes 14.
    std::erase(days, ' ');
    settings.DaysUntilExpiration = ToInt(days);
    for (const auto& value : eventsValues) {
        auto built = BuildEvent(value);
        if (auto* ad = std::get_if<ConversionAdEventInfo>(&built))
            settings.AdEvents.push_back(*ad);
        else
            settings.UnknownEvents.push_back(std::get<ConversionEventInfo>(built));
    }
    return settings;
}

std::vector<std::string> ConversionEventsSettings::GetInvalidEventsData() const {
    std::vector<std::string> out;
    for (const auto& e : AdEvents)
        if (!IsValid(e)) out.push_back(e.OriginalData);
    for (const auto& e : UnknownEvents)
        if (!IsValid(e)) out.push_back(e.OriginalData);
    return out;
}

std::vector<std::string> ConversionEventsSettings::GetDuplicatedEventsData() const {
    std::map<std::string, int> seen;
    std::vector<std::string> out;
    // Testing for exactly 2 lists a repeated text once, however often it recurs. Texts are
    // compared as written, so "rv/3/a" and "RV/3/a" differ.
    for (const auto& e : AdEvents)
        if (++seen[e.OriginalData] == 2) out.push_back(e.OriginalData);
    return out;
}

}  // namespace Zantry::Moxel::Internal::Analytics
