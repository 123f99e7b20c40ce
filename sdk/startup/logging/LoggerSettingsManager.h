#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/startup/logging/ZantryMoxelModule.h"

namespace Zantry::Moxel::Internal {

// Applies the stored log settings: a module mask that switches the Debug, Info and Warn
// lines of each module's categories, and a level that turns runtime debug logs on (3) or
// off (0). Both live in the engine's key-value store so a tester can change them; the
// categories are set once, after the first scene has loaded.
class LoggerSettingsManager {
public:
    static constexpr const char* ModuleFilterKey = "ZantryLogFilter";
    static constexpr const char* LogLevelKey = "ZantryLogLevel2";
    static constexpr int32_t DebugLogsOn = 3;
    static constexpr int32_t DebugLogsOff = 0;
    // The publisher's test application, whose builds log at debug level by default.
    static constexpr const char* SdkTestApplicationIdentifier = "io.zantry.moxel.testapp";

    // Read from the store when first asked for; a stored value above 255 reads as 255.
    static int32_t ModuleFilter();
    static void SetModuleFilter(int32_t filter);

    // Load-time hook, after the first scene has loaded.
    static void InitializeLogCategoriesOnLoad();
    static void InitializeLogCategories();
    static bool ShouldEnableRuntimeDebugLogs();
    static void UpdateAnalyticsLogLevel();

    // Stores the level; it takes effect at the next start.
    static void SetDebugLogsState(bool enable);

    // Flips the code's bits in the mask, stores it and flips the code's categories.
    static void ToggleModule(int32_t moduleCode);
    // The debugger's switch: toggles the module only when it is not already as asked.
    static void SetModule(int32_t moduleCode, bool enabled);
    static void ToggleCategoryForModuleCode(int32_t moduleCode);
    // The module whose value is exactly the code; none for any other code.
    static std::optional<ZantryMoxelModule> GetZantryMoxelModuleFromCode(int32_t moduleCode);

    // The level used when none is stored: debug logs in the editor, in a debug build and in
    // the SDK's test application.
    static int32_t DefaultLogLevel();
    static int32_t DefaultLogLevel(bool isEditor, bool isDebugBuild,
                                   const std::string& applicationIdentifier);

    // Forgets the mask read from the store and turns every mapped category back on (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Internal
