/*
 * Gives the SDK the identity service's sticky id and lets it be rotated, from the main thread
 * only. The static StickyDeviceId calls check the thread, then go to one shared source that is
 * built on first use and looks the service up for each operation. Exceptions derived from
 * std::exception that the service throws end in the source as "no id" or a rotation result. The
 * waiting read is a coroutine that polls, sleeps on the pool and returns to the main thread before
 * it touches the source again. The outcome of the last rotation is kept beside the source, where
 * any thread can read it.
 */
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"

#include <atomic>
#include <chrono>
#include <coroutine>
#include <mutex>

#include "engine/sys/Tasks.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/identity/IIdentityService.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Utils::EngineThreadExecutor;
using ::Zantry::Identity::IIdentityService;

Core::Diagnostics::LogCategory& Log() {
    return Core::ZantryMoxelLogger::Internal();
}

// Until the executor is initialized there is no main thread to compare with, so every thread is
// accepted.
bool OnMainThread() {
    return !EngineThreadExecutor::IsInitialized() || EngineThreadExecutor::IsMainThread();
}

// Waits for a task and resumes on the pool, not inside the task's completion (the step
// after it picks the thread).
// Holds a reference only: an awaiter with a non-trivial destructor built inside the
// co_await expression is destroyed twice by this compiler.
struct AwaitOnPool {
    // The task must outlive the suspension. GetAsync keeps it in a named local, which lives in the
    // coroutine frame; a temporary made elsewhere would not do.
    const ::Engine::Task<void>& task;
    bool await_ready() const { return task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        task.OnCompleted([handle] { handle.resume(); }, ::Engine::ContinueOn::Pool);
    }
    void await_resume() const { task.ThrowIfFailed(); }
};

// Resumes a coroutine on the executor's main thread (at once when already there).
struct ResumeOnMainThread {
    // When this is true the coroutine goes on without suspending, so nothing is queued before the
    // executor is initialized.
    bool await_ready() const { return OnMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        EngineThreadExecutor::Execute([handle] { handle.resume(); });
    }
    void await_resume() const {}
};

constexpr const char* kReadOffMain =
    "The sticky device id may only be read from the Engine main thread.";

struct State {
    // Guards only the source pointer. The rotation result is atomic and is read without the lock.
    std::mutex mutex;
    std::shared_ptr<IStickyDeviceIdSource> source;
    std::atomic<StickyIdRotation> lastRotation{StickyIdRotation::NotRequested};
};
State& S() {
    // Allocated once and never freed, so calls made while other statics are being destroyed still
    // find it.
    static auto* s = new State;
    return *s;
}

std::shared_ptr<IStickyDeviceIdSource> Source() {
    std::lock_guard lock(S().mutex);
    if (!S().source) S().source = std::make_shared<IdentityStickyDeviceIdSource>();
    // Returns a copy of the pointer, so the source survives a Reset during the caller's use, and
    // the lock is not held while the identity service runs.
    return S().source;
}

}  // namespace

// --- Identity source ----------------------------------------------------------------------------

void IdentityStickyDeviceIdSource::LogFault(bool& logged, const char* action,
                                            const std::exception& error) {
    // Each kind of fault has its own flag in this source, so a poll every 50 ms cannot fill the
    // log. A new source starts with all flags clear.
    if (logged) return;
    logged = true;
    Log().ErrorTag(Tag, std::string("io.zantry.identity threw while ") + action +
                            ", so this attempt reports no sticky id: " + error.what());
}

namespace {
// Takes the logging step as a function pointer because LogFault is private: the lambdas are
// written inside member functions and may call it, this free function may not. A missing service
// and a throwing lookup both give null, but only the second is logged.
std::shared_ptr<IIdentityService> Resolve(IdentityStickyDeviceIdSource& source,
                                          void (*logFault)(IdentityStickyDeviceIdSource&,
                                                           const std::exception&)) {
    try {
        std::shared_ptr<IIdentityService> service;
        if (!Core::ZantryMoxelServices::TryGet(service)) return nullptr;
        return service;
    } catch (const std::exception& e) {
        logFault(source, e);
        return nullptr;
    }
}
}  // namespace

bool IdentityStickyDeviceIdSource::IsReady() {
    const auto service =
        Resolve(*this, [](IdentityStickyDeviceIdSource& s, const std::exception& e) {
            s.LogFault(s.resolveFaultLogged_, "resolving IIdentityService", e);
        });
    if (!service) return false;
    try {
        return service->IsStickyIdReady();
    } catch (const std::exception& e) {
        LogFault(readinessFaultLogged_, "checking whether the sticky id is readable", e);
        return false;
    }
}

bool IdentityStickyDeviceIdSource::TryGet(std::optional<std::string>& stickyDeviceId) {
    stickyDeviceId.reset();
    // Readiness comes first, so GetStickyId is not called while the service says the id is not
    // readable.
    if (!IsReady()) return false;
    const auto service =
        Resolve(*this, [](IdentityStickyDeviceIdSource& s, const std::exception& e) {
            s.LogFault(s.resolveFaultLogged_, "resolving IIdentityService", e);
        });
    // The service is looked up a second time after IsReady, and it may have been removed in
    // between.
    if (!service) return false;
    try {
        std::optional<std::string> id = service->GetStickyId();
        // An empty id counts as none, so a true result comes with a non-empty text.
        if (!id || id->empty()) return false;
        stickyDeviceId = std::move(id);
        return true;
    } catch (const std::exception& e) {
        LogFault(readFaultLogged_, "reading the sticky id", e);
        return false;
    }
}

StickyIdRotation IdentityStickyDeviceIdSource::Rotate() {
    const auto service =
        Resolve(*this, [](IdentityStickyDeviceIdSource& s, const std::exception& e) {
            s.LogFault(s.resolveFaultLogged_, "resolving IIdentityService", e);
        });
    if (!service) {
        // Logged on each call, unlike the faults: each line stands for one rotation that did not
        // happen.
        Log().ErrorTag(Tag,
                       "No IIdentityService is registered, so the sticky id was not rotated after "
                       "a deletion.");
        return StickyIdRotation::NoIdentityService;
    }
    try {
        service->ResetStickyId();
        return StickyIdRotation::Rotated;
    } catch (const std::exception& e) {
        LogFault(rotateFaultLogged_, "rotating the sticky id", e);
        return StickyIdRotation::IdentityThrew;
    }
}

// --- Access point -------------------------------------------------------------------------------

bool StickyDeviceId::TryGet(std::optional<std::string>& stickyDeviceId) {
    // Cleared before the thread check, so a refused call does not leave the caller's old value in
    // place.
    stickyDeviceId.reset();
    if (!OnMainThread()) {
        Log().ErrorTag(Tag, kReadOffMain);
        return false;
    }
    return Source()->TryGet(stickyDeviceId);
}

bool StickyDeviceId::IsReady() {
    // Off the main thread this is a plain false without a log line, and the source is not touched.
    return OnMainThread() && Source()->IsReady();
}

::Engine::Task<std::optional<std::string>> StickyDeviceId::GetAsync(
    int timeoutSeconds, ::Engine::CancellationToken cancellation) {
    if (!OnMainThread()) {
        Log().ErrorTag(Tag, kReadOffMain);
        co_return std::nullopt;
    }
    const auto started = std::chrono::steady_clock::now();
    // Widened to 64 bits before the multiplication, so a large number of seconds does not overflow
    // int.
    const auto limit = std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds) * 1000);
    while (true) {
        // Checked before the token and the clock, so an id that is ready is returned even with a
        // timeout of 0 or a token that has fired. If the service is ready but has no id, the wait
        // ends at once with none.
        if (IsReady()) {
            std::optional<std::string> id;
            co_return TryGet(id) ? id : std::nullopt;
        }
        cancellation.ThrowIfCancellationRequested();
        // With a timeout of 0 this holds on the first pass, giving one check and no delay. With 10
        // the limit is 10000 ms, at most about 200 waits of 50 ms. The last wait may run past the
        // limit.
        if (std::chrono::steady_clock::now() - started >= limit) co_return std::nullopt;
        // A delay that honours the token; the next check runs on the main thread again.
        const ::Engine::Task<void> delay =
            ::Engine::Tasks::Delay(std::chrono::milliseconds(ReadyPollIntervalMs), cancellation);
        co_await AwaitOnPool{delay};
        // Needed because the delay resumes on a pool thread, where IsReady would be false on every
        // later pass.
        co_await ResumeOnMainThread{};
    }
}

void StickyDeviceId::Rotate() {
    StickyIdRotation result;
    if (!OnMainThread()) {
        Log().ErrorTag(Tag,
                       "The sticky device id may only be rotated from the Engine main thread.");
        result = StickyIdRotation::OffMainThread;
    } else {
        const auto source = Source();
        result = source ? source->Rotate() : StickyIdRotation::NoSource;
    }
    // Stored for refused calls too, so LastRotation describes the latest request and not the
    // latest success.
    S().lastRotation.store(result);
}

StickyIdRotation StickyDeviceId::LastRotation() {
    return S().lastRotation.load();
}

void StickyDeviceId::Internal::Reset() {
    std::lock_guard lock(S().mutex);
    // The next call to Source builds a new one.
    S().source.reset();
    S().lastRotation.store(StickyIdRotation::NotRequested);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
