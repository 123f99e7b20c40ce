#pragma once

#include <cstdint>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// A decoded process state summary: which fullscreen ad was on screen. -1 in a number field
// means unavailable.
struct AdProcessState {
    std::string AdType;  // "fs" or "rv"
    std::string AdNetwork;
    int32_t AvailableMbyte = -1;
    int32_t ResidentMbyte = -1;
    int64_t ShownAtMs = -1;  // Unix ms, UTC

    bool operator==(const AdProcessState&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
