/*
 * Queues reported events and has one background thread build a record from each and hand it to the
 * persister. AddEvent pushes, Run pops, and Handle does the work outside the queue lock.
 * Initialize should come before Start, which copies the collaborators for the thread. mutex_
 * guards the worker's own members and each Queue has its own mutex; the two are not held together.
 * Stop and Shutdown swap in a fresh queue, so the worker can be started again.
 */
#include "sdk/analytics/qel/AnalyticsWorker.h"

#include <pthread.h>

#include "sdk/analytics/qel/AnalyticsWorkerContracts.h"
#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"
#include "sdk/analytics/qel/QelTimestamp.h"
#include "sdk/analytics/qel/RefactoredAnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

AnalyticsWorker& AnalyticsWorker::Instance() {
    static auto* worker = new AnalyticsWorker();
    return *worker;
}

// Collaborators set while a thread is running reach only the next one, because Run works on its
// own copy.
void AnalyticsWorker::Initialize(std::shared_ptr<IAnalyticsEventPersister> eventPersister,
                                 std::shared_ptr<IQelDebuggerAnalyticsLogger> debuggerAnalyticsLogger,
                                 bool isLocalTimestampEnabled, const std::string& proxyServer) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        collaborators_ = {eventPersister, std::move(debuggerAnalyticsLogger),
                          isLocalTimestampEnabled};
    }
    // Called without mutex_, so a slow persister setup does not hold up AddEvent.
    if (eventPersister) eventPersister->Initialize(proxyServer);
}

std::shared_ptr<AnalyticsWorker::Queue> AnalyticsWorker::CurrentQueue() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_;
}

void AnalyticsWorker::AddEvent(AnalyticsEvent analyticsEvent) {
    const auto queue = CurrentQueue();
    {
        std::lock_guard<std::mutex> lock(queue->mutex);
        // Stop or Shutdown may have completed this queue since CurrentQueue returned it. Its
        // thread may already be gone, so the event is dropped rather than left where nobody reads
        // it.
        if (queue->completed) return;
        queue->events.push_back(std::move(analyticsEvent));
    }
    queue->ready.notify_one();
}

void AnalyticsWorker::Start() {
    RefactoredAnalyticsLogger::Main().InfoTag(kTag, "Start() called, initializing worker");
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable()) return;
    thread_ = std::thread(&AnalyticsWorker::Run, queue_, collaborators_);
    pthread_setname_np(thread_.native_handle(), kThreadName);
}

void AnalyticsWorker::Run(std::shared_ptr<Queue> queue, Collaborators collaborators) {
    auto& log = RefactoredAnalyticsLogger::Main();
    for (;;) {
        std::unique_lock<std::mutex> lock(queue->mutex);
        // The wait ends on completion or on work, so an empty queue after it means completed. With
        // three events left at completion, the loop handles all three and stops on the fourth
        // pass.
        queue->ready.wait(lock, [&] { return queue->completed || !queue->events.empty(); });
        if (queue->events.empty()) {
            log.InfoTag(kTag, "Work queue is completed, stopping worker.");
            break;
        }
        // The event is moved out before unlocking, so building and persisting the record does not
        // block AddEvent.
        AnalyticsEvent event = std::move(queue->events.front());
        queue->events.pop_front();
        lock.unlock();
        Handle(event, collaborators);
    }
    log.InfoTag(kTag, "Stopping worker.");
    {
        std::lock_guard<std::mutex> lock(queue->mutex);
        // Set under the queue lock so that Shutdown cannot check the flag, miss the change and
        // then sleep through the notification.
        queue->finished = true;
    }
    queue->drained.notify_all();
}

void AnalyticsWorker::Handle(AnalyticsEvent& event, const Collaborators& c) {
    auto& log = RefactoredAnalyticsLogger::Main();
    // Run is the thread's entry, and an exception leaving it would end the process. A failing
    // event is reported instead and the loop goes on to the next.
    try {
        log.DebugTag(kTag, "Handling event " + event.EventName);
        // A value the caller already put in the context is kept.
        if (c.isLocalTimestampEnabled && !event.ContextVariables.ContainsKey("local_created_at"))
            event.ContextVariables.Add("local_created_at", QelTimestamp::LocalNow());
        log.DebugTag(kTag, "Added Local Created If Needed");
        const auto record = PersistableAnalyticsEvent::CreateFromAnalyticsEvent(event);
        log.DebugTag(kTag, "Created ZMPersistableAnalyticsEvent");
        if (c.eventPersister) c.eventPersister->PersistEvent(record);
        if (c.debuggerAnalyticsLogger) c.debuggerAnalyticsLogger->LogEventPersisted(event);
    } catch (const std::exception& e) {
        if (c.debuggerAnalyticsLogger) c.debuggerAnalyticsLogger->LogWorkerFailedToHandleEvent(event, &e);
    } catch (...) {
        if (c.debuggerAnalyticsLogger)
            c.debuggerAnalyticsLogger->LogWorkerFailedToHandleEvent(event, nullptr);
    }
}

void AnalyticsWorker::Stop() {
    std::thread thread;
    std::shared_ptr<Queue> queue;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable()) {
            RefactoredAnalyticsLogger::Main().InfoTag(kTag, "Stopping already stopped worker?");
            return;
        }
        // Taking the thread and queue out under one lock leaves a single caller to join. Events
        // added from here on wait in the new queue for the next Start.
        thread = std::move(thread_);
        queue = queue_;
        queue_ = std::make_shared<Queue>();
    }
    {
        std::lock_guard<std::mutex> lock(queue->mutex);
        queue->completed = true;
    }
    queue->ready.notify_all();
    // Joined with no lock held, so the worker can take the queue lock and drain. Do not call this
    // from the worker thread, which would be joining itself.
    thread.join();
}

void AnalyticsWorker::Shutdown(std::chrono::milliseconds bound) {
    std::thread thread;
    std::shared_ptr<Queue> queue;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable()) return;
        thread = std::move(thread_);
        queue = queue_;
        queue_ = std::make_shared<Queue>();
    }
    std::unique_lock<std::mutex> lock(queue->mutex);
    queue->completed = true;
    queue->ready.notify_all();
    // Waiting releases the queue lock, so the worker can keep popping. The flag is tested before
    // the first sleep, so a worker that has already ended is noticed at once.
    const bool finished = queue->drained.wait_for(lock, bound, [&] { return queue->finished; });
    // Counts waiting events only: with five unfinished and one of them in Handle, this is four.
    const size_t left = queue->events.size();
    lock.unlock();
    if (finished) {
        thread.join();
    } else {
        RefactoredAnalyticsLogger::Main().WarnTag(
            kTag, "Worker still busy at quit; " + std::to_string(left) +
                      " events left unwritten");
        // The detached thread can go on working because it shares ownership of its queue and has
        // its own collaborators.
        thread.detach();
    }
}

bool AnalyticsWorker::IsRunning() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Turns false as soon as Stop or Shutdown takes the thread, even while the backlog is still
    // being handled.
    return thread_.joinable();
}

size_t AnalyticsWorker::PendingCount() {
    const auto queue = CurrentQueue();
    std::lock_guard<std::mutex> lock(queue->mutex);
    return queue->events.size();
}

void AnalyticsWorker::ResetForTests() {
    bool running;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running = thread_.joinable();
    }
    // Stop locks mutex_ itself, so the lock above has to be released first.
    if (running) Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    queue_ = std::make_shared<Queue>();
    collaborators_ = {};
}

}  // namespace Zantry::Moxel::Internal::Analytics
