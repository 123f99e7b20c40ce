/*
 * Turns SDK log calls into engine log lines. The plain and format methods end in WriteLine, and
 * the exception methods end in WriteException, directly or by way of WriteWrapped. Both endings
 * first write to the handler given by EngineLogHandler::DefaultLogAdapter and then notify the
 * engine's log-message listeners, with an empty stack trace. No state is kept between calls.
 */
#include "sdk/core/diagnostics/EngineLogAdapter.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "sdk/core/diagnostics/ChainedException.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/EngineLogHandler.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
using ::Engine::LogType;

// Written straight to the saved handler, the line skips the engine's own Debug path; it
// is still reported to the engine's log-message listeners like every other line.
void WriteLine(LogType type, const std::string& text) {
    EngineLogHandler::DefaultLogAdapter()->LogFormat(type, nullptr, text);
    ::Engine::Application::NotifyLogMessage(text, std::string(), type);
}

// Listeners take text rather than an exception object, so they get the "Type: message" form, while
// the handler gets the exception itself.
void WriteException(const std::exception& exception) {
    EngineLogHandler::DefaultLogAdapter()->LogException(exception, nullptr);
    ::Engine::Application::NotifyLogMessage(ExceptionExtensions::ToText(exception), std::string(),
                                            LogType::Exception);
}

// The message becomes the outer exception and the original its cause. The original is known only
// by reference, so Capture makes a copy that the wrapper can own. The wrapper lives only until
// this call returns.
void WriteWrapped(const std::exception& exception, const std::string& message) {
    const ChainedException wrapper(message, ExceptionExtensions::Capture(exception));
    WriteException(wrapper);
}
}  // namespace

// The category is not used here or in the methods below, so any category name meant for the output
// must already be part of the message.
void EngineLogAdapter::Debug(const ILogCategory&, const std::string& message) {
    WriteLine(LogType::Log, message);
}
void EngineLogAdapter::DebugFormat(const ILogCategory&, const std::string& format,
                                   const FormatArgs& args) {
    WriteLine(LogType::Log, CompositeFormat::Format(format, args));
}
// Info is written with the same engine type as Debug, so the two levels cannot be told apart in
// the engine's log.
void EngineLogAdapter::Info(const ILogCategory&, const std::string& message) {
    WriteLine(LogType::Log, message);
}
void EngineLogAdapter::InfoFormat(const ILogCategory&, const std::string& format,
                                  const FormatArgs& args) {
    WriteLine(LogType::Log, CompositeFormat::Format(format, args));
}
void EngineLogAdapter::Warn(const ILogCategory&, const std::string& message) {
    WriteLine(LogType::Warning, message);
}
void EngineLogAdapter::WarnFormat(const ILogCategory&, const std::string& format,
                                  const FormatArgs& args) {
    WriteLine(LogType::Warning, CompositeFormat::Format(format, args));
}
void EngineLogAdapter::Error(const ILogCategory&, const std::string& message) {
    WriteLine(LogType::Error, message);
}
void EngineLogAdapter::ErrorFormat(const ILogCategory&, const std::string& format,
                                   const FormatArgs& args) {
    WriteLine(LogType::Error, CompositeFormat::Format(format, args));
}
// Without a message no wrapper is made, so the reported text starts with the exception's own type
// name.
void EngineLogAdapter::Exception(const ILogCategory&, const std::exception& exception) {
    WriteException(exception);
}
void EngineLogAdapter::Exception(const ILogCategory&, const std::exception& exception,
                                 const std::string& message) {
    WriteWrapped(exception, message);
}
// The format is expanded first, so the wrapper carries finished text.
void EngineLogAdapter::ExceptionFormat(const ILogCategory&, const std::exception& exception,
                                       const std::string& format, const FormatArgs& args) {
    WriteWrapped(exception, CompositeFormat::Format(format, args));
}

}  // namespace Zantry::Moxel::Core::Diagnostics
