/*
 * Filters log lines by one process-wide level, stamps them with the local time and writes them to
 * the engine log; exceptions go to a custom logger instead when one is set. Level and logger share
 * one function-local static, the level as an atomic and the logger behind a mutex. The logger is
 * called after the mutex is released, so it may itself use this log.
 */
#include "sdk/analytics/hub/AnalyticsLog.h"

#include <atomic>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/storage/CultureInfo.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct LegacyLogState {
    std::atomic<AnalyticsLogLevel> level{AnalyticsLogLevel::ERROR};
    std::mutex mutex;
    std::shared_ptr<IQelCustomLog> customLogger;
};
LegacyLogState& S() {
    static LegacyLogState s;
    return s;
}

// The enum's numeric order decides: at WARNING (2) an ERROR (1) line passes and a DEBUG (3) line
// does not.
bool AtLeast(AnalyticsLogLevel level) {
    return static_cast<int32_t>(S().level.load()) >= static_cast<int32_t>(level);
}

std::string Line(const std::string& tag, const std::string& message) {
    return AnalyticsClock::LocalNow().ToString("yyyy-MM-dd HH:mm:ss.fff",
                                               Engine::CultureInfo::InvariantCulture()) +
           " - AnalyticsLog/" + tag + ": " + message;
}

// The returned copy keeps the logger alive through a call even if another thread replaces it
// meanwhile.
std::shared_ptr<IQelCustomLog> CustomLogger() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().customLogger;
}
}  // namespace

void AnalyticsLog::Log(const std::string& tag, const std::string& message) {
    if (AtLeast(AnalyticsLogLevel::DEBUG)) Engine::Debug::Log(Line(tag, message));
}

void AnalyticsLog::LogE(const std::string& tag, const std::string& message) {
    if (AtLeast(AnalyticsLogLevel::ERROR)) Engine::Debug::LogError(Line(tag, message));
}

void AnalyticsLog::CustomLoggerLogE(const std::string& tag, const std::exception& exception) {
    if (auto logger = CustomLogger()) {
        logger->LogException(tag, exception);
        return;
    }
    LogE(tag, Core::Diagnostics::ExceptionExtensions::ToText(exception));
}

void AnalyticsLog::CustomLoggerReportE(const std::exception& exception) {
    if (auto logger = CustomLogger()) logger->ReportException(exception);
}

void AnalyticsLog::SetLogLevel(AnalyticsLogLevel level) {
    S().level.store(level);
}

AnalyticsLogLevel AnalyticsLog::GetLogLevel() {
    return S().level.load();
}

void AnalyticsLog::SetCustomLogger(std::shared_ptr<IQelCustomLog> logger) {
    // Declared before the lock, so it is destroyed after the unlock and the old logger's
    // destructor does not run under the mutex.
    std::shared_ptr<IQelCustomLog> replaced;
    std::lock_guard<std::mutex> lock(S().mutex);
    replaced = std::move(S().customLogger);
    S().customLogger = std::move(logger);
}

void AnalyticsLog::Reset() {
    SetLogLevel(AnalyticsLogLevel::ERROR);
    SetCustomLogger(nullptr);
}

}  // namespace Zantry::Moxel::Internal::Analytics
