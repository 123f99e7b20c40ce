#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Facts about the device the program runs on.
class SystemInfo {
public:
    // An identifier of this installation: 32 lower-case hexadecimal digits, made at first use
    // and kept in the persistent data folder, so it stays the same across restarts and
    // changes with a reinstall (a fresh folder). Never empty: when the folder cannot be
    // written the id made is kept in memory for the process. Safe from any thread.
    static std::string deviceUniqueIdentifier();

    // The system's name, release and machine, as "Linux 6.1.0-18-amd64 (x86_64)".
    static std::string operatingSystem();
    // The machine's model as the firmware names it, else its host name, else "Unknown".
    static std::string deviceModel();

    // The battery's charge from 0 to 1, or -1 when the machine has no battery or it cannot
    // be read (the first "Battery" entry of the power-supply folder, its "capacity" file).
    static float batteryLevel();
    // The machine's physical memory in whole megabytes (0 when unknown).
    static int32_t systemMemorySize();
    // The bytes of the process's heap in use, without asking the allocator to trim.
    static int64_t allocatedHeapBytes();

    // Where batteryLevel() looks; "/sys/class/power_supply" by default (tests).
    static void SetPowerSupplyPath(std::string path);
};

}  // namespace Engine
