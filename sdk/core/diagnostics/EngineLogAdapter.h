/*
 * Declares the adapter that maps the SDK's log levels onto engine log types. It has no fields, so
 * calls share nothing through the adapter itself, and the handler to write to is looked up for
 * each line.
 */
#pragma once

#include "sdk/core/diagnostics/ILogAdapter.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The console: writes through the engine's handler as it was before the SDK's capture
// handler replaced it, so SDK lines are neither filtered nor captured a second time.
class EngineLogAdapter final : public ILogAdapter {
public:
    // Lines copied from the engine to CoreLogger.External are meant for the remote channel only,
    // so a local adapter does not echo them to the console.
    LogChannelType ChannelFilter() const override { return LogChannelType::Local; }

    // The plain variants pass the message on as it is, so placeholders such as {0} are expanded
    // only by the Format variants.
    void Debug(const ILogCategory& category, const std::string& message) override;
    void DebugFormat(const ILogCategory& category, const std::string& format,
                     const FormatArgs& args) override;
    void Info(const ILogCategory& category, const std::string& message) override;
    void InfoFormat(const ILogCategory& category, const std::string& format,
                    const FormatArgs& args) override;
    void Warn(const ILogCategory& category, const std::string& message) override;
    void WarnFormat(const ILogCategory& category, const std::string& format,
                    const FormatArgs& args) override;
    void Error(const ILogCategory& category, const std::string& message) override;
    void ErrorFormat(const ILogCategory& category, const std::string& format,
                     const FormatArgs& args) override;
    void Exception(const ILogCategory& category, const std::exception& exception) override;
    void Exception(const ILogCategory& category, const std::exception& exception,
                   const std::string& message) override;
    void ExceptionFormat(const ILogCategory& category, const std::exception& exception,
                         const std::string& format, const FormatArgs& args) override;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
