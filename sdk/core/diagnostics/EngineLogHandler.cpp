/*
 * Swaps itself in as the engine's log handler and forwards what its filters let through to the
 * handler it replaced. That replaced handler is kept in one process-wide slot, shared by every
 * instance and by code that writes around the capture through DefaultLogAdapter.
 */
#include "sdk/core/diagnostics/EngineLogHandler.h"

#include <mutex>

#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
using ::Engine::LogType;

struct Saved {
    std::mutex mutex;
    std::shared_ptr<::Engine::ILogHandler> previous;
};
Saved& S() {
    static Saved s;
    return s;
}

// Returns a copy of the shared pointer, so the lock is free again before anyone logs through the
// handler and the handler stays alive during the call.
std::shared_ptr<::Engine::ILogHandler> Previous() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().previous;
}
}  // namespace

EngineLogHandler::EngineLogHandler(bool filterByVerbosity, LogVerbosity verbosity,
                                   std::shared_ptr<const ILogFilter> filter)
    : filterByVerbosity_(filterByVerbosity), verbosity_(verbosity), filter_(std::move(filter)) {}

std::shared_ptr<::Engine::ILogHandler> EngineLogHandler::DefaultLogAdapter() {
    if (auto previous = Previous()) return previous;
    return ::Engine::Debug::GetLogHandler();
}

void EngineLogHandler::ForgetSavedHandler() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().previous.reset();
}

void EngineLogHandler::Attach() {
    const std::shared_ptr<::Engine::ILogHandler> current = ::Engine::Debug::GetLogHandler();
    if (current.get() == this) return;
    // Saving another EngineLogHandler here would chain two captures: lines would be filtered
    // twice, and Detach would put the older capture back instead of the engine's own handler.
    if (!dynamic_cast<EngineLogHandler*>(current.get())) {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().previous = current;
    }
    ::Engine::Debug::SetLogHandler(shared_from_this());
}

void EngineLogHandler::Detach() {
    // If another handler has taken over since, restoring the saved one would throw that handler
    // out.
    if (::Engine::Debug::GetLogHandler().get() != this) return;
    ::Engine::Debug::SetLogHandler(Previous());
}

bool EngineLogHandler::Drops(LogType type, const std::string& message) const {
    // Errors and asserts pass before either filter is consulted, even when their text starts with
    // a filtered prefix.
    if (type == LogType::Error || type == LogType::Assert) return false;
    if (filterByVerbosity_) {
        if (verbosity_ == LogVerbosity::Error) return true;
        // With verbosity Warning, a Log line is dropped here, while a Warning line goes on to the
        // prefix filter.
        if (verbosity_ == LogVerbosity::Warning && type != LogType::Warning) return true;
    }
    return filter_ && filter_->ShouldFilter(message);
}

void EngineLogHandler::LogFormat(LogType type, const ::Engine::Object* context,
                                 const std::string& message) {
    if (Drops(type, message)) return;
    // When no handler is saved while this one is attached, DefaultLogAdapter returns this object,
    // and forwarding would recurse without end.
    if (auto previous = DefaultLogAdapter(); previous && previous.get() != this)
        previous->LogFormat(type, context, message);
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
        CoreLogger::External().ErrorFormat(message, {});
}

// Exceptions do not go through Drops, so neither filter can hold them back.
void EngineLogHandler::LogException(const std::exception& exception,
                                    const ::Engine::Object* context) {
    if (auto previous = DefaultLogAdapter(); previous && previous.get() != this)
        previous->LogException(exception, context);
    CoreLogger::External().Exception(exception);
}

}  // namespace Zantry::Moxel::Core::Diagnostics
