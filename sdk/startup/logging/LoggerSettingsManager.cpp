/*
 * Turns two stored numbers into log switches. Initialisation sets the runtime debug flag from the
 * level, then enables each mapped category whose module bit is in the mask, and finally informs
 * the analytics SDKs. A later toggle updates the cached mask, the store and the live categories in
 * one call. The mask is read from the store once and then kept under a mutex, so a value written
 * straight to the store goes unseen while the cache is filled; the level is read anew each time.
 */
#include "sdk/startup/logging/LoggerSettingsManager.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"
#include "sdk/core/diagnostics/LogContext.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/startup/logging/AnalyticsLoggerCategory.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"
#include "sdk/startup/logging/LogCategoryToModuleMapper.h"

namespace Zantry::Moxel::Internal {

using Core::Diagnostics::DiagnosticsServiceUtils;
using Core::Diagnostics::LogContext;
using Core::Diagnostics::LogVerbosity;

namespace {
struct State {
    std::mutex mutex;
    // Empty means not read yet. Zero cannot mark that, because it is a real mask with every module
    // off.
    std::optional<int32_t> moduleFilter;
};
State& S() {
    static State state;
    return state;
}

// A missing key gives all modules. The cap matters for the bits as well as the range: 1000 & 2 is
// 0, so an uncapped 1000 would switch analytics off.
int32_t ReadStoredFilter() {
    const int32_t ALL = ToCode(ZantryMoxelModule::ALL_MODULES);
    return std::min(::Engine::PlayerPrefs::GetInt(LoggerSettingsManager::ModuleFilterKey, ALL),
                    ALL);
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
}  // namespace

int32_t LoggerSettingsManager::ModuleFilter() {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (!S().moduleFilter) S().moduleFilter = ReadStoredFilter();
    return *S().moduleFilter;
}

// Replaces the cached mask only; the store and the category switches stay as they are.
void LoggerSettingsManager::SetModuleFilter(int32_t filter) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().moduleFilter = filter;
}

void LoggerSettingsManager::InitializeLogCategoriesOnLoad() {
    InitializeLogCategories();
}

void LoggerSettingsManager::InitializeLogCategories() {
    DiagnosticsServiceUtils::SetRuntimeDebugLogsEnabled(ShouldEnableRuntimeDebugLogs());
    const int32_t filter = ModuleFilter();
    // With mask 129, ADS (1) and COMMON (128) keep their bit and are enabled, while ANALYTICS (2)
    // gives 0 and is disabled.
    for (const auto& [category, module] :
         LogCategoryToModuleMapper::GetAllLogCategoriesWithModules())
        LogContext::SetCategoryEnabled(category, (ToCode(module) & filter) != 0);
    UpdateAnalyticsLogLevel();
}

bool LoggerSettingsManager::ShouldEnableRuntimeDebugLogs() {
    return ::Engine::PlayerPrefs::GetInt(LogLevelKey, DefaultLogLevel()) == DebugLogsOn;
}

void LoggerSettingsManager::UpdateAnalyticsLogLevel() {
    auto& analytics = AnalyticsLoggerCategory::Main();
    analytics.DebugTag("LoggerSettingsManager", "UpdateAnalyticsLogLevel() called");
    const bool analyticsOn = (ModuleFilter() & ToCode(ZantryMoxelModule::ANALYTICS)) != 0;
    if (DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs() || !analyticsOn) {
        AnalyticsSdkLogLevel::Apply(false, ::Engine::LogType::Error);
        return;
    }
    // At any other verbosity nothing is sent, so the SDKs keep whatever state they were last
    // given.
    if (analytics.Verbosity() == LogVerbosity::Debug)
        AnalyticsSdkLogLevel::Apply(true, ::Engine::LogType::Log);
}

void LoggerSettingsManager::SetDebugLogsState(bool enable) {
    ::Engine::PlayerPrefs::SetInt(LogLevelKey, enable ? DebugLogsOn : DebugLogsOff);
}

void LoggerSettingsManager::ToggleModule(int32_t moduleCode) {
    int32_t filter = 0;
    {
        // The lock must end with this block: UpdateAnalyticsLogLevel below takes the same
        // non-recursive mutex through ModuleFilter and would deadlock.
        std::lock_guard<std::mutex> lock(S().mutex);
        if (!S().moduleFilter) S().moduleFilter = ReadStoredFilter();
        filter = (*S().moduleFilter ^= moduleCode);
    }
    ::Engine::PlayerPrefs::SetInt(ModuleFilterKey, filter);
    ToggleCategoryForModuleCode(moduleCode);
    UpdateAnalyticsLogLevel();
}

void LoggerSettingsManager::SetModule(int32_t moduleCode, bool enabled) {
    // With mask 239, asking for module 16 to be off finds its bit already clear and does nothing;
    // asking for it to be on toggles it.
    if (((ModuleFilter() & moduleCode) != 0) != enabled) ToggleModule(moduleCode);
}

void LoggerSettingsManager::ToggleCategoryForModuleCode(int32_t moduleCode) {
    if (!GetZantryMoxelModuleFromCode(moduleCode)) {
        Core::ZantryMoxelLogger::Main().ErrorFormat(
            "Problem toggling category: cannot find ZantryMoxelModule for module code {0}",
            {moduleCode});
        return;
    }
    // Flips each category's current switch without consulting the mask, so two calls restore the
    // starting state.
    for (const auto& category :
         LogCategoryToModuleMapper::GetLogCategoriesForModuleCode(moduleCode))
        LogContext::SetCategoryEnabled(category, !LogContext::IsCategoryEnabled(category));
}

std::optional<ZantryMoxelModule> LoggerSettingsManager::GetZantryMoxelModuleFromCode(
    int32_t moduleCode) {
    switch (static_cast<ZantryMoxelModule>(moduleCode)) {
        case ZantryMoxelModule::NONE:
        case ZantryMoxelModule::ADS:
        case ZantryMoxelModule::ANALYTICS:
        case ZantryMoxelModule::APP_RATER:
        case ZantryMoxelModule::CROSS_PROMO:
        case ZantryMoxelModule::PRIVACY:
        case ZantryMoxelModule::ZANTRY_ORVEL:
        case ZantryMoxelModule::COMMON:
        case ZantryMoxelModule::ALL_MODULES:
            return static_cast<ZantryMoxelModule>(moduleCode);
    }
    return std::nullopt;
}

int32_t LoggerSettingsManager::DefaultLogLevel() {
    return DefaultLogLevel(Core::Utils::PlatformUtils::IsEditor(), IsDebugBuild(),
                           ::Engine::Application::identifier());
}

int32_t LoggerSettingsManager::DefaultLogLevel(bool isEditor, bool isDebugBuild,
                                               const std::string& applicationIdentifier) {
    return isEditor || isDebugBuild || applicationIdentifier == SdkTestApplicationIdentifier
               ? DebugLogsOn
               : DebugLogsOff;
}

void LoggerSettingsManager::ResetForTests() {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().moduleFilter.reset();
    }
    // The category switches live in LogContext and not in State, so clearing the mask alone would
    // leave them as the last test set them.
    for (const auto& entry : LogCategoryToModuleMapper::GetAllLogCategoriesWithModules())
        LogContext::SetCategoryEnabled(entry.category, true);
}

}  // namespace Zantry::Moxel::Internal
