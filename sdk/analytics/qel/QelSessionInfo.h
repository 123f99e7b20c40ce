#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The analytics session an event belongs to, copied from the session keeper when taken.
struct QelSessionInfo {
    std::string id;
    int32_t length = 0;
    int32_t count = -1;
};

}  // namespace Zantry::Moxel::Internal::Analytics
