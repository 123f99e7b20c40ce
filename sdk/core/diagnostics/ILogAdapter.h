#pragma once

#include <exception>
#include <string>

#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/diagnostics/LogChannelType.h"

namespace Zantry::Moxel::Core::Diagnostics {

class ILogCategory;

// A destination of log lines (console, crash reporter). The text it gets already carries
// the category prefix; Format calls hand over the format and its arguments unformatted.
class ILogAdapter {
public:
    virtual ~ILogAdapter() = default;

    // Receives the lines of categories whose channel type contains every bit of this.
    virtual LogChannelType ChannelFilter() const = 0;

    virtual void Debug(const ILogCategory& category, const std::string& message) = 0;
    virtual void DebugFormat(const ILogCategory& category, const std::string& format,
                             const FormatArgs& args) = 0;
    virtual void Info(const ILogCategory& category, const std::string& message) = 0;
    virtual void InfoFormat(const ILogCategory& category, const std::string& format,
                            const FormatArgs& args) = 0;
    virtual void Warn(const ILogCategory& category, const std::string& message) = 0;
    virtual void WarnFormat(const ILogCategory& category, const std::string& format,
                            const FormatArgs& args) = 0;
    virtual void Error(const ILogCategory& category, const std::string& message) = 0;
    virtual void ErrorFormat(const ILogCategory& category, const std::string& format,
                             const FormatArgs& args) = 0;
    virtual void Exception(const ILogCategory& category, const std::exception& exception) = 0;
    virtual void Exception(const ILogCategory& category, const std::exception& exception,
                           const std::string& message) = 0;
    virtual void ExceptionFormat(const ILogCategory& category, const std::exception& exception,
                                 const std::string& format, const FormatArgs& args) = 0;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
