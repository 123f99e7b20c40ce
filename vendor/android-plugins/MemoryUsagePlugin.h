#pragma once

namespace Vendor::AndroidPlugins {

// io.zantry.tools.memoryusage.MemoryUsage: the static getSystemMemoryUsage(activity) answers
// the memory the whole system uses, in bytes (MemTotal - MemAvailable of /proc/meminfo, read
// below AndroidSettings::SystemPath); -1 when the file cannot be read. The activity must not
// be null, as on the device.
class MemoryUsagePlugin {
public:
    static constexpr const char* ClassName = "io.zantry.tools.memoryusage.MemoryUsage";

    static void Register();
};

}  // namespace Vendor::AndroidPlugins
