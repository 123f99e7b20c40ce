#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "sdk/core/threading/SynchronizedEvent.h"

namespace Zantry::Moxel::Internal {

// The older module logger a few analytics components still use. It reads the same stored
// mask and level as LoggerSettingsManager and writes straight to the engine's log:
// "ZantryMoxel/<module>/<tag>: <message>".
class ZantryLog {
public:
    // Same names and values as ZantryMoxelModule.
    enum class Module : int32_t {
        NONE = 0,
        ADS = 1,
        ANALYTICS = 2,
        APP_RATER = 4,
        CROSS_PROMO = 8,
        PRIVACY = 16,
        ZANTRY_ORVEL = 32,
        COMMON = 128,
        ALL_MODULES = 255,
    };
    // (message, stack trace, type) of every engine log line, on the main thread.
    using LogReceivedEvent =
        Core::Threading::SynchronizedEvent<const std::string&, const std::string&,
                                           ::Engine::LogType>;

    // Written when the level is at least the type (Error 0, Warning 2, Log 3) and, for a
    // module other than NONE, when the module's bit is in the mask.
    static void Log(Module module, const std::string& tag, const std::string& message,
                    ::Engine::LogType logType);
    static void LogDebug(Module module, const std::string& tag, const std::string& message);
    static void LogWarning(Module module, const std::string& tag, const std::string& message);
    static void LogError(Module module, const std::string& tag, const std::string& message);

    static bool IsDebugLogsEnabled();
    static int32_t GetLogLevel();
    static int32_t ModuleFilter();
    // Sets and stores the level, then updates the analytics SDKs' logging.
    static void SetLogLevel(int32_t level);
    static void EnableDebugLogs();
    // Flips the module's bit and stores the mask.
    static void ToggleModule(Module module);
    // Analytics SDKs log at the logger's level while debug logs are on and ANALYTICS is in
    // the mask.
    static void UpdateAnalyticsLogLevel();

    static LogReceivedEvent& OnLogReceived();

    static const char* ModuleName(Module module);

    // Forgets the logger, so the next use reads the store again (tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Internal
