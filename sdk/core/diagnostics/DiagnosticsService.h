#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/diagnostics/IZantryLogSettings.h"

namespace Zantry::Moxel::Core::Diagnostics {

class EngineLogHandler;

// Built once at load time from the log settings; the only verbosity read at run time is
// the settings' release verbosity. Owned through a shared pointer (the locator's): the
// engine's log callback holds it weakly, so a service that goes away is never called.
class DiagnosticsService final : public IDiagnosticsService,
                                 public std::enable_shared_from_this<DiagnosticsService> {
public:
    explicit DiagnosticsService(const IZantryLogSettings& settings);
    ~DiagnosticsService() override;

    bool EnableLogTimestamps() const override { return enableLogTimestamps_; }
    bool CaptureEngineLogs() const { return captureEngineLogs_; }
    bool RuntimeDebugLogsEnabled() const override {
        return runtimeDebugLogsEnabled_.load(std::memory_order_relaxed);
    }
    void SetRuntimeDebugLogsEnabled(bool enabled) override {
        runtimeDebugLogsEnabled_.store(enabled, std::memory_order_relaxed);
    }
    const Diagnostics::LogFilteringSettings& LogFilteringSettings() const override {
        return logFilteringSettings_;
    }
    LogVerbosity Verbosity() const override { return verbosity_; }

    std::vector<std::shared_ptr<ILogAdapter>> Adapters() const override;
    void Register(std::shared_ptr<ILogAdapter> adapter) override;
    void StartCaptureEngineLogs() override;
    void StopCaptureEngineLogs() override;
    void StartListeningForApplicationLogs() override;
    LogReceivedEvent& OnLogReceivedEvent() override { return onLogReceived_; }
    void Dispose() override;

    // The capture handler, once a capture was started.
    std::shared_ptr<EngineLogHandler> Handler() const;

    // Builds an exception of type E and writes it at engine log type Error through the
    // engine's saved handler instead of throwing it.
    template <class E, class... A>
    static void ThrowOrLog(A&&... args) {
        const E exception(std::forward<A>(args)...);
        WriteError(exception);
    }

private:
    static void WriteError(const std::exception& exception);
    void OnApplicationLog(const std::string& message, const std::string& stackTrace,
                          ::Engine::LogType type);

    const bool enableLogTimestamps_;
    const bool captureEngineLogs_;
    const Diagnostics::LogFilteringSettings logFilteringSettings_;
    const LogVerbosity verbosity_;
    std::atomic<bool> runtimeDebugLogsEnabled_{true};

    mutable std::mutex mutex_;
    // Copy-on-write, so a line fans out over a snapshot while adapters are registered.
    std::shared_ptr<const std::vector<std::shared_ptr<ILogAdapter>>> adapters_;
    std::shared_ptr<EngineLogHandler> handler_;
    bool listening_ = false;
    LogReceivedEvent onLogReceived_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
