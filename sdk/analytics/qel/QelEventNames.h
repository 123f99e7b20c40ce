#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/hub/QelEventName.h"

namespace Zantry::Moxel::Internal::Analytics {

// Names and types of QEL events.
class QelEventNames {
public:
    static const char* ToString(QelEventName name);
    static std::optional<QelEventName> TryParse(std::string_view text);
    // "impression" for the advert names (and "attribution_changed"), "app" for the other
    // network names, "custom" for any other name.
    static const char* TypeOf(std::string_view name);
    // The caller's type when one is given (even empty is "not given"), else TypeOf(name).
    static std::string ResolveType(std::string_view name, const std::optional<std::string>& type);
};

}  // namespace Zantry::Moxel::Internal::Analytics
