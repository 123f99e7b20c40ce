#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/replay/core/ReplayInteraction.h"
#include "sdk/replay/core/ReplayStartedEvent.h"

namespace OstrimCore {

// The text forms of the gesture and started-event lists. Items are joined by ";" and
// their pieces by ","; unreadable items are skipped when parsing.
class ReplayWireText {
public:
    // "tap,1.25,0.1,0.5,0.5,0.5,0.5"
    static std::string Interactions(const std::vector<ReplayInteraction>& list);
    static std::vector<ReplayInteraction> ParseInteractions(std::string_view text);
    // Id, the start event percent-encoded, the time.
    static std::string StartedEvents(const std::vector<ReplayStartedEvent>& list);
    static std::vector<ReplayStartedEvent> ParseStartedEvents(std::string_view text);

    // "0.########" in the invariant culture; "0" when not finite.
    static std::string Num(double value);
    // Invariant float text; unreadable gives 0.
    static double Num(std::string_view text);

    // Every byte but the unreserved letters, digits, "-", ".", "_" and "~" is escaped.
    static std::string Escape(std::string_view text);
    // Escapes that are not two hex digits stay as they are.
    static std::string Unescape(std::string_view text);

    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace OstrimCore
