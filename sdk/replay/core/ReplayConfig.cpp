#include "sdk/replay/core/ReplayConfig.h"

#include <algorithm>

namespace OstrimCore {

namespace {
bool InUnitRange(double v) {
    return v >= 0 && v <= 1;
}

double SmallerRate(double configured, const std::optional<double>& local) {
    return local && InUnitRange(*local) ? std::min(configured, *local) : configured;
}
double LargerRate(double configured, const std::optional<double>& local) {
    return local && InUnitRange(*local) ? std::max(configured, *local) : configured;
}
int SmallerCount(int configured, const std::optional<int>& local) {
    return local && *local >= 1 ? std::min(configured, *local) : configured;
}
int LargerAmount(int configured, const std::optional<int>& local) {
    return local && *local >= 0 ? std::max(configured, *local) : configured;
}
bool Either(bool configured, const std::optional<bool>& local) {
    return configured || (local && *local);
}
bool Both(bool configured, const std::optional<bool>& local) {
    return local ? configured && *local : configured;
}
}  // namespace

ReplayConfig ReplayConfig::Tighten(const ReplayLocalOptions* local) const {
    if (!local) return *this;
    const ReplayLocalOptions& l = *local;
    ReplayConfig out;
    out.SamplingRate = SmallerRate(SamplingRate, l.SamplingRate);
    out.Triggers = Triggers;

    out.Capture.Fps = SmallerCount(Capture.Fps, l.Fps);
    out.Capture.ShortSide = SmallerCount(Capture.ShortSide, l.ShortSide);
    out.Capture.Bitrate = SmallerCount(Capture.Bitrate, l.Bitrate);
    out.Capture.MaxDuration = SmallerCount(Capture.MaxDuration, l.MaxDuration);

    out.Storage.MaxDiskMb = SmallerCount(Storage.MaxDiskMb, l.MaxDiskMb);
    out.Storage.MaxPendingReplays = SmallerCount(Storage.MaxPendingReplays, l.MaxPendingReplays);

    out.Upload.WifiOnly = Either(Upload.WifiOnly, l.WifiOnly);
    out.Upload.AllowBackground = Both(Upload.AllowBackground, l.AllowBackground);

    const ReplayEligibility& e = Eligibility;
    ReplayEligibility& o = out.Eligibility;
    o.MinFreeDiskMb = LargerAmount(e.MinFreeDiskMb, l.MinFreeDiskMb);
    o.MaxThermalState =
        l.MaxThermalState ? std::min(e.MaxThermalState, *l.MaxThermalState) : e.MaxThermalState;
    o.SkipLowPowerMode = Either(e.SkipLowPowerMode, l.SkipLowPowerMode);
    o.MinBattery = LargerRate(e.MinBattery, l.MinBattery);
    o.MaxCpuLoad = SmallerRate(e.MaxCpuLoad, l.MaxCpuLoad);
    o.SkipMemoryWarningSeconds =
        LargerAmount(e.SkipMemoryWarningSeconds, l.SkipMemoryWarningSeconds);
    o.MinDeviceTier =
        l.MinDeviceTier ? std::max(e.MinDeviceTier, *l.MinDeviceTier) : e.MinDeviceTier;
    o.Network = l.Network ? std::max(e.Network, *l.Network) : e.Network;
    return out;
}

}  // namespace OstrimCore
