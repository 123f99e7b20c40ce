/*
 * Keeps the last reported network state and turns native reports into change events. The
 * constructor publishes its state object in a process-wide slot, because the static native
 * callback gets no instance to work on. A report goes from OnNativeNetworkChange through that slot
 * into the atomic state, and from there to the subscribers if the value changed. Starting and
 * stopping play no part in that path.
 */
#include "sdk/core/net/IosConnectivityProvider.h"

#include <atomic>
#include <mutex>

#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Net {

struct IosConnectivityProvider::State {
    std::atomic<NetworkState> currentState{NetworkState::Unknown};
    ChangedEvent changed;
};

namespace {
// The native monitor has one process-wide callback.
std::mutex instanceMutex;
// Weak, so this slot never keeps the state of a destroyed provider alive; a report that comes
// later finds nothing and is dropped.
std::weak_ptr<IosConnectivityProvider::State> instance;
}  // namespace

IosConnectivityProvider::IosConnectivityProvider() : state_(std::make_shared<State>()) {
    std::lock_guard<std::mutex> lock(instanceMutex);
    instance = state_;
}

IosConnectivityProvider::~IosConnectivityProvider() = default;

IConnectivityProvider::ChangedEvent& IosConnectivityProvider::OnConnectivityChanged() {
    return state_->changed;
}

NetworkState IosConnectivityProvider::CurrentState() const {
    return state_->currentState.load();
}

void IosConnectivityProvider::StartMonitoring() {
    Diagnostics::CoreLogger::Core().Warn("iOS network monitor is not available on this platform");
}

void IosConnectivityProvider::StopMonitoring() {
    Diagnostics::CoreLogger::Core().Warn("iOS network monitor is not available on this platform");
}

void IosConnectivityProvider::OnNativeNetworkChange(bool isConnected) {
    std::shared_ptr<State> state;
    {
        // The lock covers just the copy of the pointer. Handlers run after its release, so one
        // that creates a provider does not block on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(instanceMutex);
        state = instance.lock();
    }
    if (!state) return;
    const NetworkState next = isConnected ? NetworkState::Connected : NetworkState::Disconnected;
    // exchange stores the new value and returns the old one in a single step. From Unknown, a
    // first report of true raises Connected; a second true gets Connected back and ends here.
    if (state->currentState.exchange(next) == next) return;
    state->changed.Snapshot().Invoke(next);
}

}  // namespace Zantry::Moxel::Core::Net
