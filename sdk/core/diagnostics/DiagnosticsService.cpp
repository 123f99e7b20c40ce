/*
 * Keeps the logging settings as they were at construction and manages the adapter list, the engine
 * capture handler and the subscription to the engine's log event. One mutex guards the adapter
 * pointer, the handler pointer and the listening flag; it is released before calls into the
 * engine. Lines from the engine's event travel through OnApplicationLog to the subscribers of this
 * service's own event. Dispose ends both the capture and the subscription.
 */
#include "sdk/core/diagnostics/DiagnosticsService.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/EngineLogHandler.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/diagnostics/LogFilter.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
using LogHandler =
    ::Engine::Delegate<void(const std::string&, const std::string&, ::Engine::LogType)>;
}  // namespace

// The adapter list starts as an empty vector, not a null pointer, so Adapters and Register can
// dereference it without a check.
DiagnosticsService::DiagnosticsService(const IZantryLogSettings& settings)
    : enableLogTimestamps_(settings.LogAddTimestamp()),
      captureEngineLogs_(settings.CaptureEngineLogs()),
      logFilteringSettings_(settings.LogFilteringSettings()),
      verbosity_(settings.LogVerbosityRelease()),
      adapters_(std::make_shared<const std::vector<std::shared_ptr<ILogAdapter>>>()) {}

DiagnosticsService::~DiagnosticsService() = default;

std::vector<std::shared_ptr<ILogAdapter>> DiagnosticsService::Adapters() const {
    std::shared_ptr<const std::vector<std::shared_ptr<ILogAdapter>>> snapshot;
    {
        // Only the pointer is copied under the lock. A published vector is not modified
        // afterwards, so its elements can be copied once the lock is released.
        std::lock_guard<std::mutex> lock(mutex_);
        snapshot = adapters_;
    }
    return *snapshot;
}

void DiagnosticsService::Register(std::shared_ptr<ILogAdapter> adapter) {
    if (!adapter) {
        ThrowOrLog<::Engine::ArgumentNullException>("adapter cannot be null");
        return;
    }
    // Copy, append and swap share one lock; otherwise two concurrent registrations could start
    // from the same list and one would be lost. Duplicates are not checked, so registering an
    // adapter twice lists it twice.
    std::lock_guard<std::mutex> lock(mutex_);
    auto next = std::make_shared<std::vector<std::shared_ptr<ILogAdapter>>>(*adapters_);
    next->push_back(std::move(adapter));
    adapters_ = std::move(next);
}

std::shared_ptr<EngineLogHandler> DiagnosticsService::Handler() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handler_;
}

void DiagnosticsService::StartCaptureEngineLogs() {
    if (!captureEngineLogs_) return;
    std::shared_ptr<EngineLogHandler> handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The handler is built on the first start and kept, so a start after a stop attaches the
        // same object again.
        if (!handler_)
            handler_ = std::make_shared<EngineLogHandler>(
                logFilteringSettings_.FilterEngineLogsWithVerbosity, verbosity_,
                std::make_shared<LogFilter>(logFilteringSettings_.EnablePrefixLogFiltering,
                                            logFilteringSettings_.LogFilteringPrefixes));
        handler = handler_;
    }
    // Runs after the mutex is released, because Attach calls into the engine and takes a lock of
    // its own.
    handler->Attach();
}

void DiagnosticsService::StopCaptureEngineLogs() {
    if (auto handler = Handler()) handler->Detach();
}

void DiagnosticsService::StartListeningForApplicationLogs() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (listening_) return;
        listening_ = true;
    }
    std::weak_ptr<DiagnosticsService> weak = weak_from_this();
    ::Engine::Application::logMessageReceived().Add(LogHandler::Keyed(
        static_cast<const void*>(this),
        [weak](const std::string& message, const std::string& stackTrace, ::Engine::LogType type) {
            if (auto self = weak.lock()) self->OnApplicationLog(message, stackTrace, type);
        }));
}

void DiagnosticsService::OnApplicationLog(const std::string& message, const std::string& stackTrace,
                                          ::Engine::LogType type) {
    if (!onLogReceived_.Empty()) onLogReceived_.Invoke(message, stackTrace, type);
}

void DiagnosticsService::Dispose() {
    StopCaptureEngineLogs();
    bool wasListening = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wasListening = listening_;
        // Cleared under the lock, so a second Dispose finds false and skips the removal.
        listening_ = false;
    }
    // The removal is keyed by `this`, the key used when subscribing; the empty lambda only fills
    // the delegate's signature.
    if (wasListening)
        ::Engine::Application::logMessageReceived().Remove(
            LogHandler::Keyed(static_cast<const void*>(this),
                              [](const std::string&, const std::string&, ::Engine::LogType) {}));
}

void DiagnosticsService::WriteError(const std::exception& exception) {
    EngineLogHandler::DefaultLogAdapter()->LogFormat(
        ::Engine::LogType::Error, nullptr,
        CompositeFormat::Format("{0}", {ExceptionExtensions::ToText(exception)}));
}

}  // namespace Zantry::Moxel::Core::Diagnostics
