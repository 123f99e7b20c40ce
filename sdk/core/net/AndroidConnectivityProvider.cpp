/*
 * Turns callbacks from a Java network monitor into a cached state and a change event. Starting
 * builds a listener proxy and hands it, with the application context, to the monitor; each
 * callback then passes through the proxy to the shared state, which stores the value and raises
 * the event on the calling thread. The proxy holds that state weakly, so a callback that comes
 * once the state is gone changes nothing. Stopping leaves the last known state in place.
 */
#include "sdk/core/net/AndroidConnectivityProvider.h"

#include <atomic>
#include <exception>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/android/AndroidRuntime.h"
#include "sdk/core/diagnostics/CoreLogger.h"

namespace Zantry::Moxel::Core::Net {

namespace {
using ::Engine::Android::AndroidJavaClass;
using ::Engine::Android::AndroidJavaObject;
using ::Engine::Android::AndroidJavaProxy;
using ::Engine::Android::JavaArgs;
using ::Engine::Android::JavaValue;
}  // namespace

// Shared with the listener, which Android may call on its own thread at any time.
struct AndroidConnectivityProvider::State {
    std::atomic<NetworkState> currentState{NetworkState::Unknown};
    ChangedEvent changed;

    void OnNetworkChange(bool isConnected) {
        const NetworkState state =
            isConnected ? NetworkState::Connected : NetworkState::Disconnected;
        // The exchange stores and compares in one atomic step, so of two threads reporting the
        // same value only one raises the event. From Unknown, a first true gives Connected and an
        // event; a second true returns here.
        if (currentState.exchange(state) == state) return;
        changed.Snapshot().Invoke(state);
    }
};

struct AndroidConnectivityProvider::Handles {
    AndroidJavaObject monitor;
    std::shared_ptr<AndroidJavaProxy> listener;
};

AndroidConnectivityProvider::AndroidConnectivityProvider()
    : state_(std::make_shared<State>()), handles_(std::make_unique<Handles>()) {}

AndroidConnectivityProvider::~AndroidConnectivityProvider() {
    try {
        StopMonitoring();
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().WarnTag(
            kTag, std::string("Failed to stop Android monitor: ") + e.what());
    }
}

IConnectivityProvider::ChangedEvent& AndroidConnectivityProvider::OnConnectivityChanged() {
    return state_->changed;
}

NetworkState AndroidConnectivityProvider::CurrentState() const {
    return state_->currentState.load();
}

bool AndroidConnectivityProvider::IsMonitoring() const {
    return !handles_->monitor.IsNull();
}

void AndroidConnectivityProvider::StartMonitoring() {
    // Stopping first makes a repeated start replace the old monitor instead of leaving two
    // running.
    StopMonitoring();
    try {
        AndroidJavaObject activity =
            AndroidJavaClass(::Engine::Android::AndroidRuntime::PlayerClassName)
                .GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
        auto listener = std::make_shared<AndroidJavaProxy>(kListenerInterface);
        std::weak_ptr<State> weak = state_;
        listener->DefineMethod("onNetworkChange", [weak](const JavaArgs& args) {
            args.Expect(1);
            if (auto state = weak.lock()) state->OnNetworkChange(args.Bool(0));
            return JavaValue();
        });
        AndroidJavaObject monitor(kMonitorClass);
        monitor.Call("start", context, AndroidJavaObject::FromRaw(listener));
        // Kept only once "start" has returned; an exception before this point leaves the handles
        // empty, so IsMonitoring() answers false.
        handles_->monitor = std::move(monitor);
        handles_->listener = std::move(listener);
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().WarnTag(
            kTag, std::string("Failed to start Android monitor: ") + e.what());
    }
}

void AndroidConnectivityProvider::StopMonitoring() {
    // The handles are emptied before the Java calls, so even if "stop" throws, the provider no
    // longer counts as monitoring and a second stop returns early.
    AndroidJavaObject monitor = std::move(handles_->monitor);
    handles_->monitor = AndroidJavaObject();
    handles_->listener.reset();
    if (monitor.IsNull()) return;
    monitor.Call("stop");
    monitor.Dispose();
}

}  // namespace Zantry::Moxel::Core::Net
