#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/net/IConnectivityProvider.h"

namespace Zantry::Moxel::Core::Settings {
class CoreSettings;
}

namespace Zantry::Moxel::Core::Net {

// Fetches a check page every interval from a loop on the main thread: the page as
// expected is Connected, anything else Disconnected. The loop is held before its next
// request while the application is paused and goes on at once on resume. Start and stop
// may race on any threads and still leave at most one loop; with a lifecycle service they
// belong on the main thread, where its pause event lives.
class ConnectivityProbeProvider final : public IConnectivityProvider {
public:
    static constexpr int32_t DefaultPollingIntervalMs = 5000;
    static constexpr int32_t DefaultRequestTimeoutSeconds = 3;
    static constexpr const char* kTag = "ConnectivityProbeProvider";

    // One check: Connected, Disconnected, or Unknown when cancelled (which is ignored).
    using Probe = std::function<::Engine::Task<NetworkState>(::Engine::CancellationToken)>;

    // Every constructor throws InvalidOperationException off the main thread.
    // Settings are required (ArgumentNullException "settings").
    ConnectivityProbeProvider(const Settings::CoreSettings* settings,
                              std::shared_ptr<Engine::IEngineLifecycleService> lifecycle);
    ConnectivityProbeProvider();
    // An empty probeOverride means the provider's own HTTP check.
    ConnectivityProbeProvider(int32_t pollingIntervalMs, int32_t requestTimeoutSeconds,
                              std::string connectivityProbeUrl,
                              std::string connectivityProbeExpectedResponse,
                              std::shared_ptr<Engine::IEngineLifecycleService> lifecycle,
                              Probe probeOverride = {});
    ~ConnectivityProbeProvider() override;
    ConnectivityProbeProvider(const ConnectivityProbeProvider&) = delete;
    ConnectivityProbeProvider& operator=(const ConnectivityProbeProvider&) = delete;

    ChangedEvent& OnConnectivityChanged() override;
    NetworkState CurrentState() const override;
    void StartMonitoring() override;
    void StopMonitoring() override;

    // The provider's own check: a GET of the probe URL with the request time-out.
    ::Engine::Task<NetworkState> CheckConnectionAsync(::Engine::CancellationToken token) const;

    bool IsMonitoring() const;
    bool IsPaused() const;
    int32_t PollingIntervalMs() const;
    int32_t RequestTimeoutSeconds() const;
    const std::string& ConnectivityProbeUrl() const;
    const std::string& ConnectivityProbeExpectedResponse() const;

    struct State;

private:
    void OnApplicationPause(bool paused);

    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle_;
    std::shared_ptr<State> state_;
};

}  // namespace Zantry::Moxel::Core::Net
