#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/replay/core/ReplayLocalOptions.h"

namespace OstrimCore {

enum class ReplayThermalState { Nominal = 0, Fair = 1, Serious = 2, Critical = 3 };
enum class ReplayDeviceTier { Low = 0, Mid = 1, High = 2 };
enum class ReplayNetwork { Any = 0, Wifi = 1 };

// One rule of the configuration: which logged event starts a replay and for how long.
struct ReplayTrigger {
    std::string Id;
    std::string StartEvent;
    std::optional<std::string> EndEvent;
    int Duration = 0;  // seconds
    double SamplingRate = 1.0;
    bool operator==(const ReplayTrigger&) const = default;
};

struct ReplayCapture {
    int Fps = 0;
    int ShortSide = 0;    // pixels
    int Bitrate = 0;      // bits per second
    int MaxDuration = 0;  // seconds
    bool operator==(const ReplayCapture&) const = default;
};

struct ReplayStorage {
    int MaxDiskMb = 0;
    int MaxPendingReplays = 0;
    bool operator==(const ReplayStorage&) const = default;
};

struct ReplayUpload {
    bool WifiOnly = false;
    bool AllowBackground = false;
    bool operator==(const ReplayUpload&) const = default;
};

// The device limits under which a replay may start and go on.
struct ReplayEligibility {
    int MinFreeDiskMb = 0;
    ReplayThermalState MaxThermalState = ReplayThermalState::Nominal;
    bool SkipLowPowerMode = false;
    double MinBattery = 0;
    double MaxCpuLoad = 0;
    int SkipMemoryWarningSeconds = 0;
    ReplayDeviceTier MinDeviceTier = ReplayDeviceTier::Low;
    ReplayNetwork Network = ReplayNetwork::Any;
    bool operator==(const ReplayEligibility&) const = default;
};

// A project's replay configuration. A value: once built it is never changed, and the
// trigger list is shared between copies.
struct ReplayConfig {
    double SamplingRate = 1.0;
    std::shared_ptr<const std::vector<ReplayTrigger>> Triggers;
    ReplayCapture Capture;
    ReplayStorage Storage;
    ReplayUpload Upload;
    ReplayEligibility Eligibility;

    // The configuration narrowed by the caller's options: a set local value is taken only
    // where it is stricter, and ignored outside its range. Null gives the configuration
    // itself.
    ReplayConfig Tighten(const ReplayLocalOptions* local) const;
};

}  // namespace OstrimCore
