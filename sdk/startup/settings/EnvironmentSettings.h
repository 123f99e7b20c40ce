#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zantry::Moxel {

// The tester's choice of analytics server (a persisted Blackboard value) and proxy (a key of
// the engine's key-value store), both set from the in-app debugger.
class EnvironmentSettings {
public:
    enum class Server : int32_t { Tech = 0, Staging = 1, Dev = 2 };

    static constexpr const char* kAnalyticsServerKey = "AnalyticsServer";
    static constexpr const char* kProxyServerKey = "ProxyServer";

    // The stored server, else the default server. A stored number outside the enumeration
    // is returned as it is (it names no server: "unknown" below).
    static Server GetAnalyticsServer();
    static void SaveAnalyticsServer(Server server);
    static bool IsHaveValueSaved();

    // The pattern with the server's name ("Tech", "Staging", "Dev") as argument {0}.
    static std::string GetAnalyticsURL(std::string_view pattern);

    // Empty when none is stored.
    static std::string GetProxyServer();
    static void SaveProxyServer(const std::string& proxy);

    // Tech "production", Staging and Dev "sandbox", anything else "unknown".
    static std::string GetLowerCaseEnvironmentFromServer(Server server);

    // "Tech", "Staging", "Dev"; the number for a value outside the enumeration.
    static std::string ServerName(Server server);

    // Staging in a development build, Tech otherwise; fixed for the process.
    static Server DefaultServer();
    static Server DefaultServerFor(bool developmentBuild);
    // A build with assertions (no NDEBUG) is a development build, as for the SDK's log
    // settings.
#ifdef NDEBUG
    static constexpr bool kDevelopmentBuild = false;
#else
    static constexpr bool kDevelopmentBuild = true;
#endif
};

}  // namespace Zantry::Moxel
