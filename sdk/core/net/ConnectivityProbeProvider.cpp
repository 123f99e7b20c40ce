/*
 * Runs a coroutine loop that waits out a pause, makes a check, reports a changed answer and sleeps
 * for the interval. One cancellation source in the shared state decides whether a loop may run:
 * start installs it, stop takes and cancels it, and a loop that ends clears it if it is still its
 * own. A second slot holds a gate while paused, which the loop awaits before a check. The built-in
 * check sends a web request and looks at it once per drain of the main-thread context. The loop
 * shares ownership of the state, so it can finish after the provider is gone.
 */
#include "sdk/core/net/ConnectivityProbeProvider.h"

#include <atomic>
#include <chrono>
#include <coroutine>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/net/WebRequest.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/net/ConnectivityProbeSettings.h"
#include "sdk/core/profiling/HttpProfilingScope.h"
#include "sdk/core/settings/CoreSettings.h"

namespace Zantry::Moxel::Core::Net {

namespace {
using ::Engine::CancellationToken;
using ::Engine::CancellationTokenSource;
using ::Engine::Task;
using Gate = ::Engine::TaskCompletionSource<bool>;
using PauseHandler = ::Engine::Delegate<void(bool)>;
using Profiling::HttpCallStatus;

// Resumes the awaiting coroutine at the next drain of the main-thread context.
struct NextFrame {
    // False forces a suspension every time, so a loop awaiting this gives control back to the
    // engine instead of spinning.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        ::Engine::MainThreadContext::Post([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};
}  // namespace

// What the polling loop shares with the provider. Start, stop, pause and resume may come
// from different threads, so the cancellation source and the resume gate are only ever
// swapped in and out as a whole, under a lock that is held for nothing else.
struct ConnectivityProbeProvider::State {
    // The settings from here to the probe are written only by the constructor, before a loop can
    // exist, so they are read without the lock.
    int32_t pollingIntervalMs = DefaultPollingIntervalMs;
    int32_t requestTimeoutSeconds = DefaultRequestTimeoutSeconds;
    std::string url;
    std::string expectedResponse;
    Probe probe;
    std::atomic<NetworkState> currentState{NetworkState::Unknown};
    ChangedEvent changed;

    // Guards the source and the gate; mutable so that the const queries can lock it.
    mutable std::mutex slots;
    // Non-null means monitoring: IsMonitoring() looks at nothing else.
    std::shared_ptr<CancellationTokenSource> source;
    // Non-null means paused.
    std::shared_ptr<Gate> gate;

    // Test and store under one lock settle a race between starts: the loser gets false and must
    // throw its own source away.
    bool InstallSource(const std::shared_ptr<CancellationTokenSource>& next) {
        std::lock_guard<std::mutex> lock(slots);
        if (source) return false;
        source = next;
        return true;
    }
    // Hands the pointer out so that the caller cancels after the lock is released; code run by the
    // cancel can then use these slots without a deadlock. Of two stops at once, one gets the
    // source and the other null.
    std::shared_ptr<CancellationTokenSource> TakeSource() {
        std::lock_guard<std::mutex> lock(slots);
        return std::exchange(source, nullptr);
    }
    // Compared first because a stop and a new start may have put another source here before the
    // old loop ends. Clearing blindly would make the new loop look stopped and let a further start
    // run a second one beside it.
    void ClearSourceIf(const std::shared_ptr<CancellationTokenSource>& mine) {
        std::lock_guard<std::mutex> lock(slots);
        if (source == mine) source.reset();
    }
    bool HasSource() const {
        std::lock_guard<std::mutex> lock(slots);
        return source != nullptr;
    }
    void InstallGate() {
        std::lock_guard<std::mutex> lock(slots);
        // A repeated pause keeps the first gate. Replacing it would strand a loop already waiting
        // there, as resume opens only the gate in the slot.
        if (!gate) gate = std::make_shared<Gate>(true);
    }
    std::shared_ptr<Gate> TakeGate() {
        std::lock_guard<std::mutex> lock(slots);
        return std::exchange(gate, nullptr);
    }
    std::shared_ptr<Gate> CurrentGate() const {
        std::lock_guard<std::mutex> lock(slots);
        return gate;
    }
};

namespace {

using State = ConnectivityProbeProvider::State;

// The state is taken by value because a coroutine keeps its parameters in its frame; the check can
// then outlive the provider that began it.
Task<NetworkState> CheckConnection(std::shared_ptr<const State> s, CancellationToken token) {
    if (s->url.empty()) {
        // No address set for this deployment: nothing is looked up or sent.
        Diagnostics::CoreLogger::Core().WarnTag(
            ConnectivityProbeProvider::kTag,
            "CoreSettings.ConnectivityProbeUrl is empty: no check is sent, the network counts "
            "as disconnected");
        co_return NetworkState::Disconnected;
    }
    auto request = ::Engine::WebRequest::Get(s->url);
    request->timeout = s->requestTimeoutSeconds;
    auto scope = Profiling::HttpProfilingScope::Begin(s->url, 0);
    request->SendWebRequest();
    // The cancel callback holds the request weakly, so a long-lived token does not keep it alive.
    // It posts the abort because a cancel may come from another thread, while the request belongs
    // to the main thread. The wait below also tests the token, so it ends without waiting for the
    // abort to take effect.
    std::weak_ptr<::Engine::WebRequest> weak = request;
    ::Engine::CancellationRegistration abort = token.Register([weak] {
        ::Engine::MainThreadContext::Post([weak] {
            if (auto r = weak.lock()) r->Abort();
        });
    });
    while (!request->isDone() && !token.IsCancellationRequested()) co_await NextFrame{};
    // With the wait over, a later cancel should not post an abort for this request.
    abort.Dispose();
    // Cancellation wins even if the request has finished: the answer is Unknown, which the loop
    // ignores, so an aborted request is not mistaken for a lost network.
    if (token.IsCancellationRequested()) {
        scope.End(0, HttpCallStatus::Unknown, "");
        co_return NetworkState::Unknown;
    }
    const bool success =
        ConnectivityProbeSettings::IsProbeSuccessful(*request, s->expectedResponse);
    if (success)
        scope.End(static_cast<int64_t>(request->downloadedBytes()), HttpCallStatus::Success, "");
    else
        scope.End(0, HttpCallStatus::Failure, request->error());
    co_return success ? NetworkState::Connected : NetworkState::Disconnected;
}

// Completes when the loop may go on: the gate opened or the loop was cancelled.
Task<size_t> WaitForGate(const Gate& gate, const CancellationToken& token) {
    // This is a plain function, not a coroutine, so its reference parameters are used only during
    // the call and not after a suspension.
    std::vector<::Engine::TaskBase> either;
    either.push_back(gate.GetTask());
    // A delay of -1 ms never runs out, so this task ends only through the token. The caller
    // ignores which of the two finished and asks the token instead.
    either.push_back(::Engine::Tasks::Delay(std::chrono::milliseconds(-1), token));
    return ::Engine::Tasks::WhenAny(either);
}

// Clears the loop's source when the loop ends however it ends, so a later start makes a
// new loop instead of finding a dead one "already monitoring".
struct ReleaseSourceOnExit {
    std::shared_ptr<State> state;
    std::shared_ptr<CancellationTokenSource> source;
    // Runs on a break and on an escaping exception alike. If a stop has already taken the source,
    // the comparison fails and nothing changes.
    ~ReleaseSourceOnExit() { state->ClearSourceIf(source); }
};

Task<void> PollingLoop(std::shared_ptr<State> s, std::shared_ptr<CancellationTokenSource> source) {
    ReleaseSourceOnExit release{s, source};
    const CancellationToken token = source->Token();
    while (!token.IsCancellationRequested()) {
        try {
            // The local pointer keeps the gate alive across the wait, since resume takes it out of
            // the slot before opening it.
            if (auto gate = s->CurrentGate()) {
                const Task<size_t> resumed = WaitForGate(*gate, token);
                co_await resumed;
                if (token.IsCancellationRequested()) break;
            }
            // A probe may throw right here or return a task that fails when awaited; both end up
            // in the handlers below.
            const Task<NetworkState> check = s->probe ? s->probe(token) : CheckConnection(s, token);
            const NetworkState answer = co_await check;
            // Stopped while the check ran: whatever it found is not told.
            if (token.IsCancellationRequested()) break;
            // Unknown says nothing about the network, so it leaves the state alone. From a fresh
            // start, the answers Connected, Connected, Unknown, Disconnected raise two events.
            if (answer != NetworkState::Unknown && answer != s->currentState.load()) {
                s->currentState.store(answer);
                s->changed.Snapshot().Invoke(answer);
            }
        } catch (const ::Engine::OperationCanceledException&) {
            // Ends the loop without a log line, even when the probe threw this on its own and
            // nobody cancelled the token.
            break;
        } catch (const ::Engine::ObjectDisposedException&) {
            break;
        } catch (const std::exception& e) {
            // One failed round must not end monitoring: log it and poll again.
            Diagnostics::CoreLogger::Core().ErrorTag(
                ConnectivityProbeProvider::kTag,
                std::string("Connectivity check failed: ") + e.what());
        }
        if (token.IsCancellationRequested()) break;
        try {
            // The interval runs from the end of a check, not from its start: with 5000 ms and a
            // check that takes 1 s, rounds are about 6 s apart. A cancel cuts the sleep short, and
            // the handler below ends the loop.
            co_await ::Engine::Tasks::Delay(std::chrono::milliseconds(s->pollingIntervalMs), token);
        } catch (...) {
            break;
        }
    }
}

}  // namespace

ConnectivityProbeProvider::ConnectivityProbeProvider(
    const Settings::CoreSettings* settings,
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle)
    : ConnectivityProbeProvider(
          settings ? settings->PollingIntervalMs : DefaultPollingIntervalMs,
          settings ? settings->RequestTimeoutSeconds : DefaultRequestTimeoutSeconds,
          settings ? settings->ConnectivityProbeUrl : std::string(),
          settings ? settings->ConnectivityProbeExpectedResponse : std::string(), lifecycle) {
    // A delegating constructor can act only after its target has run, hence the null tests in the
    // arguments above. Off the main thread the target throws first, so that error hides this one.
    // Throwing here also runs the destructor, because the target constructor has already
    // completed.
    if (!settings)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'settings')");
}

ConnectivityProbeProvider::ConnectivityProbeProvider()
    : ConnectivityProbeProvider(DefaultPollingIntervalMs, DefaultRequestTimeoutSeconds,
                                ConnectivityProbeSettings::DefaultProbeUrl,
                                ConnectivityProbeSettings::DefaultExpectedResponse, nullptr) {}

ConnectivityProbeProvider::ConnectivityProbeProvider(
    int32_t pollingIntervalMs, int32_t requestTimeoutSeconds, std::string connectivityProbeUrl,
    std::string connectivityProbeExpectedResponse,
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle, Probe probeOverride)
    : lifecycle_(std::move(lifecycle)), state_(std::make_shared<State>()) {
    if (!::Engine::MainThreadContext::IsMainThread())
        throw ::Engine::InvalidOperationException(
            "ConnectivityProbeProvider must be constructed on the main thread with a valid "
            "SynchronizationContext. The engine's web request can only be used on the main "
            "thread, and the polling loop marshals its continuations through this context.");
    state_->pollingIntervalMs = pollingIntervalMs;
    state_->requestTimeoutSeconds = requestTimeoutSeconds;
    state_->url = std::move(connectivityProbeUrl);
    state_->expectedResponse = std::move(connectivityProbeExpectedResponse);
    state_->probe = std::move(probeOverride);
}

ConnectivityProbeProvider::~ConnectivityProbeProvider() {
    // Also removes the pause handler bound to this object, which the lifecycle event could
    // otherwise call after destruction.
    StopMonitoring();
}

IConnectivityProvider::ChangedEvent& ConnectivityProbeProvider::OnConnectivityChanged() {
    return state_->changed;
}

NetworkState ConnectivityProbeProvider::CurrentState() const {
    return state_->currentState.load();
}

bool ConnectivityProbeProvider::IsMonitoring() const {
    return state_->HasSource();
}

bool ConnectivityProbeProvider::IsPaused() const {
    return state_->CurrentGate() != nullptr;
}

int32_t ConnectivityProbeProvider::PollingIntervalMs() const {
    return state_->pollingIntervalMs;
}
int32_t ConnectivityProbeProvider::RequestTimeoutSeconds() const {
    return state_->requestTimeoutSeconds;
}
const std::string& ConnectivityProbeProvider::ConnectivityProbeUrl() const {
    return state_->url;
}
const std::string& ConnectivityProbeProvider::ConnectivityProbeExpectedResponse() const {
    return state_->expectedResponse;
}

Task<NetworkState> ConnectivityProbeProvider::CheckConnectionAsync(CancellationToken token) const {
    // Goes straight to the HTTP check, even when a probe override is set, and touches neither the
    // current state nor the event.
    return CheckConnection(state_, std::move(token));
}

void ConnectivityProbeProvider::StartMonitoring() {
    auto source = std::make_shared<CancellationTokenSource>();
    if (!state_->InstallSource(source)) {
        source->Dispose();
        return;
    }
    if (lifecycle_) {
        // Only the start that installed its source gets here, so repeated starts do not add the
        // handler again.
        lifecycle_->OnApplicationPauseEvent().Add(
            PauseHandler::Bind(this, &ConnectivityProbeProvider::OnApplicationPause));
        // The gate is in place before the loop is posted, so a start during a pause sends nothing
        // until the resume.
        if (lifecycle_->PauseState()) state_->InstallGate();
    }
    ::Engine::MainThreadContext::Post([state = state_, source] { PollingLoop(state, source); });
}

void ConnectivityProbeProvider::StopMonitoring() {
    if (lifecycle_)
        lifecycle_->OnApplicationPauseEvent().Remove(
            PauseHandler::Bind(this, &ConnectivityProbeProvider::OnApplicationPause));
    if (auto source = state_->TakeSource()) {
        source->TryCancel();
        source->Dispose();
    }
    // Opened after the cancel, so a loop woken from the gate finds its token cancelled and leaves.
    // In the reverse order it could begin one more check.
    if (auto gate = state_->TakeGate()) gate->TrySetResult(true);
}

void ConnectivityProbeProvider::OnApplicationPause(bool paused) {
    if (paused) {
        state_->InstallGate();
        return;
    }
    if (auto gate = state_->TakeGate()) gate->TrySetResult(true);
}

}  // namespace Zantry::Moxel::Core::Net
