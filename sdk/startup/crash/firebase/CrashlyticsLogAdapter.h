#pragma once

#include "sdk/core/diagnostics/ILogAdapter.h"

namespace Zantry::Moxel::Firebase {

// The crash reporter's log adapter on the Remote channel: error lines become breadcrumbs,
// exceptions non-fatal reports (with every inner exception). Lines below Error are not
// sent. Nothing is sent, or kept for later, while the reporter is not ready. Safe from any
// thread.
class CrashlyticsLogAdapter final : public Core::Diagnostics::ILogAdapter {
public:
    using ILogCategory = Core::Diagnostics::ILogCategory;
    using FormatArgs = Core::Diagnostics::FormatArgs;

    Core::Diagnostics::LogChannelType ChannelFilter() const override {
        return Core::Diagnostics::LogChannelType::Remote;
    }

    void Debug(const ILogCategory&, const std::string&) override {}
    void DebugFormat(const ILogCategory&, const std::string&, const FormatArgs&) override {}
    void Info(const ILogCategory&, const std::string&) override {}
    void InfoFormat(const ILogCategory&, const std::string&, const FormatArgs&) override {}
    void Warn(const ILogCategory&, const std::string&) override {}
    void WarnFormat(const ILogCategory&, const std::string&, const FormatArgs&) override {}
    void Error(const ILogCategory& category, const std::string& message) override;
    void ErrorFormat(const ILogCategory& category, const std::string& format,
                     const FormatArgs& args) override;
    void Exception(const ILogCategory& category, const std::exception& exception) override;
    void Exception(const ILogCategory& category, const std::exception& exception,
                   const std::string& message) override;
    void ExceptionFormat(const ILogCategory& category, const std::exception& exception,
                         const std::string& format, const FormatArgs& args) override;
};

}  // namespace Zantry::Moxel::Firebase
