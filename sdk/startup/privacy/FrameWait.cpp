/*
 * Polls a condition on the main thread by reposting a check until it is met, throws or runs out of
 * time. Each posted lambda shares ownership of the Poll, which keeps the condition and the result
 * alive between frames.
 */
#include "sdk/startup/privacy/FrameWait.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/TaskCompletionSource.h"

namespace Zantry::Moxel::Privacy {

namespace {
struct Poll {
    std::function<bool()> done;
    // Negative means no deadline.
    double deadline = -1;
    Engine::TaskCompletionSource<bool> result;
};

void Check(const std::shared_ptr<Poll>& poll) {
    bool finished = false;
    try {
        finished = poll->done();
    } catch (...) {
        // A throwing condition fails the task and ends the polling.
        poll->result.TrySetException(std::current_exception());
        return;
    }
    if (finished) {
        poll->result.TrySetResult(true);
        return;
    }
    // Tested after the condition, so a zero time-out still gets one check.
    if (poll->deadline >= 0 && Engine::Time::realtimeSinceStartupAsDouble() >= poll->deadline) {
        poll->result.TrySetResult(false);
        return;
    }
    // Posted during a drain, it runs at the next one: once a frame.
    Engine::MainThreadContext::Post([poll] { Check(poll); });
}
}  // namespace

Engine::Task<bool> FrameWait::Until(std::function<bool()> done, double timeoutSeconds) {
    auto poll = std::make_shared<Poll>();
    poll->done = std::move(done);
    if (timeoutSeconds >= 0)
        poll->deadline = Engine::Time::realtimeSinceStartupAsDouble() + timeoutSeconds;
    Engine::Task<bool> task = poll->result.GetTask();
    Engine::MainThreadContext::Post([poll] { Check(poll); });
    return task;
}

}  // namespace Zantry::Moxel::Privacy
