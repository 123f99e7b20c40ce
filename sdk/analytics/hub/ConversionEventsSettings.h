/*
 * Holds the conversion settings as plain data, with events split by whether their name was
 * recognised. Build fills it from text, and the index constants fix which part of a declaration
 * means what. IsEnabled ignores the day count and the validity of the events, so
 * ConversionEventsManager tests the days itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ConversionAdEventInfo.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

// The conversion events of ad shows declared in the analytics settings.
struct ConversionEventsSettings {
    static constexpr char DATA_SEPARATOR = '/';
    static constexpr int EVENT_NAME_DATA_INDEX = 0;
    static constexpr int EVENT_TRIGGER_DATA_INDEX = 1;
    static constexpr int EVENT_TOKEN_DATA_INDEX = 2;

    bool UseConversionEvents = false;
    int32_t DaysUntilExpiration = 0;
    std::vector<ConversionAdEventInfo> AdEvents;
    // Kept rather than dropped, so that GetInvalidEventsData can still report their original text.
    std::vector<ConversionEventInfo> UnknownEvents;

    // Unknown events count too: with the switch on and nothing but unrecognised names, this is
    // true while HasKnownEvents is false.
    bool IsEnabled() const { return UseConversionEvents && HasAnyEvents(); }
    bool HasAnyEvents() const { return !AdEvents.empty() || !UnknownEvents.empty(); }
    bool HasKnownEvents() const { return !AdEvents.empty(); }
    bool HasValidExpirationDate() const { return DaysUntilExpiration > 0; }

    // Settings tooling: declarations "name/trigger/token" ("RV/3/abc123").
    using BuiltEvent = std::variant<ConversionEventInfo, ConversionAdEventInfo>;
    static ConversionEventsSettings Build(bool useConversionEvents,
                                          const std::string& daysUntilExpirationValue,
                                          const std::vector<std::string>& eventsValues);
    static BuiltEvent BuildEvent(const std::string& eventValue);
    static ConversionEventName ParseEventName(const std::string& value);
    std::vector<std::string> GetInvalidEventsData() const;
    std::vector<std::string> GetDuplicatedEventsData() const;

    static bool IsValid(const ConversionEventInfo& info);
    static bool IsValid(const ConversionAdEventInfo& info);
};
ENGINE_RECORD(ConversionEventsSettings, UseConversionEvents, DaysUntilExpiration, AdEvents,
              UnknownEvents)

}  // namespace Zantry::Moxel::Internal::Analytics
