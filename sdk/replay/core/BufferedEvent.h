#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace OstrimCore {

// One logged event as the session's buffer keeps it.
struct BufferedEvent {
    using PropertyMap = std::map<std::string, std::string>;

    // From 1, rising for the life of the buffer.
    int64_t Sequence = 0;
    std::string Name;
    // Empty when no user id was set.
    std::string UserId;
    // Never null: EmptyProperties() when the event had none.
    std::shared_ptr<const PropertyMap> Properties;

    // One shared empty map for every event without properties.
    static const std::shared_ptr<const PropertyMap>& EmptyProperties();
};

}  // namespace OstrimCore
