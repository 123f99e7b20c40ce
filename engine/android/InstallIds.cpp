#include "engine/android/InstallIds.h"

#include <cstdio>
#include <functional>
#include <mutex>
#include <random>

#include "engine/android/AndroidProcess.h"
#include "engine/android/SharedPreferencesFile.h"

namespace Engine::Android {

namespace {
uint64_t Random64() {
    static std::mutex m;
    static std::mt19937_64 gen{[] {
        std::random_device rd;
        return (static_cast<uint64_t>(rd()) << 32) ^ rd();
    }()};
    std::lock_guard<std::mutex> lock(m);
    return gen();
}

std::string Hex64(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof(buf), "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string Kept(const std::string& key, const std::function<std::string()>& make) {
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    auto store = SharedPreferencesFile::Open(AndroidProcess::Current()->dataFolder / "system" /
                                             "settings_secure.prefs");
    if (auto v = store->Get(key))
        if (auto s = std::get_if<std::string>(&*v); s && !s->empty()) return *s;
    std::string id = make();
    store->Apply({{key, SharedPreferencesFile::Value(id)}});
    return id;
}
}  // namespace

std::string InstallIds::AndroidId() {
    return Kept("android_id", [] { return Hex64(Random64()); });
}

std::string InstallIds::AdvertisingId() {
    return Kept("advertising_id", NewUuid);
}

std::string InstallIds::AppSetId() {
    return Kept("app_set_id", NewUuid);
}

std::string InstallIds::NewUuid() {
    uint64_t hi = Random64();
    uint64_t lo = Random64();
    hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // IETF variant
    const std::string h = Hex64(hi);
    const std::string l = Hex64(lo);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + l.substr(0, 4) +
           "-" + l.substr(4);
}

}  // namespace Engine::Android
