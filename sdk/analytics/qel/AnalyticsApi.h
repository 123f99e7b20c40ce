#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Http {
class Client;
}

namespace Zantry::Moxel::Internal::Analytics {

// Sends the lines of one event file to the analytics gateway as one POST of a JSON array
// and says whether the gateway took them. Any thread; several uploads may run at once.
class AnalyticsApi {
public:
    static constexpr const char* kTag = "Analytics - Sender";
    static constexpr const char* kHttpLoggerTag = "Analytics - HttpLogger - ";
    // A gateway that never answers must not hold a file for ever.
    static constexpr std::chrono::milliseconds kRequestTimeout{100000};

    // Called once per upload, on the thread where the request finished; the status is none
    // when no response arrived.
    using Complete = std::function<void(bool succeeded, std::optional<int> statusCode)>;

    // Where upload outcomes are recorded (the in-app event record); called on the main
    // thread with the lines of the upload.
    struct DeliveryListener {
        std::function<void(const std::vector<std::string>& events)> sent;
        std::function<void(const std::vector<std::string>& events, const std::string& error)>
            failed;
    };

    static void SetAnalyticsGatewayUrl(std::string url);
    static std::string AnalyticsGatewayUrl();
    static void SetProxyServer(std::string proxyServer);
    static void SetHttpClient(std::shared_ptr<::Engine::Http::Client> httpClient);
    // The override when set, else the client made at the first upload (with the proxy
    // known then) and kept for the process.
    static std::shared_ptr<::Engine::Http::Client> DefaultZantryAnalyticsHttpClient();
    static void SetDeliveryListener(DeliveryListener listener);

    static void SendEvents(std::vector<std::string> events, const std::string& bundleId,
                           Complete complete);

    // "BadRequest", "InternalServerError", ...; the number for a code without a name.
    static std::string StatusCodeName(int statusCode);

    struct Internal {
        // Forgets the address, the proxy, the clients and the listener (tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
