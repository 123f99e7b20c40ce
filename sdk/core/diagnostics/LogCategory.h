#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/core/diagnostics/ILogCategory.h"
#include "sdk/core/diagnostics/TimeStampCache.h"

namespace Zantry::Moxel::Core::Diagnostics {

class IDiagnosticsService;
class ILogAdapter;

// A category named "<context>.<name>". Before the diagnostics service exists it writes at
// Debug verbosity, without time stamps, to the console adapter only, and it looks the
// service up again at its next line; once found, the service is kept.
class LogCategory final : public ILogCategory {
public:
    LogCategory(const std::string& contextName, const std::string& name,
                LogChannelType channelType);

    const std::string& Name() const override { return name_; }
    LogChannelType ChannelType() const override { return channelType_; }
    LogVerbosity Verbosity() const override;

    // Gates the Debug, Info and Warn families only.
    bool Enabled() const { return enabled_.load(std::memory_order_relaxed); }
    void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }

    void Debug(const std::string& message) override;
    void DebugTag(const std::string& tag, const std::string& message) override;
    void DebugFormat(const std::string& format, const FormatArgs& args) override;
    void DebugTagFormat(const std::string& tag, const std::string& format,
                        const FormatArgs& args) override;
    void Info(const std::string& message) override;
    void InfoTag(const std::string& tag, const std::string& message) override;
    void InfoFormat(const std::string& format, const FormatArgs& args) override;
    void InfoTagFormat(const std::string& tag, const std::string& format,
                       const FormatArgs& args) override;
    void Warn(const std::string& message) override;
    void WarnTag(const std::string& tag, const std::string& message) override;
    void WarnFormat(const std::string& format, const FormatArgs& args) override;
    void WarnTagFormat(const std::string& tag, const std::string& format,
                       const FormatArgs& args) override;
    void Error(const std::string& message) override;
    void ErrorTag(const std::string& tag, const std::string& message) override;
    void ErrorFormat(const std::string& format, const FormatArgs& args) override;
    void ErrorTagFormat(const std::string& tag, const std::string& format,
                        const FormatArgs& args) override;
    void Exception(const std::exception& exception) override;
    void Exception(const std::string& message) override;
    void ExceptionFormat(const std::string& format, const FormatArgs& args) override;
    void Exception(const std::exception& exception, const std::string& message) override;
    void ExceptionTag(const std::exception& exception, const std::string& tag,
                      const std::string& message) override;
    void ExceptionFormat(const std::exception& exception, const std::string& format,
                         const FormatArgs& args) override;
    void ExceptionTagFormat(const std::exception& exception, const std::string& tag,
                            const std::string& format, const FormatArgs& args) override;

    // Forgets the service found earlier so the next line looks it up again (a new
    // process-wide service in tests).
    void ResetServiceCache();

    // The console adapter every category writes to first.
    static std::shared_ptr<ILogAdapter> DefaultAdapter();

private:
    std::shared_ptr<IDiagnosticsService> Service() const;
    bool Allows(LogVerbosity level, const IDiagnosticsService* service) const;
    std::string Prefix(const IDiagnosticsService* service, const std::string& text);
    void Write(LogVerbosity level, const std::string& message);
    void WriteFormat(LogVerbosity level, const std::string& format, const FormatArgs& args);
    template <class F>
    void FanOut(const std::shared_ptr<IDiagnosticsService>& service, F&& call);

    std::string name_;
    LogChannelType channelType_;
    std::atomic<bool> enabled_{true};
    TimeStampCache timeStamp_;
    mutable std::mutex serviceMutex_;
    mutable std::shared_ptr<IDiagnosticsService> service_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
