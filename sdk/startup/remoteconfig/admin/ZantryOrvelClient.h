#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminRecords.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServerType.h"

namespace Engine::Http {
class Client;
}

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {

// A failed admin call; its message is what the debugger pages show.
class ZantryOrvelAdminException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remote-configuration admin service of one server type. Requests run on the HTTP
// client's threads; every answer (success or failure) is posted to the main thread, once
// per call. Without a configured endpoint nothing is sent and the call fails with
// NotConfiguredMessage.
class ZantryOrvelClient {
public:
    static constexpr const char* NotConfiguredMessage =
        "The admin service is not configured in this build.";
    static constexpr const char* ApiKeyHeader = "X-API-KEY";

    template <class T>
    using OnSuccess = std::function<void(T)>;
    using OnError = std::function<void(const ZantryOrvelAdminException&)>;

    // The endpoint the build (or an override) gives for this server type.
    explicit ZantryOrvelClient(ZantryOrvelServerType server);
    explicit ZantryOrvelClient(ZantryOrvelAdminEndpoint endpoint,
                               std::shared_ptr<::Engine::Http::Client> http = nullptr);
    // For the server type stored by the debugger (ZantryOrvelPersistentData::SavedServer).
    static ZantryOrvelClient ForSavedServer();

    bool IsConfigured() const { return endpoint_.IsConfigured(); }

    // The version of the app with this bundle id in this status; none when the service
    // knows no such version.
    void GetVersion(const std::string& bundleId, Status status,
                    OnSuccess<std::optional<ZoVersion>> onSuccess, OnError onError) const;
    // The version's A/B tests in any of these states, with their cohorts.
    void GetAbTests(const std::string& versionId, const std::vector<ZoAbTestState>& states,
                    OnSuccess<std::vector<ZoAbTest>> onSuccess, OnError onError) const;
    void GetSegments(const std::string& versionId, OnSuccess<std::vector<ZoSegment>> onSuccess,
                     OnError onError) const;
    void GetSandboxes(const std::string& appId, OnSuccess<std::vector<ZoSandbox>> onSuccess,
                      OnError onError) const;

private:
    // Sends a GET of base + target; parse turns the body of a 2xx answer into the value.
    // A 404 answer calls onNotFound when one is given.
    template <class T>
    void Get(const std::string& target, std::function<T(const std::string&)> parse,
             OnSuccess<T> onSuccess, OnError onError,
             std::function<T()> onNotFound = nullptr) const;

    ZantryOrvelAdminEndpoint endpoint_;
    std::shared_ptr<::Engine::Http::Client> http_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
