#pragma once

#include <cstdint>
#include <functional>

namespace Zantry::Moxel::Internal::Analytics {

class ThermalStateService;

// Device figures at one moment, read when a performance sample goes out.
struct FixedPointMetrics {
    static constexpr int32_t ThermalStateDisabled = -3;
    static constexpr double OneMegabyteInBytes = 1048576.0;

    // 0 to 1, -1 when unknown.
    float BatteryLevel = -1;
    // 0 to 100.
    int32_t VolumeLevel = 0;
    int32_t ThermalState = ThermalStateDisabled;
    int64_t MemoryUsage = 0;
    // Fractions of the device's memory, 0 to 1.
    float MemoryUsagePercent = 0;
    uint64_t SystemMemoryUsage = 0;
    float SystemMemoryUsagePercent = 0;

    static FixedPointMetrics GetSnapshot();
    // Replaces the thermal service (none when `enable` is false) and queues a system-memory
    // refresh, so the first sample has a figure.
    static void InitThermalState(bool enable);
    static ThermalStateService* ThermalService();

    // The platform reads; an empty one reads the engine (tests replace them).
    struct Sources {
        std::function<float()> batteryLevel;
        std::function<int32_t()> volume;
        std::function<int32_t()> systemMemorySizeMb;
        std::function<int64_t()> allocatedHeapBytes;
        std::function<int64_t()> systemMemoryBytes;
    };
    static Sources& Bindings();

    struct Internal {
        // No thermal service, without queueing a memory refresh (tests).
        static void RemoveThermalState();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
