#pragma once

#include <cstdint>
#include <optional>

#include "sdk/replay/core/ReplayConfig.h"

namespace OstrimCore {

enum class NetworkKind { None = 0, Wifi = 1, Cellular = 2 };

// The device's state as the native module reports it, read before and during a recording.
struct DeviceSnapshot {
    ReplayThermalState ThermalState = ReplayThermalState::Nominal;
    bool LowPowerMode = false;
    double BatteryLevel = 1.0;  // 0..1
    int64_t FreeDiskMb = 0;
    // Age of the last low-memory warning; none when there was none.
    std::optional<double> SecondsSinceMemoryWarning;
    double CpuLoad = 0;  // 0..1
    ReplayDeviceTier Tier = ReplayDeviceTier::Low;
    NetworkKind Network = NetworkKind::None;
};

}  // namespace OstrimCore
