/*
 * Launches the remote-config client inside a test, with a loopback server as its direct service.
 * Launch resets the process state, installs ports that record status events and runs the gate;
 * WaitForStart then pumps until the gate's callback has fired. The server's handler and the status
 * port share the reply and the recorded events with the test under one mutex. The refresh entries
 * and the host are global, so two fixtures must not be alive at once.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelIntegration.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel::Testing {

inline constexpr const char* kServerKey = "srv-key-Qx7Zt2";
inline constexpr const char* kStickyId = "sticky-device-0001";
inline constexpr const char* kSwitchKey =
    "Zantry.Moxel.Internal.RemoteConfig.HurlicTransportConfiguration";

// A document with the backend switch on, and a start-up time-out long enough for retries.
inline std::string SwitchOnDocument(int coins = 1) {
    // The coin count tells which source served a document: the direct reply below uses 2, against
    // the default of 1.
    return std::string(R"({"HurlicTestConfig": [{"coins": )") + std::to_string(coins) + R"(}], ")" +
           kSwitchKey +
           R"(": [{"enabled": true}], "Zantry.Moxel.Internal.RemoteConfig.RemoteConfigConfiguration": )"
           R"([{"initTimeoutInMillisecondsWithCache": 10000}]})";
}

// Supplies a device id every time, so creating the backend fetcher does not stop at NoDeviceId.
class FixedRequestContext final : public IZantryOrvelRequestContext {
public:
    std::string SessionId() override { return "session-1"; }
    bool TryGetStickyDeviceId(std::string& id) override {
        id = kStickyId;
        return true;
    }
};

// What the refresh controller's entries were asked for.
struct RefreshCalls {
    std::mutex mutex;
    std::vector<std::string> calls;

    // The entries capture this and sit in a global seam, so Uninstall has to run before the object
    // goes away.
    void Install() {
        auto& seam = ZantryOrvelRefreshSeam::Get();
        seam.promoteIdentityOnNextRefresh = [this](bool promote) {
            Add(promote ? "promote" : "no-promote");
        };
        seam.refreshAfterAccountChange = [this] { Add("account"); };
        seam.refreshAfterSignIn = [this]() -> std::optional<RefreshTask> {
            Add("sign-in");
            return std::nullopt;
        };
    }
    static void Uninstall() { ZantryOrvelRefreshSeam::Get() = {}; }
    void Add(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        // Hands over the list and empties it, so the next Take shows only the calls made since.
        return std::exchange(calls, {});
    }
};

// A launch of the client as the app makes it: the integration's ports, a direct service
// and, when asked, a TLS backend the client trusts.
class HurlicLaunchFixture {
public:
    HurlicLaunchFixture() {
        // The reply is looked up on each request, so DirectAnswers takes effect from the next one
        // without registering the handler again.
        direct.On("/api/settings", [this](const ::Engine::Testing::LoopbackServer::Seen&) {
            std::lock_guard lock(mutex);
            return directReply;
        });
        refresh.Install();
    }
    ~HurlicLaunchFixture() {
        // Runs before the members are destroyed, while the entries that point into refresh are
        // still valid.
        RefreshCalls::Uninstall();
        ZantryOrvelHost::Clear();
        direct.ReleaseAll();
    }

    // What a restart leaves, then the load-time hook and the host's start of the client.
    // `beforeStart` is the game's load-time hook.
    void Launch(const std::shared_ptr<::Engine::Http::Client>& client = nullptr,
                const std::function<void()>& beforeStart = {}) {
        // The reset comes first, so that the context, client and settings below belong to the new
        // launch.
        env.NewProcess();
        ZantryOrvelHost::Clear();
        ZantryOrvelHost::SetRequestContext(std::make_shared<FixedRequestContext>());
        if (client) ZantryOrvelManager::Internal::UseHttpClient(client);
        RemoteConfigSettings settings;
        settings.serviceAddresses.byServer = {direct.Url("/"), "", ""};
        settings.zantryOrvelInitTimeoutInMillisecondsWithoutCache = 10000;
        ZantryOrvelManager::SetSettings(settings);
        auto ports = ZantryOrvelIntegration::GatePorts();
        // Only the status port is replaced; the others stay as the integration provides them.
        ports.trackStatus = [this](RsConfigStatusOrigin, const ZantryOrvelInitAnalyticsInfo&,
                                   const std::string& message, const EventContextProperties& data) {
            std::lock_guard lock(mutex);
            statusMessages.push_back(message);
            statusData.push_back(data);
        };
        ZantryOrvelManager::SetPorts(ports);
        ZantryOrvelManager::ResetAndPrewarm();
        InstallZantryOrvelItemReader();
        // Cleared before Run, because the callback may arrive while Run is still going.
        continued = 0;
        if (beforeStart) beforeStart();
        RemoteConfigGate::Run(settings, [this] { ++continued; });
    }
    bool WaitForStart() {
        // Twice the 10000 ms start-up limits used here, so a launch that continues only on its
        // time-out is still seen.
        return env.PumpUntil([this] { return continued.load() > 0; }, std::chrono::seconds(20));
    }
    std::string StatusText(const std::string& key) {
        std::lock_guard lock(mutex);
        if (statusData.empty()) return "<no status event>";
        const ContextValue* value = statusData.back().Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : "<none>";
    }
    void DirectAnswers(::Engine::Testing::LoopbackServer::Reply reply) {
        std::lock_guard lock(mutex);
        directReply = std::move(reply);
    }

    RemoteConfigTestEnvironment env;
    RefreshCalls refresh;
    std::mutex mutex;
    ::Engine::Testing::LoopbackServer::Reply directReply =
        ::Engine::Testing::LoopbackServer::Reply::Text(SwitchOnDocument(2));
    // Both lists keep growing over repeated launches; Launch does not clear them.
    std::vector<std::string> statusMessages;
    std::vector<EventContextProperties> statusData;
    std::atomic<int> continued{0};
    // Last, so it stops (and its handler, which reads the members above, ends) before they go.
    ::Engine::Testing::LoopbackServer direct;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Testing
