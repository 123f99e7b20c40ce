#include "vendor/android-plugins/PluginSettings.h"

#include <mutex>

#include "vendor/android-plugins/NetworkMonitor.h"

namespace Vendor::AndroidPlugins {

namespace {
struct Values {
    bool keychainReady = true;
    std::optional<std::string> installer;
    std::optional<bool> networkConnected;
    std::chrono::milliseconds pollInterval{2000};
    std::optional<int64_t> storeVersionCode;
    int64_t installedVersionCode = 1;
};
std::mutex& M() {
    static std::mutex m;
    return m;
}
Values& V() {
    static Values v;
    return v;
}
}  // namespace

void PluginSettings::Reset() {
    {
        std::lock_guard<std::mutex> lock(M());
        V() = Values();
    }
    NetworkMonitor::SourceChanged();
}

void PluginSettings::SetKeychainReady(bool ready) {
    std::lock_guard<std::mutex> lock(M());
    V().keychainReady = ready;
}
bool PluginSettings::KeychainReady() {
    std::lock_guard<std::mutex> lock(M());
    return V().keychainReady;
}

void PluginSettings::SetInstaller(std::optional<std::string> installer) {
    std::lock_guard<std::mutex> lock(M());
    V().installer = std::move(installer);
}
std::optional<std::string> PluginSettings::Installer() {
    std::lock_guard<std::mutex> lock(M());
    return V().installer;
}

void PluginSettings::SetNetworkConnected(std::optional<bool> connected) {
    {
        std::lock_guard<std::mutex> lock(M());
        V().networkConnected = connected;
    }
    NetworkMonitor::SourceChanged();
}
std::optional<bool> PluginSettings::NetworkConnectedOverride() {
    std::lock_guard<std::mutex> lock(M());
    return V().networkConnected;
}

void PluginSettings::SetNetworkPollInterval(std::chrono::milliseconds interval) {
    {
        std::lock_guard<std::mutex> lock(M());
        V().pollInterval = interval;
    }
    NetworkMonitor::SourceChanged();
}
std::chrono::milliseconds PluginSettings::NetworkPollInterval() {
    std::lock_guard<std::mutex> lock(M());
    return V().pollInterval;
}

}  // namespace Vendor::AndroidPlugins

namespace Vendor::AndroidPlugins {

void PluginSettings::SetStoreVersionCode(std::optional<int64_t> versionCode) {
    std::lock_guard<std::mutex> lock(M());
    V().storeVersionCode = versionCode;
}
std::optional<int64_t> PluginSettings::StoreVersionCode() {
    std::lock_guard<std::mutex> lock(M());
    return V().storeVersionCode;
}
void PluginSettings::SetInstalledVersionCode(int64_t versionCode) {
    std::lock_guard<std::mutex> lock(M());
    V().installedVersionCode = versionCode;
}
int64_t PluginSettings::InstalledVersionCode() {
    std::lock_guard<std::mutex> lock(M());
    return V().installedVersionCode;
}

}  // namespace Vendor::AndroidPlugins
