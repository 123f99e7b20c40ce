#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sdk/analytics/qel/AnalyticsEvent.h"

namespace Zantry::Moxel::Internal::Analytics {

class IAnalyticsEventPersister;
class IQelDebuggerAnalyticsLogger;

// The worker-thread path's queue and its one thread "QEL.Worker", which builds and persists
// the records in the order their events were queued. Events queued before Start wait.
class AnalyticsWorker {
public:
    static constexpr const char* kTag = "AnalyticsWorker";
    static constexpr const char* kThreadName = "QEL.Worker";

    // The process's worker (never destroyed, so no joinable thread reaches static
    // destruction).
    static AnalyticsWorker& Instance();

    void Initialize(std::shared_ptr<IAnalyticsEventPersister> eventPersister,
                    std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger,
                    bool isLocalTimestampEnabled, const std::string& proxyServer);
    // Any thread; never blocks on the worker.
    void AddEvent(AnalyticsEvent analyticsEvent);
    void Start();
    // Completes the queue and joins the thread once it has handled what was queued.
    void Stop();
    // At quit: completes the queue and waits at most `bound` for the backlog; a thread that
    // is still busy then is detached (its files are flushed by the store itself).
    void Shutdown(std::chrono::milliseconds bound);

    bool IsRunning();
    size_t PendingCount();
    // Stops the thread and forgets the queue and the collaborators (tests).
    void ResetForTests();

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable ready;
        std::condition_variable drained;
        std::deque<AnalyticsEvent> events;
        bool completed = false;
        bool finished = false;
    };

    struct Collaborators {
        std::shared_ptr<IAnalyticsEventPersister> eventPersister;
        std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger;
        bool isLocalTimestampEnabled = false;
    };
    static void Run(std::shared_ptr<Queue> queue, Collaborators collaborators);
    static void Handle(AnalyticsEvent& event, const Collaborators& collaborators);
    std::shared_ptr<Queue> CurrentQueue();

    std::mutex mutex_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::thread thread_;
    Collaborators collaborators_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
