#pragma once

#include <exception>
#include <functional>

namespace OstrimCore {

// Runs native calls away from the main thread and reports back on the owner's context.
class IReplayMetadataScheduler {
public:
    using Operation = std::function<void()>;
    using Completed = std::function<void(std::exception_ptr error)>;
    virtual ~IReplayMetadataScheduler() = default;
    // `completed` gets the operation's error, or none.
    virtual void Execute(Operation operation, Completed completed) = 0;
};

// Where completions go: a post to the owner's thread.
using ReplayOwnerContext = std::function<void(std::function<void()>)>;

// The main thread's context (MainThreadContext::Post).
ReplayOwnerContext MainThreadOwner();

// One queue for the whole process, shared by every instance: each operation runs on a
// worker only after the previous one's completion has run on its owner's thread, so calls
// of all orchestrators never overlap and keep their order.
class ReplayMetadataScheduler final : public IReplayMetadataScheduler {
public:
    // A null owner is an argument-null error.
    explicit ReplayMetadataScheduler(ReplayOwnerContext owner);
    void Execute(Operation operation, Completed completed) override;

private:
    ReplayOwnerContext owner_;
};

// Runs each operation at once on a worker and posts its completion; no ordering.
class ReplayBackgroundScheduler final : public IReplayMetadataScheduler {
public:
    explicit ReplayBackgroundScheduler(ReplayOwnerContext owner);
    void Execute(Operation operation, Completed completed) override;

private:
    ReplayOwnerContext owner_;
};

}  // namespace OstrimCore
