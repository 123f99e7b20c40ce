#include "engine/android/AndroidSettings.h"

#include <mutex>

namespace Engine::Android {

namespace {
struct Values {
    int32_t sdkInt = AndroidSettings::kDefaultSdkInt;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::filesystem::path systemRoot = "/";
    std::optional<std::string> locale;
    std::optional<std::string> advertisingId;
    bool limitAdTracking = false;
    std::optional<std::string> appSetId;
    int32_t appSetScope = 1;
    int32_t applicationFlags = AndroidSettings::FLAG_ALLOW_BACKUP;
    std::optional<std::string> backupAgentName;
    bool activityAvailable = true;
    bool writesFail = false;
};

std::mutex& M() {
    static std::mutex m;
    return m;
}
Values& V() {
    static Values v;
    return v;
}

template <class F>
auto Locked(F&& f) {
    std::lock_guard<std::mutex> lock(M());
    return f(V());
}
}  // namespace

void AndroidSettings::Reset() {
    Locked([](Values& v) {
        v = Values();
        return 0;
    });
}

int32_t AndroidSettings::SdkInt() {
    return Locked([](Values& v) { return v.sdkInt; });
}
void AndroidSettings::SetSdkInt(int32_t value) {
    Locked([&](Values& v) { return v.sdkInt = value; });
}

void AndroidSettings::SetManufacturer(std::optional<std::string> value) {
    Locked([&](Values& v) {
        v.manufacturer = std::move(value);
        return 0;
    });
}
void AndroidSettings::SetModel(std::optional<std::string> value) {
    Locked([&](Values& v) {
        v.model = std::move(value);
        return 0;
    });
}
std::optional<std::string> AndroidSettings::ManufacturerOverride() {
    return Locked([](Values& v) { return v.manufacturer; });
}
std::optional<std::string> AndroidSettings::ModelOverride() {
    return Locked([](Values& v) { return v.model; });
}

void AndroidSettings::SetSystemRoot(const std::filesystem::path& root) {
    Locked([&](Values& v) {
        v.systemRoot = root.empty() ? std::filesystem::path("/") : root;
        return 0;
    });
}
std::filesystem::path AndroidSettings::SystemPath(const std::string& absolutePath) {
    std::filesystem::path root = Locked([](Values& v) { return v.systemRoot; });
    return root / std::filesystem::path(absolutePath).relative_path();
}

void AndroidSettings::SetLocale(std::optional<std::string> posixName) {
    Locked([&](Values& v) {
        v.locale = std::move(posixName);
        return 0;
    });
}
std::optional<std::string> AndroidSettings::LocaleOverride() {
    return Locked([](Values& v) { return v.locale; });
}

void AndroidSettings::SetAdvertisingId(std::optional<std::string> id) {
    Locked([&](Values& v) {
        v.advertisingId = std::move(id);
        return 0;
    });
}
std::optional<std::string> AndroidSettings::AdvertisingIdOverride() {
    return Locked([](Values& v) { return v.advertisingId; });
}
void AndroidSettings::SetLimitAdTracking(bool limited) {
    Locked([&](Values& v) { return v.limitAdTracking = limited; });
}
bool AndroidSettings::LimitAdTracking() {
    return Locked([](Values& v) { return v.limitAdTracking; });
}

void AndroidSettings::SetAppSetId(std::optional<std::string> id) {
    Locked([&](Values& v) {
        v.appSetId = std::move(id);
        return 0;
    });
}
std::optional<std::string> AndroidSettings::AppSetIdOverride() {
    return Locked([](Values& v) { return v.appSetId; });
}
void AndroidSettings::SetAppSetScope(int32_t scope) {
    Locked([&](Values& v) { return v.appSetScope = scope; });
}
int32_t AndroidSettings::AppSetScope() {
    return Locked([](Values& v) { return v.appSetScope; });
}

void AndroidSettings::SetApplicationInfo(int32_t flags,
                                         std::optional<std::string> backupAgentName) {
    Locked([&](Values& v) {
        v.applicationFlags = flags;
        v.backupAgentName = std::move(backupAgentName);
        return 0;
    });
}
int32_t AndroidSettings::ApplicationFlags() {
    return Locked([](Values& v) { return v.applicationFlags; });
}
std::optional<std::string> AndroidSettings::BackupAgentName() {
    return Locked([](Values& v) { return v.backupAgentName; });
}

void AndroidSettings::SetActivityAvailable(bool available) {
    Locked([&](Values& v) { return v.activityAvailable = available; });
}
bool AndroidSettings::ActivityAvailable() {
    return Locked([](Values& v) { return v.activityAvailable; });
}

void AndroidSettings::SetSharedPreferencesWritesFail(bool fail) {
    Locked([&](Values& v) { return v.writesFail = fail; });
}
bool AndroidSettings::SharedPreferencesWritesFail() {
    return Locked([](Values& v) { return v.writesFail; });
}

}  // namespace Engine::Android
