#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Android {

struct MemoryFacts {
    int64_t totalBytes = 0;
    int64_t availableBytes = 0;
    bool known = false;
};

struct LocaleFacts {
    std::string language;  // lower case, "en"
    std::string country;   // upper case, "US"; may be empty
};

// The Linux machine's facts the Android services answer from. Files are read below
// AndroidSettings::SystemPath, so tests can supply their own.
class MachineFacts {
public:
    // /etc/machine-id (or /var/lib/dbus/machine-id): 32 hex digits; none when absent.
    static std::optional<std::string> MachineId();
    // DMI vendor and product name; "unknown" (as Android reports it) when absent.
    static std::string Manufacturer();
    static std::string Model();
    // /proc/meminfo: MemTotal and MemAvailable.
    static MemoryFacts Memory();
    // The process locale: the override, else LC_ALL, LC_MESSAGES, LANG. "C" and "POSIX"
    // read as en_US, the platform's default locale.
    static LocaleFacts Locale();
    static LocaleFacts ParseLocale(const std::string& posixName);
    // Resident and proportional set size of this process, in kB (0 when unknown).
    static int64_t ProcessRssKb();
    static int64_t ProcessPssKb();
};

}  // namespace Engine::Android
