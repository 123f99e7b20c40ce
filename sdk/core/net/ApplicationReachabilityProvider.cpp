/*
 * Splits each poll into a tick off the main thread, which only tests whether polling is active,
 * and a main-thread check, which tests again, reads the flag and raises the event on a change.
 * Both halves reach the shared state through weak pointers, so a tick or check left over after
 * destruction ends quietly. One atomic flag, set by start and cleared by stop, gates both halves,
 * while the pause handler records the pause and re-arms the timer. The last known state survives a
 * stop, so a restart raises no event unless the answer differs.
 */
#include "sdk/core/net/ApplicationReachabilityProvider.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/Timer.h"
#include "sdk/core/settings/CoreSettings.h"

namespace Zantry::Moxel::Core::Net {

namespace {
using PauseHandler = ::Engine::Delegate<void(bool)>;
}

// What the timer's ticks and the posted checks share with the provider, so neither
// outlives what it reads.
struct ApplicationReachabilityProvider::State {
    int32_t pollingIntervalMs = DefaultPollingIntervalMs;
    bool hasLifecycle = false;
    std::atomic<bool> monitoring{false};
    // The pause state as the lifecycle last reported it; ticks read it on the pool.
    std::atomic<bool> paused{false};
    std::atomic<NetworkState> currentState{NetworkState::Unknown};
    ChangedEvent changed;
    // Main thread only.
    std::unique_ptr<::Engine::Timer> timer;

    bool Active() const { return monitoring.load() && !(hasLifecycle && paused.load()); }

    static void Tick(const std::weak_ptr<State>& weak) {
        auto s = weak.lock();
        if (!s || !s->Active()) return;
        ::Engine::MainThreadContext::Post([weak] {
            if (auto state = weak.lock()) state->Check();
        });
    }

    void Check() {
        // Tested again because a stop or pause may fall between the tick and this posted run;
        // without it, a check queued before the stop could still raise an event.
        if (!Active()) return;
        const NetworkState state = ::Engine::Application::internetReachability() ==
                                           ::Engine::NetworkReachability::NotReachable
                                       ? NetworkState::Disconnected
                                       : NetworkState::Connected;
        // The first check finds Unknown, which the flag never maps to, so it raises an event
        // whatever the answer.
        if (state == currentState.load()) return;
        currentState.store(state);
        changed.Snapshot().Invoke(state);
    }
};

ApplicationReachabilityProvider::ApplicationReachabilityProvider(
    const Settings::CoreSettings* settings,
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle)
    : ApplicationReachabilityProvider(
          settings ? settings->PollingIntervalMs : DefaultPollingIntervalMs, std::move(lifecycle)) {
}

ApplicationReachabilityProvider::ApplicationReachabilityProvider(
    int32_t pollingIntervalMs, std::shared_ptr<Engine::IEngineLifecycleService> lifecycle)
    : lifecycle_(std::move(lifecycle)), state_(std::make_shared<State>()) {
    if (!::Engine::MainThreadContext::IsMainThread())
        throw ::Engine::InvalidOperationException(
            "ApplicationReachabilityProvider must be constructed on the main thread with a "
            "valid SynchronizationContext. The engine's internet-reachability flag can only be "
            "read on the main thread, and the polling timer marshals its checks through this "
            "context.");
    state_->pollingIntervalMs = pollingIntervalMs;
    state_->hasLifecycle = lifecycle_ != nullptr;
}

ApplicationReachabilityProvider::~ApplicationReachabilityProvider() {
    StopMonitoring();
}

IConnectivityProvider::ChangedEvent& ApplicationReachabilityProvider::OnConnectivityChanged() {
    return state_->changed;
}

NetworkState ApplicationReachabilityProvider::CurrentState() const {
    return state_->currentState.load();
}

int32_t ApplicationReachabilityProvider::PollingIntervalMs() const {
    return state_->pollingIntervalMs;
}

bool ApplicationReachabilityProvider::IsMonitoring() const {
    return state_->monitoring.load();
}

void ApplicationReachabilityProvider::StartMonitoring() {
    bool expected = false;
    // Lets only the first of several starts through, so the pause handler and the timer are added
    // once.
    if (!state_->monitoring.compare_exchange_strong(expected, true)) return;
    if (lifecycle_) {
        lifecycle_->OnApplicationPauseEvent().Add(
            PauseHandler::Bind(this, &ApplicationReachabilityProvider::OnApplicationPause));
        // Covers a start during a pause: ticks do nothing until the resume.
        state_->paused.store(lifecycle_->PauseState());
    }
    std::weak_ptr<State> weak = state_;
    // Due time zero brings the first tick at once. The state owns the timer, so a strong pointer
    // in the callback would form a cycle and keep both alive.
    state_->timer = std::make_unique<::Engine::Timer>(
        [weak] { State::Tick(weak); }, std::chrono::milliseconds(0),
        std::chrono::milliseconds(state_->pollingIntervalMs));
}

void ApplicationReachabilityProvider::StopMonitoring() {
    // Cleared first, so ticks and checks already under way see it and return.
    state_->monitoring.store(false);
    if (lifecycle_)
        lifecycle_->OnApplicationPauseEvent().Remove(
            PauseHandler::Bind(this, &ApplicationReachabilityProvider::OnApplicationPause));
    if (auto timer = std::move(state_->timer)) timer->Dispose();
}

void ApplicationReachabilityProvider::OnApplicationPause(bool paused) {
    // Stored before the timer is changed: on resume a tick is due at once, and if it still saw the
    // pause it would be dropped, leaving the next check a full interval away.
    state_->paused.store(paused);
    if (!state_->timer) return;
    if (paused)
        state_->timer->Change(::Engine::Timer::Infinite, ::Engine::Timer::Infinite);
    else
        state_->timer->Change(std::chrono::milliseconds(0),
                              std::chrono::milliseconds(state_->pollingIntervalMs));
}

}  // namespace Zantry::Moxel::Core::Net
