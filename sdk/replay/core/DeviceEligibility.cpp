#include "sdk/replay/core/DeviceEligibility.h"

#include "engine/core/Exceptions.h"

namespace OstrimCore {

namespace {
const ReplayEligibility& LimitsOf(const ReplayConfig* config) {
    if (!config) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    return config->Eligibility;
}
}  // namespace

EligibilityResult DeviceEligibility::Evaluate(const DeviceSnapshot& s, const ReplayConfig* config) {
    const ReplayEligibility& e = LimitsOf(config);
    if (s.ThermalState > e.MaxThermalState)
        return EligibilityResult::Deny("thermal state is above the maximum");
    if (e.SkipLowPowerMode && s.LowPowerMode)
        return EligibilityResult::Deny("low power mode is on");
    if (s.BatteryLevel < e.MinBattery)
        return EligibilityResult::Deny("battery is below the minimum");
    if (s.FreeDiskMb < e.MinFreeDiskMb)
        return EligibilityResult::Deny("free disk is below the minimum");
    if (s.SecondsSinceMemoryWarning && *s.SecondsSinceMemoryWarning <= e.SkipMemoryWarningSeconds)
        return EligibilityResult::Deny("memory warning is too recent");
    if (s.CpuLoad > e.MaxCpuLoad) return EligibilityResult::Deny("cpu load is above the maximum");
    if (s.Tier < e.MinDeviceTier)
        return EligibilityResult::Deny("device tier is below the minimum");
    if (!NetworkMatches(s.Network, e.Network))
        return EligibilityResult::Deny("network does not match");
    return EligibilityResult::Allow();
}

EligibilityResult DeviceEligibility::EvaluateWhileRecording(const DeviceSnapshot& s,
                                                            const ReplayConfig* config) {
    const ReplayEligibility& e = LimitsOf(config);
    if (s.ThermalState >= ReplayThermalState::Serious)
        return EligibilityResult::Deny("thermal state is serious or critical");
    if (e.SkipLowPowerMode && s.LowPowerMode)
        return EligibilityResult::Deny("low power mode is on");
    if (s.FreeDiskMb < RecordingFloorFreeDiskMb)
        return EligibilityResult::Deny("free disk is below the recording floor");
    return EligibilityResult::Allow();
}

bool DeviceEligibility::NetworkMatches(NetworkKind actual, ReplayNetwork required) {
    return required == ReplayNetwork::Any ||
           (required == ReplayNetwork::Wifi && actual == NetworkKind::Wifi);
}

}  // namespace OstrimCore
