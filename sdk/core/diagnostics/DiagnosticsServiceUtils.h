#pragma once

namespace Zantry::Moxel::Core::Diagnostics {

// Guarded access to the diagnostics service for other modules: without a service each
// call logs an error on ZantryMoxelLogger.Main and answers false.
class DiagnosticsServiceUtils {
public:
    static bool ShouldDisable3RdPartyLogs();
    static bool AreRuntimeLogsEnabled();
    static void SetRuntimeDebugLogsEnabled(bool enabled);
};

}  // namespace Zantry::Moxel::Core::Diagnostics
