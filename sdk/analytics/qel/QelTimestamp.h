#pragma once

#include <string>

#include "engine/storage/DateTime.h"

namespace Zantry::Moxel::Internal::Analytics {

// QEL time stamps: "yyyy-MM-ddTHH:mm:ss.fffZ" in ASCII digits on the Gregorian calendar,
// whatever the device's language. Local times carry the trailing "Z" too: the gateway
// reads the form, not the zone.
class QelTimestamp {
public:
    static constexpr const char* kPattern = "yyyy-MM-ddTHH:mm:ss.fffZ";

    static std::string Format(const ::Engine::DateTime& value);
    static std::string UtcNow();
    static std::string LocalNow();
};

}  // namespace Zantry::Moxel::Internal::Analytics
