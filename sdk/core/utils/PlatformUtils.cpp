#include "sdk/core/utils/PlatformUtils.h"

#include <fstream>
#include <mutex>

#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
struct Facts {
    std::mutex mutex;
    std::string version;
    std::string versionCode = "0";
    std::string bundleId;
    std::string deviceModel;
};
Facts& F() {
    static Facts f;
    return f;
}

std::string ReadLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// The engine reports no device model of its own; the machine's product name stands in.
std::string MachineModel() {
    const std::string vendor = ReadLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = ReadLine("/sys/devices/virtual/dmi/id/product_name");
    if (vendor.empty() && product.empty()) return "unknown";
    if (vendor.empty() || product.empty()) return vendor + product;
    return vendor + " " + product;
}
}  // namespace

void PlatformUtils::Initialize() {
    const auto settings = Settings::SettingsAsset<Settings::CoreSettings>::Load();
    std::string versionCode = settings ? settings->VersionCode : std::string("0");
    std::string model = MachineModel();
    Facts& f = F();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.version = ::Engine::Application::version();
    f.versionCode = std::move(versionCode);
    f.bundleId = ::Engine::Application::identifier();
    f.deviceModel = std::move(model);
}

std::string PlatformUtils::Version() {
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().version;
}
std::string PlatformUtils::VersionCode() {
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().versionCode;
}
ApplicationInstallMode PlatformUtils::InstallMode() {
    return ApplicationInstallMode::Store;
}
::Engine::RuntimePlatform PlatformUtils::Platform() {
    return ::Engine::RuntimePlatform::Android;
}
std::string PlatformUtils::PlatformString() {
    return ENGINE_IOS ? "ios" : "android";
}
std::string PlatformUtils::BundleId() {
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().bundleId;
}
std::string PlatformUtils::DeviceModel() {
    std::lock_guard<std::mutex> lock(F().mutex);
    return F().deviceModel;
}
bool PlatformUtils::IsEditor() {
    return ENGINE_EDITOR;
}

}  // namespace Zantry::Moxel::Core::Utils
