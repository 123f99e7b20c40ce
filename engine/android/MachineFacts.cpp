#include "engine/android/MachineFacts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/android/AndroidSettings.h"

namespace Engine::Android {

namespace {
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::optional<std::string> ReadLine(const std::string& absolutePath) {
    std::ifstream in(AndroidSettings::SystemPath(absolutePath));
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    line = Trim(line);
    if (line.empty()) return std::nullopt;
    return line;
}

// The value in kB of "Key:   1234 kB" in a /proc file; -1 when absent.
int64_t ReadKb(const std::string& absolutePath, const std::string& key) {
    std::ifstream in(AndroidSettings::SystemPath(absolutePath));
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() ||
            line[key.size()] != ':')
            continue;
        std::istringstream s(line.substr(key.size() + 1));
        int64_t value = -1;
        if (s >> value) return value;
    }
    return -1;
}
}  // namespace

std::optional<std::string> MachineFacts::MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        auto id = ReadLine(path);
        if (!id) continue;
        std::string lower = *id;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower.size() == 32 && std::all_of(lower.begin(), lower.end(),
                                              [](unsigned char c) { return std::isxdigit(c); }))
            return lower;
    }
    return std::nullopt;
}

std::string MachineFacts::Manufacturer() {
    if (auto v = AndroidSettings::ManufacturerOverride()) return *v;
    return ReadLine("/sys/class/dmi/id/sys_vendor").value_or("unknown");
}

std::string MachineFacts::Model() {
    if (auto v = AndroidSettings::ModelOverride()) return *v;
    return ReadLine("/sys/class/dmi/id/product_name").value_or("unknown");
}

MemoryFacts MachineFacts::Memory() {
    MemoryFacts m;
    const int64_t total = ReadKb("/proc/meminfo", "MemTotal");
    int64_t available = ReadKb("/proc/meminfo", "MemAvailable");
    if (available < 0) {
        // Kernels before 3.14 have no MemAvailable; free plus page cache is the old estimate.
        const int64_t free = ReadKb("/proc/meminfo", "MemFree");
        const int64_t cached = ReadKb("/proc/meminfo", "Cached");
        const int64_t buffers = ReadKb("/proc/meminfo", "Buffers");
        if (free >= 0)
            available = free + std::max<int64_t>(cached, 0) + std::max<int64_t>(buffers, 0);
    }
    if (total <= 0 || available < 0) return m;
    m.totalBytes = total * 1024;
    m.availableBytes = available * 1024;
    m.known = true;
    return m;
}

LocaleFacts MachineFacts::ParseLocale(const std::string& posixName) {
    std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
    std::string language = name.substr(0, name.find_first_of("_-"));
    std::string country =
        name.size() > language.size() ? name.substr(language.size() + 1) : std::string();
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return {language, country};
}

LocaleFacts MachineFacts::Locale() {
    if (auto v = AndroidSettings::LocaleOverride()) return ParseLocale(*v);
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return ParseLocale(value);
    }
    return ParseLocale("C");
}

int64_t MachineFacts::ProcessRssKb() {
    return std::max<int64_t>(ReadKb("/proc/self/status", "VmRSS"), 0);
}

int64_t MachineFacts::ProcessPssKb() {
    const int64_t pss = ReadKb("/proc/self/smaps_rollup", "Pss");
    return pss >= 0 ? pss : ProcessRssKb();
}

}  // namespace Engine::Android
