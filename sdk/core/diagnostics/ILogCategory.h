/*
 * Gives callers one interface for writing log lines under a named category, in the families Debug,
 * Info, Warn, Error and Exception. Within a family, a Tag method adds a tag to the text and a
 * Format method takes a template with its arguments. An implementation decides which lines pass
 * and where they go, while ThrowOrLog is built here on top of the virtual Exception method.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/diagnostics/LogChannelType.h"
#include "sdk/core/diagnostics/LogVerbosity.h"

namespace Zantry::Moxel::Core::Diagnostics {

// A named log category. Debug, Info and Warn lines pass the verbosity and switch gates;
// Error and Exception lines are always written. Safe to call from any thread.
class ILogCategory {
public:
    virtual ~ILogCategory() = default;

    virtual const std::string& Name() const = 0;
    // Matched against an adapter's ChannelFilter to choose who gets the lines.
    virtual LogChannelType ChannelType() const = 0;
    virtual LogVerbosity Verbosity() const = 0;

    virtual void Debug(const std::string& message) = 0;
    virtual void DebugTag(const std::string& tag, const std::string& message) = 0;
    // The args stay separate from the format so that an adapter can format them itself or pass
    // both on.
    virtual void DebugFormat(const std::string& format, const FormatArgs& args) = 0;
    virtual void DebugTagFormat(const std::string& tag, const std::string& format,
                                const FormatArgs& args) = 0;

    virtual void Info(const std::string& message) = 0;
    virtual void InfoTag(const std::string& tag, const std::string& message) = 0;
    virtual void InfoFormat(const std::string& format, const FormatArgs& args) = 0;
    virtual void InfoTagFormat(const std::string& tag, const std::string& format,
                               const FormatArgs& args) = 0;

    virtual void Warn(const std::string& message) = 0;
    virtual void WarnTag(const std::string& tag, const std::string& message) = 0;
    virtual void WarnFormat(const std::string& format, const FormatArgs& args) = 0;
    virtual void WarnTagFormat(const std::string& tag, const std::string& format,
                               const FormatArgs& args) = 0;

    virtual void Error(const std::string& message) = 0;
    virtual void ErrorTag(const std::string& tag, const std::string& message) = 0;
    virtual void ErrorFormat(const std::string& format, const FormatArgs& args) = 0;
    virtual void ErrorTagFormat(const std::string& tag, const std::string& format,
                                const FormatArgs& args) = 0;

    // Exception is a set of overloads: a class that overrides only some of them hides the others
    // from calls made through its own type.
    virtual void Exception(const std::exception& exception) = 0;
    virtual void Exception(const std::string& message) = 0;
    virtual void ExceptionFormat(const std::string& format, const FormatArgs& args) = 0;
    virtual void Exception(const std::exception& exception, const std::string& message) = 0;
    virtual void ExceptionTag(const std::exception& exception, const std::string& tag,
                              const std::string& message) = 0;
    virtual void ExceptionFormat(const std::exception& exception, const std::string& format,
                                 const FormatArgs& args) = 0;
    virtual void ExceptionTagFormat(const std::exception& exception, const std::string& tag,
                                    const std::string& format, const FormatArgs& args) = 0;

    // Builds an exception of type E from args and reports it instead of throwing it.
    template <class E, class... A>
    void ThrowOrLog(A&&... args) {
        // The object lives only until this call returns, so Exception has to finish with it by
        // then. The caller's code runs on afterwards, unlike after a throw.
        const E exception(std::forward<A>(args)...);
        Exception(exception);
    }
};

}  // namespace Zantry::Moxel::Core::Diagnostics
