#include "sdk/core/identity/stickyid/EngineMainThread.h"

#include <atomic>
#include <thread>

namespace Zantry::Identity::StickyId::Android {

namespace {
// A default id is "not captured".
std::atomic<std::thread::id> mainThreadId{};
}  // namespace

void EngineMainThread::Capture() {
    mainThreadId.store(std::this_thread::get_id());
}

bool EngineMainThread::IsCurrent() {
    const std::thread::id captured = mainThreadId.load();
    return captured == std::thread::id() || captured == std::this_thread::get_id();
}

void EngineMainThread::Reset() {
    mainThreadId.store(std::thread::id());
}

}  // namespace Zantry::Identity::StickyId::Android
