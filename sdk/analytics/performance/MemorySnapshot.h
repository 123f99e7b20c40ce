#pragma once

#include <cstdint>
#include <optional>

namespace Zantry::Moxel::Internal::Analytics {

// One reading of the device's and the process's memory. A figure that could not be read
// is Unavailable (-1); the system's low-memory flag is absent when unknown.
struct MemorySnapshot {
    static constexpr int32_t Unavailable = -1;
    static constexpr int64_t KilobytesPerMegabyte = 1024;

    int32_t AvailableMbyte = Unavailable;
    int32_t ResidentMbyte = Unavailable;
    int32_t PeakMbyte = Unavailable;
    std::optional<bool> LowMemory;

    static MemorySnapshot None() { return {}; }

    static int32_t BytesToMbyte(int64_t bytes) {
        return bytes < 0 ? Unavailable : static_cast<int32_t>(bytes >> 20);
    }
    static int32_t KilobytesToMbyte(int64_t kilobytes) {
        return kilobytes < 0 ? Unavailable : static_cast<int32_t>(kilobytes >> 10);
    }

    bool operator==(const MemorySnapshot&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
