#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Diagnostics {

// Where a category's lines may go: the console is Local, the crash reporter Remote.
enum class LogChannelType : int32_t { None = 0, Local = 1, Remote = 2, All = 3 };

constexpr LogChannelType operator&(LogChannelType a, LogChannelType b) {
    return static_cast<LogChannelType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LogChannelType operator|(LogChannelType a, LogChannelType b) {
    return static_cast<LogChannelType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Zantry::Moxel::Core::Diagnostics
