#include "engine/core/SystemInfo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* kFileName = "device_unique_id";

bool IsId(const std::string& s) {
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
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << id << '\n') || !out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

struct Cache {
    std::mutex mutex;
    std::string folder;
    std::string id;
};
Cache& C() {
    static Cache cache;
    return cache;
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    const std::string folder = Application::persistentDataPath();
    Cache& c = C();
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

}  // namespace Engine
