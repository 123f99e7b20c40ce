/*
 * Builds the fixed limits and combines them with the caller's triggers into a complete
 * configuration. The numbers are also the baseline of the Tighten tests, so changing one here
 * means changing the expected values there.
 */
#include "sdk/replay/core/ReplayDefaults.h"

#include <memory>

namespace OstrimCore {

ReplayCapture ReplayDefaults::Capture() {
    return {.Fps = 15, .ShortSide = 720, .Bitrate = 2'000'000, .MaxDuration = 1800};
}

ReplayStorage ReplayDefaults::Storage() {
    return {.MaxDiskMb = 1024, .MaxPendingReplays = 3};
}

ReplayUpload ReplayDefaults::Upload() {
    return {.WifiOnly = false, .AllowBackground = true};
}

ReplayEligibility ReplayDefaults::Eligibility() {
    // Designated initialisers must keep the order in which the fields are declared, so a new field
    // goes in at its declared place.
    return {.MinFreeDiskMb = 500,
            .MaxThermalState = ReplayThermalState::Fair,
            .SkipLowPowerMode = true,
            .MinBattery = 0.2,
            .MaxCpuLoad = 0.85,
            .SkipMemoryWarningSeconds = 60,
            .MinDeviceTier = ReplayDeviceTier::Mid,
            .Network = ReplayNetwork::Any};
}

ReplayConfig ReplayDefaults::Config(std::vector<ReplayTrigger> triggers) {
    ReplayConfig config;
    config.SamplingRate = 1.0;
    // The list is moved into a shared constant vector, so copies of the config can share it
    // without one changing it for another.
    config.Triggers = std::make_shared<const std::vector<ReplayTrigger>>(std::move(triggers));
    config.Capture = Capture();
    config.Storage = Storage();
    config.Upload = Upload();
    config.Eligibility = Eligibility();
    return config;
}

}  // namespace OstrimCore
