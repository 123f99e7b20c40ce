/*
 * Carries a log line from the caller to the adapters. The public methods add a tag if there is one
 * and hand over to Write or WriteFormat, which fetch the service, apply the gates, add the prefix
 * once and let FanOut call the matching adapters. The Exception methods skip the gates and go to
 * FanOut directly. The service is looked up on first use and then kept under serviceMutex_, which
 * is not held while adapters run.
 */
#include "sdk/core/diagnostics/LogCategory.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/EngineLogAdapter.h"
#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
bool IsBlank(const std::string& s) {
    // An empty string counts as blank, because all_of is true for an empty range. The unsigned
    // char parameter keeps isspace within the values it accepts.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
std::string Tagged(const std::string& tag, const std::string& text) {
    return "[" + tag + "] " + text;
}
}  // namespace

LogCategory::LogCategory(const std::string& contextName, const std::string& name,
                         LogChannelType channelType)
    : channelType_(channelType) {
    if (IsBlank(name)) {
        // Set before the report, since the adapters are handed this category and may ask for its
        // name. The virtual call inside ThrowOrLog reaches this class's own Exception, and the
        // members are already built when the body runs.
        name_ = "Unknown";
        ThrowOrLog<::Engine::ArgumentException>("Category name cannot be null or whitespace");
    } else {
        name_ = contextName + "." + name;
    }
}

std::shared_ptr<ILogAdapter> LogCategory::DefaultAdapter() {
    // Never destroyed: pool threads may still log while statics are torn down at exit.
    static const auto* adapter =
        new std::shared_ptr<ILogAdapter>(std::make_shared<EngineLogAdapter>());
    return *adapter;
}

std::shared_ptr<IDiagnosticsService> LogCategory::Service() const {
    {
        std::lock_guard<std::mutex> lock(serviceMutex_);
        if (service_) return service_;
    }
    std::shared_ptr<IDiagnosticsService> found;
    // Looked up without holding the mutex, which is not recursive: a lookup that logged through
    // this category would otherwise lock it twice. On failure nothing is stored, so the next line
    // tries again.
    if (!ZantryMoxelServices::TryGet<IDiagnosticsService>(found)) return nullptr;
    std::lock_guard<std::mutex> lock(serviceMutex_);
    // Another thread may have stored a service in between; the first one stored wins and both
    // return it.
    if (!service_) service_ = std::move(found);
    return service_;
}

void LogCategory::ResetServiceCache() {
    // Declared before the lock so that it is destroyed after the unlock; if this was the last
    // reference, the service's destructor runs outside the mutex.
    std::shared_ptr<IDiagnosticsService> dropped;
    std::lock_guard<std::mutex> lock(serviceMutex_);
    dropped.swap(service_);
}

LogVerbosity LogCategory::Verbosity() const {
    const auto service = Service();
    return service ? service->Verbosity() : LogVerbosity::Debug;
}

bool LogCategory::Allows(LogVerbosity level, const IDiagnosticsService* service) const {
    if (level == LogVerbosity::Error) return true;
    const bool runtimeLogs = Enabled() && (!service || service->RuntimeDebugLogsEnabled());
    const LogVerbosity verbosity = service ? service->Verbosity() : LogVerbosity::Debug;
    // A line passes when its level is at or above the verbosity: under Warning, a Warn line passes
    // and an Info line is dropped.
    return runtimeLogs && static_cast<int>(verbosity) <= static_cast<int>(level);
}

std::string LogCategory::Prefix(const IDiagnosticsService* service, const std::string& text) {
    if (service && service->EnableLogTimestamps())
        return "[" + timeStamp_.Get() + "] " + name_ + ": " + text;
    return name_ + ": " + text;
}

template <class F>
void LogCategory::FanOut(const std::shared_ptr<IDiagnosticsService>& service, F&& call) {
    auto matches = [this](const ILogAdapter& adapter) {
        const LogChannelType filter = adapter.ChannelFilter();
        // The category must have every bit of the filter: a category with All passes a Local
        // adapter, but a Local category does not pass an adapter that asks for All.
        return (filter & channelType_) == filter;
    };
    const std::shared_ptr<ILogAdapter> console = DefaultAdapter();
    // The console comes first and works without a service. Nothing here catches, so an adapter
    // that throws stops the loop and the exception reaches the code that logged.
    if (matches(*console)) call(*console);
    if (!service) return;
    // Adapters() returns a snapshot, so an adapter registered during the loop starts with the next
    // line.
    for (const auto& adapter : service->Adapters())
        if (adapter && matches(*adapter)) call(*adapter);
}

void LogCategory::Write(LogVerbosity level, const std::string& message) {
    const auto service = Service();
    // The gate comes before Prefix, so a dropped line costs no prefix or time stamp.
    if (!Allows(level, service.get())) return;
    const std::string line = Prefix(service.get(), message);
    FanOut(service, [&](ILogAdapter& a) {
        switch (level) {
            case LogVerbosity::Debug:
                a.Debug(*this, line);
                break;
            case LogVerbosity::Info:
                a.Info(*this, line);
                break;
            case LogVerbosity::Warning:
                a.Warn(*this, line);
                break;
            case LogVerbosity::Error:
                a.Error(*this, line);
                break;
        }
    });
}

void LogCategory::WriteFormat(LogVerbosity level, const std::string& format,
                              const FormatArgs& args) {
    const auto service = Service();
    if (!Allows(level, service.get())) return;
    // Only the format gets the prefix; args go on untouched for the adapter to format.
    const std::string prefixed = Prefix(service.get(), format);
    FanOut(service, [&](ILogAdapter& a) {
        switch (level) {
            case LogVerbosity::Debug:
                a.DebugFormat(*this, prefixed, args);
                break;
            case LogVerbosity::Info:
                a.InfoFormat(*this, prefixed, args);
                break;
            case LogVerbosity::Warning:
                a.WarnFormat(*this, prefixed, args);
                break;
            case LogVerbosity::Error:
                a.ErrorFormat(*this, prefixed, args);
                break;
        }
    });
}

void LogCategory::Debug(const std::string& message) {
    Write(LogVerbosity::Debug, message);
}
void LogCategory::DebugTag(const std::string& tag, const std::string& message) {
    Write(LogVerbosity::Debug, Tagged(tag, message));
}
void LogCategory::DebugFormat(const std::string& format, const FormatArgs& args) {
    WriteFormat(LogVerbosity::Debug, format, args);
}
void LogCategory::DebugTagFormat(const std::string& tag, const std::string& format,
                                 const FormatArgs& args) {
    // The tag lands after the category prefix that WriteFormat adds, as in App.Main: [Tag] n={0}.
    WriteFormat(LogVerbosity::Debug, Tagged(tag, format), args);
}

void LogCategory::Info(const std::string& message) {
    Write(LogVerbosity::Info, message);
}
void LogCategory::InfoTag(const std::string& tag, const std::string& message) {
    Write(LogVerbosity::Info, Tagged(tag, message));
}
void LogCategory::InfoFormat(const std::string& format, const FormatArgs& args) {
    WriteFormat(LogVerbosity::Info, format, args);
}
void LogCategory::InfoTagFormat(const std::string& tag, const std::string& format,
                                const FormatArgs& args) {
    WriteFormat(LogVerbosity::Info, Tagged(tag, format), args);
}

void LogCategory::Warn(const std::string& message) {
    Write(LogVerbosity::Warning, message);
}
void LogCategory::WarnTag(const std::string& tag, const std::string& message) {
    Write(LogVerbosity::Warning, Tagged(tag, message));
}
void LogCategory::WarnFormat(const std::string& format, const FormatArgs& args) {
    WriteFormat(LogVerbosity::Warning, format, args);
}
void LogCategory::WarnTagFormat(const std::string& tag, const std::string& format,
                                const FormatArgs& args) {
    WriteFormat(LogVerbosity::Warning, Tagged(tag, format), args);
}

void LogCategory::Error(const std::string& message) {
    Write(LogVerbosity::Error, message);
}
void LogCategory::ErrorTag(const std::string& tag, const std::string& message) {
    Write(LogVerbosity::Error, Tagged(tag, message));
}
void LogCategory::ErrorFormat(const std::string& format, const FormatArgs& args) {
    WriteFormat(LogVerbosity::Error, format, args);
}
void LogCategory::ErrorTagFormat(const std::string& tag, const std::string& format,
                                 const FormatArgs& args) {
    WriteFormat(LogVerbosity::Error, Tagged(tag, format), args);
}

void LogCategory::Exception(const std::exception& exception) {
    const auto service = Service();
    // No gate and no prefix: the adapter gets the exception itself, with the category as its first
    // argument.
    FanOut(service, [&](ILogAdapter& a) { a.Exception(*this, exception); });
}

void LogCategory::Exception(const std::string& message) {
    Exception(::Engine::Exception(message));
}

void LogCategory::ExceptionFormat(const std::string& format, const FormatArgs& args) {
    // Formatted here rather than in the adapter, because the wrapping exception needs its final
    // message: x {0} with 1 becomes x 1.
    Exception(::Engine::Exception(CompositeFormat::Format(format, args)));
}

void LogCategory::Exception(const std::exception& exception, const std::string& message) {
    const auto service = Service();
    // The prefix goes on the message only; the exception is passed on as it is.
    const std::string line = Prefix(service.get(), message);
    FanOut(service, [&](ILogAdapter& a) { a.Exception(*this, exception, line); });
}

void LogCategory::ExceptionTag(const std::exception& exception, const std::string& tag,
                               const std::string& message) {
    Exception(exception, Tagged(tag, message));
}

void LogCategory::ExceptionFormat(const std::exception& exception, const std::string& format,
                                  const FormatArgs& args) {
    const auto service = Service();
    const std::string prefixed = Prefix(service.get(), format);
    FanOut(service, [&](ILogAdapter& a) { a.ExceptionFormat(*this, exception, prefixed, args); });
}

void LogCategory::ExceptionTagFormat(const std::exception& exception, const std::string& tag,
                                     const std::string& format, const FormatArgs& args) {
    ExceptionFormat(exception, Tagged(tag, format), args);
}

}  // namespace Zantry::Moxel::Core::Diagnostics
