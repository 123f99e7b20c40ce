#include "sdk/core/threading/EngineThreadExecutor.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Internal::Utils {

namespace {
using Core::ZantryMoxelLogger;
using Core::Diagnostics::ExceptionExtensions;

struct ExecutorState {
    std::atomic<EngineThreadExecutor*> instance{nullptr};
    std::atomic<std::thread::id> mainThread{};
    std::mutex mutex;
    std::vector<EngineThreadExecutor::Action> queue;
    // Read without the lock on every frame; an atomic keeps that read defined.
    std::atomic<bool> queueEmpty{true};
};
ExecutorState& S() {
    static ExecutorState s;
    return s;
}

std::string TextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ExceptionExtensions::ToText(e);
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void EngineThreadExecutor::Initialize() {
    ExecutorState& s = S();
    if (s.instance.load(std::memory_order_acquire)) return;
    if (::Engine::Application::isPlaying()) {
        ::Engine::GameObject* object = ::Engine::GameObject::Create(kObjectName);
        object->hideFlags = ::Engine::HideFlags::HideAndDontSave;
        ::Engine::World::DontDestroyOnLoad(object);
        s.instance.store(object->AddComponent<EngineThreadExecutor>(), std::memory_order_release);
    }
    s.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

bool EngineThreadExecutor::IsInitialized() {
    return S().instance.load(std::memory_order_acquire) != nullptr;
}

bool EngineThreadExecutor::IsMainThread() {
    return S().mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void EngineThreadExecutor::Execute(Action action) {
    if (IsMainThread()) {
        if (action) action();
        return;
    }
    ExecuteInUpdate(std::move(action));
}

void EngineThreadExecutor::ExecuteInUpdate(Action action) {
    if (!action) return;
    ExecutorState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queue.push_back(std::move(action));
    s.queueEmpty.store(false, std::memory_order_release);
}

void EngineThreadExecutor::SafeExecute(Action action) {
    try {
        Execute(std::move(action));
    } catch (...) {
        ZantryMoxelLogger::Main().ErrorTag("EngineThreadExecutor",
                                           TextOf(std::current_exception()));
    }
}

void EngineThreadExecutor::Awake() {
    ::Engine::World::DontDestroyOnLoad(gameObject());
}

void EngineThreadExecutor::Update() {
    Drain();
}

void EngineThreadExecutor::OnDisable() {
    EngineThreadExecutor* self = this;
    S().instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void EngineThreadExecutor::Drain() {
    ExecutorState& s = S();
    if (s.queueEmpty.load(std::memory_order_acquire)) return;
    std::vector<Action> actions;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        actions.swap(s.queue);
        s.queueEmpty.store(true, std::memory_order_release);
    }
    // Actions queued while these run wait for the next frame.
    for (auto& action : actions) {
        try {
            action();
        } catch (...) {
            ZantryMoxelLogger::Main().ErrorTagFormat("EngineThreadExecutor",
                                                     "Exception during queued event execution: {0}",
                                                     {TextOf(std::current_exception())});
        }
    }
}

}  // namespace Zantry::Moxel::Internal::Utils
