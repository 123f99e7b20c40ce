/*
 * Defines connectivity as a tri-state with fixed 32-bit values and gives its names as text.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Net {

enum class NetworkState : int32_t { Unknown = 0, Connected = 1, Disconnected = 2 };

constexpr const char* ToString(NetworkState state) {
    switch (state) {
        case NetworkState::Connected:
            return "Connected";
        case NetworkState::Disconnected:
            return "Disconnected";
        // Also covers numbers cast from outside the enum.
        default:
            return "Unknown";
    }
}

}  // namespace Zantry::Moxel::Core::Net
