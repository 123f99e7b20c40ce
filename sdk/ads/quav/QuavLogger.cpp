/*
 * Filters each message by one process-wide level, then passes it to the installed sink or, without
 * one, to the engine's log. The LogError, LogWarning and LogDebug calls all end in Log, so the
 * filter sits in one place. Level and sink are atomics inside functions, built on first use.
 */
#include "sdk/ads/quav/QuavLogger.h"

#include <atomic>

#include "engine/core/Debug.h"

namespace Zantry::QUAV::Internal {

namespace {
std::atomic<QuavLogLevel>& Level() {
    static std::atomic<QuavLogLevel> level{QuavLogLevel::Debug};
    return level;
}
std::atomic<std::shared_ptr<IQuavCustomLogger>>& Sink() {
    static std::atomic<std::shared_ptr<IQuavCustomLogger>> sink;
    return sink;
}
}  // namespace

QuavLogLevel QuavLogger::CurrentLogLevel() {
    return Level().load(std::memory_order_relaxed);
}

void QuavLogger::SetCurrentLogLevel(QuavLogLevel level) {
    Level().store(level, std::memory_order_relaxed);
}

std::shared_ptr<IQuavCustomLogger> QuavLogger::CustomLogger() {
    // Pairs with the release store in SetCustomLogger: a thread that sees the new sink also sees
    // its contents as written before the store.
    return Sink().load(std::memory_order_acquire);
}

void QuavLogger::SetCustomLogger(std::shared_ptr<IQuavCustomLogger> logger) {
    Sink().store(std::move(logger), std::memory_order_release);
}

void QuavLogger::LogError(const std::string& message) {
    Log(message, QuavLogLevel::Error);
}

void QuavLogger::LogError(const std::exception& exception) {
    Log(exception.what(), QuavLogLevel::Error);
}

void QuavLogger::LogWarning(const std::string& message) {
    Log(message, QuavLogLevel::Warning);
}

void QuavLogger::LogDebug(const std::string& message) {
    Log(message, QuavLogLevel::Debug);
}

void QuavLogger::Log(const std::string& message, QuavLogLevel level) {
    const QuavLogLevel current = CurrentLogLevel();
    // With Warning (2) current, Error (1) passes and Debug (3) is dropped because 2 < 3.
    if (current == QuavLogLevel::None || static_cast<int>(current) < static_cast<int>(level))
        return;
    // The local shared_ptr keeps the sink alive through the call even if another thread replaces
    // it meanwhile.
    if (std::shared_ptr<IQuavCustomLogger> sink = CustomLogger()) {
        sink->Log(TAG, message, level);
        return;
    }
    const std::string line = std::string(TAG) + ": " + message;
    switch (level) {
        case QuavLogLevel::Error:
            Engine::Debug::LogError(line);
            break;
        case QuavLogLevel::Warning:
            Engine::Debug::LogWarning(line);
            break;
        case QuavLogLevel::Debug:
            Engine::Debug::Log(line);
            break;
        case QuavLogLevel::None:
            break;
    }
}

}  // namespace Zantry::QUAV::Internal
