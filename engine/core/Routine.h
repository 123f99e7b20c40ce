#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;

// What a suspended routine is waiting for. The scheduler polls it in the frame phase
// that can satisfy it.
struct YieldWait {
    enum class Kind {
        None,
        NextFrame,
        Seconds,
        SecondsRealtime,
        Until,
        EndOfFrame,
        FixedUpdate,
        Child
    };
    Kind kind = Kind::None;
    double until = 0;            // Seconds / SecondsRealtime: deadline on that time base
    int frame = 0;               // frame in which the wait began
    long long fixedStep = 0;     // fixed-step counter when the wait began
    bool inEndOfFrame = false;   // began during the end-of-frame pass
    std::function<bool()> done;  // Until: true once the routine may go on
    std::coroutine_handle<> child;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Anything with KeepWaiting() can be awaited (tasks, engine async operations, custom
// instructions); it is polled once a frame after Update.
template <class T>
concept KeepWaitingAwaitable = requires(T& t) {
    { t.KeepWaiting() } -> std::convertible_to<bool>;
};

// A frame-spanning routine written as a C++20 coroutine:
//   Engine::Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
// Started with Component::StartCoroutine; co_await another Routine to run it nested.
class Routine {
public:
    struct promise_type {
        YieldWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitForFixedUpdate);
        Suspend await_transform(Routine&& child);
        Suspend await_transform(Routine& child) { return await_transform(std::move(child)); }
        template <KeepWaitingAwaitable T>
        Suspend await_transform(T& t) {
            return await_transform(WaitUntil([&t] { return !static_cast<bool>(t.KeepWaiting()); }));
        }
        template <KeepWaitingAwaitable T>
        requires(!std::is_lvalue_reference_v<T>) Suspend await_transform(T&& t) {
            return await_transform(static_cast<T&>(t));
        }
        template <class T>
        Suspend await_transform(const std::shared_ptr<T>& p) requires KeepWaitingAwaitable<T> {
            return await_transform(WaitUntil([p] { return !static_cast<bool>(p->KeepWaiting()); }));
        }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, nullptr); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// A running routine, as returned by StartCoroutine.
class Coroutine {
public:
    ~Coroutine();
    bool IsRunning() const { return !finished_; }
    bool IsFinished() const { return finished_; }
    // True when it ended by StopCoroutine or its component going away, not by finishing.
    bool WasStopped() const { return stopped_; }
    Component* owner() const;
    // Lets routines await another started routine.
    bool KeepWaiting() const { return !finished_; }

private:
    friend class CoroutineScheduler;
    Routine root_;
    std::vector<std::coroutine_handle<Routine::promise_type>> stack_;
    std::shared_ptr<const bool> ownerLife_;
    Component* owner_ = nullptr;
    bool finished_ = false;
    bool stopped_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
};

enum class RoutinePhase { Update, EndOfFrame, FixedUpdate };

// Drives every started routine; the frame loop calls Step per phase.
class CoroutineScheduler {
public:
    static std::shared_ptr<Coroutine> Start(Component* owner, Routine routine);
    static void Stop(const std::shared_ptr<Coroutine>& c);
    static void StopAll(const Component* owner);
    static void Step(RoutinePhase phase);
    static void Clear();
    static size_t Count();
    static long long FixedStepCount();
    static void CountFixedStep();

private:
    static void Resume(const std::shared_ptr<Coroutine>& c);
    static void Finish(Coroutine& c, bool stopped);
    static bool Ready(const YieldWait& w, RoutinePhase phase);
};

}  // namespace Engine
