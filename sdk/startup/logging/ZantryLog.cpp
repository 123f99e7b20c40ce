/*
 * Filters log lines by level and module bit and writes those that pass to the engine's log. A
 * process-wide Slot holds one Logger, which Current builds on first use from the SDK settings and
 * PlayerPrefs; level and mask are read through it. The setters change the Logger, store the new
 * value and then bring the analytics SDKs into line. The first Current also hooks the engine's log
 * event, which feeds the subscribers of OnLogReceived. The slot's mutex guards the Logger pointer
 * and the listening flag, while level and mask are atomics used without it.
 */
#include "sdk/startup/logging/ZantryLog.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/core/diagnostics/IZantryLogSettings.h"
#include "sdk/core/diagnostics/TimeStampCache.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Internal {

using Core::Diagnostics::TimeStampCache;

namespace {
struct Logger {
    // Starts at 0, which passes only errors until Current has applied the stored level.
    std::atomic<int32_t> level{0};
    std::atomic<int32_t> mask{255};
    // Not atomic: it is written before the Logger is placed in the slot and only read afterwards.
    bool timestamps = false;
};

struct Slot {
    std::mutex mutex;
    std::shared_ptr<Logger> logger;
    ZantryLog::LogReceivedEvent onLogReceived;
    // Stays true across ResetForTests, so a rebuilt Logger does not hook the engine's event a
    // second time.
    bool listening = false;
};
Slot& TheSlot() {
    static Slot slot;
    return slot;
}

void RaiseLogReceived(const std::string& message, const std::string& stackTrace,
                      ::Engine::LogType type) {
    // Runs without slot.mutex, so a subscriber can call back into the logger without blocking on
    // it.
    TheSlot().onLogReceived.Snapshot().InvokeGuarded(message, stackTrace, type);
}

// Hands out shared ownership, so a caller can finish with its Logger even if ResetForTests drops
// the slot's reference meanwhile.
std::shared_ptr<Logger> Current() {
    Slot& slot = TheSlot();
    std::shared_ptr<Logger> logger;
    bool created = false;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (!slot.logger) {
            auto made = std::make_shared<Logger>();
            std::shared_ptr<Core::Diagnostics::IZantryLogSettings> settings;
            // Without a settings service, timestamps stay off.
            if (Core::ZantryMoxelServices::TryGet(settings))
                made->timestamps = settings->LogAddTimestamp();
            // A missing mask counts as 255, and a larger stored number is capped, so 300 becomes
            // 255.
            made->mask = std::min(
                ::Engine::PlayerPrefs::GetInt(LoggerSettingsManager::ModuleFilterKey, 255), 255);
            slot.logger = made;
            created = true;
            if (!slot.listening) {
                slot.listening = true;
                // The engine's log event belongs to the main thread.
                auto listen = [] {
                    ::Engine::Application::logMessageReceived().AddOnce(
                        ::Engine::Delegate<void(const std::string&, const std::string&,
                                                ::Engine::LogType)>(&RaiseLogReceived));
                };
                // Off the main thread the hook is only queued, so lines logged before it runs do
                // not reach subscribers.
                if (::Engine::MainThreadContext::IsMainThread())
                    listen();
                else
                    ::Engine::MainThreadContext::Post(listen);
            }
        }
        logger = slot.logger;
    }
    // Must come after the lock is released: SetLogLevel calls Current again, and std::mutex is not
    // recursive. That inner call finds the Logger in place and leaves created false, which ends
    // the recursion. The level just read is also written back to the store.
    if (created)
        ZantryLog::SetLogLevel(::Engine::PlayerPrefs::GetInt(
            LoggerSettingsManager::LogLevelKey, LoggerSettingsManager::DefaultLogLevel()));
    return logger;
}
}  // namespace

const char* ZantryLog::ModuleName(Module module) {
    switch (module) {
        case Module::NONE:
            return "NONE";
        case Module::ADS:
            return "ADS";
        case Module::ANALYTICS:
            return "ANALYTICS";
        case Module::APP_RATER:
            return "APP_RATER";
        case Module::CROSS_PROMO:
            return "CROSS_PROMO";
        case Module::PRIVACY:
            return "PRIVACY";
        case Module::ZANTRY_ORVEL:
            return "ZANTRY_ORVEL";
        case Module::COMMON:
            return "COMMON";
        case Module::ALL_MODULES:
            return "ALL_MODULES";
    }
    // Reached by a combination of bits that has no case, such as ADS with ANALYTICS, which is 3.
    return "UNKNOWN";
}

void ZantryLog::Log(Module module, const std::string& tag, const std::string& message,
                    ::Engine::LogType logType) {
    const auto logger = Current();
    // At level 2 an Error (0) and a Warning (2) go on, while a Log (3) stops here before any text
    // is built.
    if (logger->level.load() < static_cast<int32_t>(logType)) return;
    // NONE is 0, so the bit test alone would drop it every time; it skips the mask instead. With
    // mask 253, ANALYTICS gives 2 & 253 = 0 and is dropped.
    if (module != Module::NONE && (static_cast<int32_t>(module) & logger->mask.load()) == 0) return;
    std::string text =
        std::string("ZantryMoxel/") + ModuleName(module) + "/" + tag + ": " + message;
    if (logger->timestamps)
        text = TimeStampCache::FormatLocal(TimeStampCache::UtcNowTicks()) + " " + text;
    switch (logType) {
        case ::Engine::LogType::Error:
            ::Engine::Debug::LogError(text);
            break;
        case ::Engine::LogType::Warning:
            ::Engine::Debug::LogWarning(text);
            break;
        default:
            ::Engine::Debug::Log(text);
            break;
    }
}

void ZantryLog::LogDebug(Module module, const std::string& tag, const std::string& message) {
    Log(module, tag, message, ::Engine::LogType::Log);
}
void ZantryLog::LogWarning(Module module, const std::string& tag, const std::string& message) {
    Log(module, tag, message, ::Engine::LogType::Warning);
}
void ZantryLog::LogError(Module module, const std::string& tag, const std::string& message) {
    Log(module, tag, message, ::Engine::LogType::Error);
}

bool ZantryLog::IsDebugLogsEnabled() {
    return GetLogLevel() == LoggerSettingsManager::DebugLogsOn;
}

int32_t ZantryLog::GetLogLevel() {
    return Current()->level.load();
}

int32_t ZantryLog::ModuleFilter() {
    return Current()->mask.load();
}

void ZantryLog::SetLogLevel(int32_t level) {
    Current()->level = level;
    ::Engine::PlayerPrefs::SetInt(LoggerSettingsManager::LogLevelKey, level);
    UpdateAnalyticsLogLevel();
}

void ZantryLog::EnableDebugLogs() {
    SetLogLevel(LoggerSettingsManager::DebugLogsOn);
}

void ZantryLog::ToggleModule(Module module) {
    const auto logger = Current();
    // fetch_xor returns the old mask, so the xor is repeated to get the value to store: 255 with
    // ADS gives 254, and a second toggle gives 255 again.
    const int32_t mask =
        logger->mask.fetch_xor(static_cast<int32_t>(module)) ^ static_cast<int32_t>(module);
    ::Engine::PlayerPrefs::SetInt(LoggerSettingsManager::ModuleFilterKey, mask);
    UpdateAnalyticsLogLevel();
}

void ZantryLog::UpdateAnalyticsLogLevel() {
    const auto logger = Current();
    const int32_t level = logger->level.load();
    const bool analyticsOn = (logger->mask.load() & static_cast<int32_t>(Module::ANALYTICS)) != 0;
    // The level is passed along even when the flag is false.
    AnalyticsSdkLogLevel::Apply(level == LoggerSettingsManager::DebugLogsOn && analyticsOn,
                                static_cast<::Engine::LogType>(level));
}

ZantryLog::LogReceivedEvent& ZantryLog::OnLogReceived() {
    // Called for its side effect: the first use hooks the engine's event, without which
    // subscribers would receive nothing.
    Current();
    return TheSlot().onLogReceived;
}

void ZantryLog::ResetForTests() {
    std::lock_guard<std::mutex> lock(TheSlot().mutex);
    // Subscribers, the listening flag and the stored preferences are left as they are.
    TheSlot().logger.reset();
}

}  // namespace Zantry::Moxel::Internal
