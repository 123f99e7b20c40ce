#include "sdk/replay/core/ReplaySchedulers.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/ThreadPool.h"

namespace OstrimCore {

namespace {

// Opens once the completion of its operation has run; later operations wait on it.
class Acknowledgement {
public:
    void Open() {
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard<std::mutex> guard(lock_);
            open_ = true;
            waiting.swap(waiting_);
        }
        for (auto& next : waiting) next();
    }
    void WhenOpen(std::function<void()> next) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (!open_) {
                waiting_.push_back(std::move(next));
                return;
            }
        }
        next();
    }

private:
    std::mutex lock_;
    bool open_ = false;
    std::vector<std::function<void()>> waiting_;
};

struct Tail {
    std::mutex lock;
    std::shared_ptr<Acknowledgement> last;
};

Tail& ProcessTail() {
    static auto* tail = new Tail;
    return *tail;
}

void RunAndPost(const IReplayMetadataScheduler::Operation& operation,
                IReplayMetadataScheduler::Completed completed, const ReplayOwnerContext& owner,
                std::shared_ptr<Acknowledgement> ack) {
    std::exception_ptr error;
    try {
        operation();
    } catch (...) {
        error = std::current_exception();
    }
    owner([completed = std::move(completed), error, ack = std::move(ack)] {
        // The queue moves on even when the completion fails; its error still reaches the
        // owner's thread.
        try {
            if (completed) completed(error);
        } catch (...) {
            if (ack) ack->Open();
            throw;
        }
        if (ack) ack->Open();
    });
}

}  // namespace

ReplayOwnerContext MainThreadOwner() {
    return [](std::function<void()> action) { Engine::MainThreadContext::Post(std::move(action)); };
}

ReplayMetadataScheduler::ReplayMetadataScheduler(ReplayOwnerContext owner)
    : owner_(std::move(owner)) {
    if (!owner_) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'owner')");
}

void ReplayMetadataScheduler::Execute(Operation operation, Completed completed) {
    auto mine = std::make_shared<Acknowledgement>();
    std::shared_ptr<Acknowledgement> previous;
    {
        Tail& tail = ProcessTail();
        std::lock_guard<std::mutex> guard(tail.lock);
        previous = std::exchange(tail.last, mine);
    }
    auto run = [operation = std::move(operation), completed = std::move(completed),
                owner = owner_, mine]() mutable {
        Engine::ThreadPool::Shared().Post(
            [operation = std::move(operation), completed = std::move(completed),
             owner = std::move(owner), mine]() mutable {
                RunAndPost(operation, std::move(completed), owner, mine);
            });
    };
    if (previous)
        previous->WhenOpen(std::move(run));
    else
        run();
}

ReplayBackgroundScheduler::ReplayBackgroundScheduler(ReplayOwnerContext owner)
    : owner_(std::move(owner)) {
    if (!owner_) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'owner')");
}

void ReplayBackgroundScheduler::Execute(Operation operation, Completed completed) {
    Engine::ThreadPool::Shared().Post(
        [operation = std::move(operation), completed = std::move(completed),
         owner = owner_]() mutable { RunAndPost(operation, std::move(completed), owner, {}); });
}

}  // namespace OstrimCore
