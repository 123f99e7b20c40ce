#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "sdk/core/IDisposable.h"
#include "sdk/core/diagnostics/ILogAdapter.h"
#include "sdk/core/diagnostics/LogFilteringSettings.h"
#include "sdk/core/diagnostics/LogVerbosity.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The process-wide log settings, adapters, engine-log capture and log-received event.
class IDiagnosticsService : public IDisposable {
public:
    // (message, stack trace, engine log type)
    using LogReceivedEvent =
        ::Engine::Event<const std::string&, const std::string&, ::Engine::LogType>;

    virtual bool EnableLogTimestamps() const = 0;
    virtual bool RuntimeDebugLogsEnabled() const = 0;
    virtual void SetRuntimeDebugLogsEnabled(bool enabled) = 0;
    virtual const Diagnostics::LogFilteringSettings& LogFilteringSettings() const = 0;
    virtual LogVerbosity Verbosity() const = 0;
    // A snapshot of the registered adapters, in registration order.
    virtual std::vector<std::shared_ptr<ILogAdapter>> Adapters() const = 0;
    virtual void Register(std::shared_ptr<ILogAdapter> adapter) = 0;
    virtual void StartCaptureEngineLogs() = 0;
    virtual void StopCaptureEngineLogs() = 0;
    virtual void StartListeningForApplicationLogs() = 0;
    // Raised on the main thread for every line the engine reports, SDK lines included.
    virtual LogReceivedEvent& OnLogReceivedEvent() = 0;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
