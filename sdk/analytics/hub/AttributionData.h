#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// Who attributes the install, and the user id it knows the player by.
struct AttributionData {
    std::string Name;
    std::string UserId;
};

}  // namespace Zantry::Moxel::Internal::Analytics
