#pragma once

#include <cstdint>
#include <optional>

namespace Vendor::AndroidPlugins {

// io.zantry.tools.thermalstate.ThermalStateService, built with the current activity: its
// tryGetThermalStateValue() answers the device's thermal status 0 (none) to 6 (shutdown),
// or -2 when it cannot be read. Here the hottest of the machine's thermal zones
// (/sys/class/thermal/thermal_zone*/temp, read below AndroidSettings::SystemPath) is mapped
// onto that scale in steps of 10 degrees from 50 degrees; no readable zone answers -2.
class ThermalStatePlugin {
public:
    static constexpr const char* ClassName = "io.zantry.tools.thermalstate.ThermalStateService";
    static constexpr int32_t Unsupported = -2;

    static void Register();

    // Tests: a value every call answers instead of the machine's (none: the machine), and
    // the number of tryGetThermalStateValue calls so far. Thread-safe.
    static void Script(std::optional<int32_t> value);
    static int32_t CallCount();
    static void Reset();

    // The status for a temperature in thousandths of a degree Celsius.
    static int32_t StatusForMillidegrees(int64_t millidegrees);
};

}  // namespace Vendor::AndroidPlugins
