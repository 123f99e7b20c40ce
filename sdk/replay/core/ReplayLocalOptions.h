/*
 * Holds a caller's optional replay limits as plain data, where an empty optional means the caller
 * set no limit and so differs from an explicit 0 or false.
 */
#pragma once

#include <optional>

namespace OstrimCore {

// Scoped enums declared without their values are already complete types with int underneath, so
// optionals can hold them without this header including their definitions.
enum class ReplayThermalState;
enum class ReplayDeviceTier;
enum class ReplayNetwork;

// The caller's own limits, each absent or set; they can only narrow a configuration.
struct ReplayLocalOptions {
    std::optional<double> SamplingRate;
    std::optional<int> Fps;
    std::optional<int> ShortSide;
    std::optional<int> Bitrate;
    std::optional<int> MaxDuration;
    std::optional<int> MaxDiskMb;
    std::optional<int> MaxPendingReplays;
    std::optional<bool> WifiOnly;
    std::optional<bool> AllowBackground;
    std::optional<int> MinFreeDiskMb;
    std::optional<ReplayThermalState> MaxThermalState;
    std::optional<bool> SkipLowPowerMode;
    std::optional<double> MinBattery;
    std::optional<double> MaxCpuLoad;
    std::optional<int> SkipMemoryWarningSeconds;
    std::optional<ReplayDeviceTier> MinDeviceTier;
    std::optional<ReplayNetwork> Network;
};

}  // namespace OstrimCore
