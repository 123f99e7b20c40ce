/*
 * Each call looks the diagnostics service up afresh through Service and forwards to it, keeping no
 * reference between calls.
 */
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"

#include <memory>

#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
std::shared_ptr<IDiagnosticsService> Service() {
    std::shared_ptr<IDiagnosticsService> service;
    // The result of TryGet is ignored because the pointer tells the callers enough: it starts
    // null, and they treat null as no service.
    ZantryMoxelServices::TryGet<IDiagnosticsService>(service);
    return service;
}
}  // namespace

bool DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs() {
    if (auto service = Service())
        return service->LogFilteringSettings().Enable3rdPartyLogsFiltering;
    ZantryMoxelLogger::Main().Error("Failed check whether 3rdParty logs should be disabled");
    return false;
}

bool DiagnosticsServiceUtils::AreRuntimeLogsEnabled() {
    if (auto service = Service()) return service->RuntimeDebugLogsEnabled();
    ZantryMoxelLogger::Main().Error("Error checking if runtime logs are enabled");
    return false;
}

void DiagnosticsServiceUtils::SetRuntimeDebugLogsEnabled(bool enabled) {
    if (auto service = Service()) {
        service->SetRuntimeDebugLogsEnabled(enabled);
        return;
    }
    // There is no return value to signal the failure, so the line carries the value that was not
    // applied, for example "True" for a call with true.
    ZantryMoxelLogger::Main().ErrorFormat(
        "Failed to set runtime debug logs enabled value. Value to be set: {0}", {enabled});
}

}  // namespace Zantry::Moxel::Core::Diagnostics
