#include "sdk/analytics/qel/QelCustomLog.h"

#include "engine/core/Debug.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

void QelCustomLog::LogException(const std::string& tag, const std::exception& exception) {
    QelLog::MainCategory().ErrorTag(tag, Core::Diagnostics::ExceptionExtensions::ToText(exception));
}

void QelCustomLog::ReportException(const std::exception& exception) {
    const auto report = AnalyticsBindings::Get().logException;
    if (report)
        report(exception);
    else
        ::Engine::Debug::LogException(exception);
}

}  // namespace Zantry::Moxel::Internal::Analytics
