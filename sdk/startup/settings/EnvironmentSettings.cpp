/*
 * Reads and writes the tester's server and proxy choices and turns a server into the names used in
 * addresses and environments. The server is stored as a number in the Blackboard, with a default
 * by build type when nothing is stored; the proxy is a plain string in PlayerPrefs.
 */
#include "sdk/startup/settings/EnvironmentSettings.h"

#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/diagnostics/CompositeFormat.h"

namespace Zantry::Moxel {

using Common::Blackboard;

EnvironmentSettings::Server EnvironmentSettings::DefaultServerFor(bool developmentBuild) {
    return developmentBuild ? Server::Staging : Server::Tech;
}

EnvironmentSettings::Server EnvironmentSettings::DefaultServer() {
    static const Server server = DefaultServerFor(kDevelopmentBuild);
    return server;
}

EnvironmentSettings::Server EnvironmentSettings::GetAnalyticsServer() {
    // Server has a fixed int32_t base, so the cast keeps any stored number: 5 comes back as 5, and
    // the name functions below deal with it.
    return static_cast<Server>(
        Blackboard::Get<int32_t>(kAnalyticsServerKey, static_cast<int32_t>(DefaultServer())));
}

void EnvironmentSettings::SaveAnalyticsServer(Server server) {
    Blackboard::SetPersistent(kAnalyticsServerKey, static_cast<int32_t>(server));
}

// False while only the default applies; saving a value equal to the default still makes it true.
bool EnvironmentSettings::IsHaveValueSaved() {
    return Blackboard::HasKey(kAnalyticsServerKey);
}

std::string EnvironmentSettings::ServerName(Server server) {
    switch (server) {
        case Server::Tech:
            return "Tech";
        case Server::Staging:
            return "Staging";
        case Server::Dev:
            return "Dev";
    }
    // Reached only by values outside the enumeration, so 5 becomes "5".
    return std::to_string(static_cast<int32_t>(server));
}

std::string EnvironmentSettings::GetAnalyticsURL(std::string_view pattern) {
    return Core::Diagnostics::CompositeFormat::Format(pattern, {ServerName(GetAnalyticsServer())});
}

std::string EnvironmentSettings::GetProxyServer() {
    return Engine::PlayerPrefs::GetString(kProxyServerKey, "");
}

void EnvironmentSettings::SaveProxyServer(const std::string& proxy) {
    Engine::PlayerPrefs::SetString(kProxyServerKey, proxy);
}

std::string EnvironmentSettings::GetLowerCaseEnvironmentFromServer(Server server) {
    switch (server) {
        case Server::Tech:
            return "production";
        case Server::Staging:
        case Server::Dev:
            return "sandbox";
    }
    return "unknown";
}

}  // namespace Zantry::Moxel
