/*
 * Runs routines as stacks of coroutine handles, with the innermost routine on top. Each co_await
 * stores a wait in the promise, stamped with the current frame and fixed step. Step polls the top
 * wait of each running routine and Resume carries a ready one on to its next real wait. Finished
 * entries stay in the running list until the end of a Step pass, so indices hold while routines
 * start and stop others.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct SchedulerState {
    std::vector<std::shared_ptr<Coroutine>> running;
    long long fixedSteps = 0;
    RoutinePhase currentPhase = RoutinePhase::Update;
    // True only while the end-of-frame pass runs; Begin copies it into new waits.
    bool inEndOfFrame = false;
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}

// Stamps the wait with the moment it began, which Ready compares against to keep a routine from
// resuming twice in one pass.
YieldWait Begin(YieldWait::Kind kind) {
    YieldWait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    w.fixedStep = S().fixedSteps;
    w.inEndOfFrame = S().inEndOfFrame;
    return w;
}
}  // namespace

using P = Routine::promise_type;

P::Suspend P::await_transform(NextFrame) {
    wait = Begin(YieldWait::Kind::NextFrame);
    return {};
}
P::Suspend P::await_transform(WaitForSeconds w) {
    wait = Begin(YieldWait::Kind::Seconds);
    wait.until = Time::timeAsDouble() + w.seconds;
    return {};
}
P::Suspend P::await_transform(WaitForSecondsRealtime w) {
    wait = Begin(YieldWait::Kind::SecondsRealtime);
    wait.until = Time::realtimeSinceStartupAsDouble() + w.seconds;
    return {};
}
P::Suspend P::await_transform(WaitUntil w) {
    wait = Begin(YieldWait::Kind::Until);
    wait.done = std::move(w.predicate);
    return {};
}
P::Suspend P::await_transform(WaitWhile w) {
    wait = Begin(YieldWait::Kind::Until);
    // Inverted, so Ready needs only the one Until kind.
    wait.done = [p = std::move(w.predicate)] { return !p(); };
    return {};
}
P::Suspend P::await_transform(WaitForEndOfFrame) {
    wait = Begin(YieldWait::Kind::EndOfFrame);
    return {};
}
P::Suspend P::await_transform(WaitForFixedUpdate) {
    wait = Begin(YieldWait::Kind::FixedUpdate);
    return {};
}
P::Suspend P::await_transform(Routine&& child) {
    wait = Begin(YieldWait::Kind::Child);
    wait.child = child.handle();  // the temporary lives in this frame until the await ends
    return {};
}

Coroutine::~Coroutine() = default;

Component* Coroutine::owner() const {
    // The life token is checked first, because owner_ may point to a destroyed component.
    return (ownerLife_ && *ownerLife_) ? owner_ : nullptr;
}

std::shared_ptr<Coroutine> CoroutineScheduler::Start(Component* owner, Routine routine) {
    // The running list belongs to the frame loop; a worker hands its start to the main
    // thread's context instead.
    if (!Application::IsMainThread())
        throw InvalidOperationException(
            "StartCoroutine can only be called from the main thread; post it to the main "
            "thread's context from a worker");
    if (!routine) return nullptr;
    auto c = std::make_shared<Coroutine>();
    c->owner_ = owner;
    // Without an owner there is no token, and the routine runs until it ends or is stopped.
    if (owner) c->ownerLife_ = owner->LifeToken();
    c->stack_.push_back(routine.handle());
    c->root_ = std::move(routine);
    // Listed before the first resume, so StopAll and Count already see it while it runs to its
    // first wait.
    S().running.push_back(c);
    Resume(c);
    return c;
}

void CoroutineScheduler::Finish(Coroutine& c, bool stopped) {
    // The first call wins, so a later stop cannot change how the routine ended.
    if (c.finished_) return;
    c.finished_ = true;
    c.stopped_ = stopped;
    // The stack holds plain handles into frames that root_ owns, so it is emptied before they are
    // destroyed.
    c.stack_.clear();
    c.root_ = Routine();  // destroys the frames, nested ones with their parents
}

void CoroutineScheduler::Stop(const std::shared_ptr<Coroutine>& c) {
    if (!c || c->finished_) return;
    if (c->running_) {
        // Stopped from inside itself: the frame is on the stack, so it ends after it yields.
        c->stopRequested_ = true;
        return;
    }
    Finish(*c, true);
}

void CoroutineScheduler::StopAll(const Component* owner) {
    // Works on a copy, since destroying a frame runs the destructors of its locals, which could
    // start routines and change the list.
    const auto snapshot = S().running;
    for (const auto& c : snapshot)
        if (c->owner_ == owner && !c->finished_) Stop(c);
}

void CoroutineScheduler::Resume(const std::shared_ptr<Coroutine>& c) {
    // Goes on until the routine reaches a wait that needs a later pass, or ends. When a parent
    // awaits a child, the child is pushed and resumed; once it is done it is popped and the parent
    // continues in the same call.
    while (!c->finished_ && !c->stack_.empty()) {
        auto h = c->stack_.back();
        c->running_ = true;
        h.resume();
        c->running_ = false;
        // Checked before done(), so a routine that stops itself and then returns still counts as
        // stopped.
        if (c->stopRequested_) {
            Finish(*c, true);
            return;
        }
        if (h.done()) {
            // A nested routine's exception is not rethrown into its parent; it ends the whole
            // stack.
            if (auto e = h.promise().exception) {
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception& ex) {
                    Debug::LogException(ex, c->owner());
                } catch (...) {
                    Debug::LogError("Routine ended with an unknown exception", c->owner());
                }
                Finish(*c, true);
                return;
            }
            c->stack_.pop_back();
            if (c->stack_.empty()) {
                Finish(*c, false);
                return;
            }
            continue;  // the parent awaited this child: it goes on at once
        }
        const YieldWait& w = h.promise().wait;
        if (w.kind == YieldWait::Kind::Child) {
            c->stack_.push_back(
                std::coroutine_handle<Routine::promise_type>::from_address(w.child.address()));
            continue;  // a nested routine starts at once
        }
        return;
    }
}

bool CoroutineScheduler::Ready(const YieldWait& w, RoutinePhase phase) {
    const int frame = Time::frameCount();
    switch (w.kind) {
        case YieldWait::Kind::None:
            return phase == RoutinePhase::Update;
        case YieldWait::Kind::NextFrame:
            return phase == RoutinePhase::Update && frame > w.frame;
        case YieldWait::Kind::Seconds:
            // A wait of 0 s still lasts until a later frame.
            return phase == RoutinePhase::Update && frame > w.frame &&
                   Time::timeAsDouble() >= w.until - 1e-9;
        case YieldWait::Kind::SecondsRealtime:
            return phase == RoutinePhase::Update && frame > w.frame &&
                   Time::realtimeSinceStartupAsDouble() >= w.until - 1e-9;
        case YieldWait::Kind::Until:
            // A wait without a predicate is met on the next frame.
            return phase == RoutinePhase::Update && frame > w.frame && (!w.done || w.done());
        case YieldWait::Kind::EndOfFrame:
            // A wait begun earlier in the frame is met by the same frame's end. One begun during
            // the pass has to wait for the next frame, or a loop over WaitForEndOfFrame would be
            // resumed again at once.
            return phase == RoutinePhase::EndOfFrame && (frame > w.frame || !w.inEndOfFrame);
        case YieldWait::Kind::FixedUpdate:
            return phase == RoutinePhase::FixedUpdate && S().fixedSteps > w.fixedStep;
        case YieldWait::Kind::Child:
            // The child sits on top of the stack, so its own wait is polled instead.
            return false;
    }
    return false;
}

void CoroutineScheduler::Step(RoutinePhase phase) {
    SchedulerState& s = S();
    s.inEndOfFrame = phase == RoutinePhase::EndOfFrame;
    // Index loop: routines started during the pass are appended and seen with their own
    // frame stamp, so none resumes twice in a frame.
    for (size_t i = 0; i < s.running.size(); ++i) {
        // A copy keeps the routine alive and valid if the vector reallocates during Resume.
        std::shared_ptr<Coroutine> c = s.running[i];
        if (c->finished_) continue;
        // The component is gone, so its routine must not run again.
        if (c->ownerLife_ && !*c->ownerLife_) {
            Finish(*c, true);
            continue;
        }
        if (c->stack_.empty()) continue;
        bool ready = false;
        try {
            ready = Ready(c->stack_.back().promise().wait, phase);
        } catch (const std::exception& e) {
            // A wait condition that throws ends its routine, not the frame.
            Debug::LogException(e, c->owner());
            Finish(*c, true);
            continue;
        }
        if (ready) Resume(c);
    }
    s.inEndOfFrame = false;
    std::erase_if(s.running, [](const std::shared_ptr<Coroutine>& c) { return c->finished_; });
}

void CoroutineScheduler::Clear() {
    // Moved out first, so the list is already empty if a frame's destructor reaches the scheduler.
    // Unlike Stop, this does not defer for a routine that is running, so call it from outside
    // routines.
    auto all = std::move(S().running);
    S().running.clear();
    for (auto& c : all) Finish(*c, true);
}

size_t CoroutineScheduler::Count() {
    // Finished routines may still be listed until the next Step removes them.
    return std::count_if(S().running.begin(), S().running.end(),
                         [](const auto& c) { return !c->finished_; });
}

long long CoroutineScheduler::FixedStepCount() {
    return S().fixedSteps;
}
void CoroutineScheduler::CountFixedStep() {
    ++S().fixedSteps;
}

}  // namespace Engine
