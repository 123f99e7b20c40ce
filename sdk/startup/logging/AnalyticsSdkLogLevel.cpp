/*
 * Keeps one process-wide handler behind a mutex, which SetHandler replaces and Apply calls.
 */
#include "sdk/startup/logging/AnalyticsSdkLogLevel.h"

#include <mutex>

namespace Zantry::Moxel::Internal {

namespace {
struct Slot {
    std::mutex mutex;
    AnalyticsSdkLogLevel::Handler handler;
};
Slot& TheSlot() {
    static Slot slot;
    return slot;
}
}  // namespace

void AnalyticsSdkLogLevel::SetHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(TheSlot().mutex);
    TheSlot().handler = std::move(handler);
}

void AnalyticsSdkLogLevel::Apply(bool enabled, ::Engine::LogType level) {
    // The copy lets the handler run after the lock is released, so it may itself call SetHandler
    // or Apply without deadlocking.
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(TheSlot().mutex);
        handler = TheSlot().handler;
    }
    if (handler) handler(enabled, level);
}

}  // namespace Zantry::Moxel::Internal
