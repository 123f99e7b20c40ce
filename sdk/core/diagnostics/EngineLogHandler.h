#pragma once

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "sdk/core/diagnostics/ILogFilter.h"
#include "sdk/core/diagnostics/LogVerbosity.h"

namespace Zantry::Moxel::Core::Diagnostics {

// Stands in for the engine's log handler: filters engine lines by verbosity and prefix,
// passes the rest to the handler it replaced, and copies errors and exceptions to
// CoreLogger.External (remote channel only). The engine may call it from any thread.
class EngineLogHandler final : public ::Engine::ILogHandler,
                               public std::enable_shared_from_this<EngineLogHandler> {
public:
    EngineLogHandler(bool filterByVerbosity, LogVerbosity verbosity,
                     std::shared_ptr<const ILogFilter> filter);

    // Becomes the engine's handler; the handler it replaces is saved, unless that is
    // itself one of these.
    void Attach();
    // Puts the saved handler back when this one is the engine's current handler.
    void Detach();

    void LogFormat(::Engine::LogType type, const ::Engine::Object* context,
                   const std::string& message) override;
    void LogException(const std::exception& exception, const ::Engine::Object* context) override;

    // The engine's handler from before the first attach; while none is saved, the
    // engine's current handler.
    static std::shared_ptr<::Engine::ILogHandler> DefaultLogAdapter();
    // Drops the saved handler, so DefaultLogAdapter follows the engine's current one
    // again (a fresh engine handler in tests).
    static void ForgetSavedHandler();

    bool FilterByVerbosity() const { return filterByVerbosity_; }
    LogVerbosity Verbosity() const { return verbosity_; }

private:
    bool Drops(::Engine::LogType type, const std::string& message) const;

    const bool filterByVerbosity_;
    const LogVerbosity verbosity_;
    const std::shared_ptr<const ILogFilter> filter_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
