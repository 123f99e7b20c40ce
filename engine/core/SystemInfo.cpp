/*
 * Answers questions about the machine from Linux system calls, small system files and the
 * allocator. Apart from the device identifier, answers are read afresh on each call. The
 * identifier comes from memory, else from its file, else it is made at random and written out.
 * Figures that can't be read come back as fallback values such as -1, 0 or "Unknown".
 */
#include "engine/core/SystemInfo.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* kFileName = "device_unique_id";

bool IsId(const std::string& s) {
    // Upper-case digits and other lengths are refused, so a damaged file counts as having no id.
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewId() {
    std::random_device rd;
    std::string id;
    id.reserve(32);
    for (int i = 0; i < 4; ++i) {
        // Each random value gives eight zero-padded digits, so 255 becomes 000000ff, and four of
        // them make 32. The ninth byte holds the terminator.
        char buf[9];
        std::snprintf(buf, sizeof(buf), "%08x", static_cast<unsigned>(rd()));
        id += buf;
    }
    return id;
}

// Written beside the target and renamed over it, so a crash never leaves half an id.
bool Keep(const fs::path& file, const std::string& id) {
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << id << '\n') || !out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

// The id belongs to the folder stored with it; an empty id means nothing is cached yet.
struct Cache {
    std::mutex mutex;
    std::string folder;
    std::string id;
};
Cache& C() {
    static Cache cache;
    return cache;
}

std::mutex& PowerSupplyMutex() {
    // Never destroyed, so it stays usable while other statics are torn down at exit.
    static auto* m = new std::mutex();
    return *m;
}
std::string& PowerSupplyPath() {
    static auto* path = new std::string("/sys/class/power_supply");
    return *path;
}

std::string FirstWord(const fs::path& file) {
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
}
}  // namespace

void SystemInfo::SetPowerSupplyPath(std::string path) {
    std::lock_guard<std::mutex> lock(PowerSupplyMutex());
    PowerSupplyPath() = std::move(path);
}

float SystemInfo::batteryLevel() {
    fs::path root;
    {
        // The lock covers only the copy of the path; the file reads below run without it.
        std::lock_guard<std::mutex> lock(PowerSupplyMutex());
        root = PowerSupplyPath();
    }
    std::error_code ec;
    std::vector<fs::path> supplies;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        supplies.push_back(it->path());
    // Directory order is not stable; the first battery by name is.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (FirstWord(supply / "type") != "Battery") continue;
        const std::string capacity = FirstWord(supply / "capacity");
        try {
            size_t used = 0;
            const int percent = std::stoi(capacity, &used);
            // The whole word must be a number: "12x" parses as 12 but uses two of its three
            // characters, so it gives -1. A missing file gives an empty word, on which stoi
            // throws. The first battery decides either way; later ones aren't tried.
            if (used != capacity.size() || percent < 0 || percent > 100) return -1.0f;
            return static_cast<float>(percent) / 100.0f;
        } catch (const std::exception&) {
            return -1.0f;
        }
    }
    return -1.0f;
}

int32_t SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied in 64 bits before dividing: 2,097,152 pages of 4096 bytes make 8192 megabytes.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int64_t SystemInfo::allocatedHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    // Adds the bytes used inside the arenas to those in blocks mapped directly.
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

std::string SystemInfo::deviceUniqueIdentifier() {
    const std::string folder = Application::persistentDataPath();
    Cache& c = C();
    // Held during the file work too, so two threads asking for the first time together get the
    // same id.
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!c.id.empty() && c.folder == folder) return c.id;
    const fs::path file = fs::path(folder) / kFileName;
    std::string id;
    if (std::ifstream in(file); in) in >> id;
    if (!IsId(id)) {
        id = NewId();
        if (!Keep(file, id))
            Debug::LogWarning("The device identifier could not be saved in " + file.string() +
                              "; a new one is made at the next start");
    }
    c.folder = folder;
    c.id = id;
    return id;
}

std::string SystemInfo::operatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release + " (" + name.machine + ")";
}

std::string SystemInfo::deviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    // The whole line is taken, because a model name may contain spaces.
    if (in && std::getline(in, model) && !model.empty()) return model;
    utsname name{};
    if (uname(&name) == 0 && name.nodename[0] != 0) return name.nodename;
    return "Unknown";
}

}  // namespace Engine
