#include "sdk/ads/quav/QuavEngineThreadExecutor.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/ads/quav/QuavExceptionText.h"

namespace Zantry::QUAV::Internal {

namespace {
struct ExecutorState {
    // Touched on the main thread only.
    Engine::Ref<QuavEngineThreadExecutor> instance;
    std::atomic<std::thread::id> mainThreadId{};
    std::atomic<bool> mainThreadRecorded{false};
    std::mutex queueLock;
    std::vector<QuavEngineThreadExecutor::Action> eventQueue;
    // Read without the lock every frame; an atomic keeps that read defined.
    std::atomic<bool> isQueueEmpty{true};
};
ExecutorState& S() {
    static ExecutorState s;
    return s;
}
}  // namespace

void QuavEngineThreadExecutor::InitializeIfNeeded() {
    ExecutorState& s = S();
    if (s.instance || !Engine::Application::isPlaying()) return;
    Engine::GameObject* object = Engine::GameObject::Create(ExecutorName);
    object->hideFlags = Engine::HideFlags::HideAndDontSave;
    Engine::World::DontDestroyOnLoad(object);
    s.instance = object->AddComponent<QuavEngineThreadExecutor>();
}

bool QuavEngineThreadExecutor::IsMainThread() {
    const ExecutorState& s = S();
    return s.mainThreadRecorded.load(std::memory_order_acquire) &&
           s.mainThreadId.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void QuavEngineThreadExecutor::Execute(Action action) {
    if (IsMainThread()) {
        SafeInvoke(action);
        return;
    }
    ExecuteOnUpdate(std::move(action));
}

void QuavEngineThreadExecutor::ExecuteOnUpdate(Action action) {
    Enqueue(std::move(action));
}

void QuavEngineThreadExecutor::Enqueue(Action action) {
    if (!action) return;
    ExecutorState& s = S();
    std::lock_guard<std::mutex> lock(s.queueLock);
    s.eventQueue.push_back(std::move(action));
    s.isQueueEmpty.store(false, std::memory_order_release);
}

void QuavEngineThreadExecutor::Awake() {
    ExecutorState& s = S();
    s.mainThreadId.store(std::this_thread::get_id(), std::memory_order_relaxed);
    s.mainThreadRecorded.store(true, std::memory_order_release);
    Engine::World::DontDestroyOnLoad(gameObject());
}

void QuavEngineThreadExecutor::Update() {
    ExecutorState& s = S();
    if (s.isQueueEmpty.load(std::memory_order_acquire)) return;
    std::vector<Action> actions;
    {
        std::lock_guard<std::mutex> lock(s.queueLock);
        actions.swap(s.eventQueue);
        s.isQueueEmpty.store(true, std::memory_order_release);
    }
    // Outside the lock: an action may queue more, which wait for the next frame.
    for (const Action& action : actions) SafeInvoke(action);
}

void QuavEngineThreadExecutor::OnDisable() {
    ExecutorState& s = S();
    if (s.instance.Get() == this) s.instance.Reset();
}

void QuavEngineThreadExecutor::SafeInvoke(const Action& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        Engine::Debug::LogError(
            std::string("[") + ExecutorName +
            "] Exception during event execution: " + QuavExceptionText(std::current_exception()));
    }
}

}  // namespace Zantry::QUAV::Internal
