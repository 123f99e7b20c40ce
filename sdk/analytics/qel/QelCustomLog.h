#pragma once

#include <exception>
#include <string>

#include "sdk/analytics/hub/IQelCustomLog.h"

namespace Zantry::Moxel::Internal::Analytics {

// Sends the QEL pipeline's exceptions to the analytics log category and to crash
// reporting.
class QelCustomLog final : public IQelCustomLog {
public:
    // Error line with the tag on the analytics category "Main".
    void LogException(const std::string& tag, const std::exception& exception) override;
    // To crash reporting (the analytics bindings' exception report; the engine log when
    // none is bound).
    void ReportException(const std::exception& exception) override;
};

}  // namespace Zantry::Moxel::Internal::Analytics
