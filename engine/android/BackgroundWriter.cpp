#include "engine/android/BackgroundWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/sys/EngineShutdown.h"

namespace Engine::Android {

namespace {
void RunNow(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Background write failed: ") + e.what());
    }
}

struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool closed = false;  // after the engine's shutdown: work runs on the poster's thread
    std::thread::id id;

    Writer() {
        std::thread t([this] { Run(); });
        id = t.get_id();
        t.detach();
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !queue.empty(); });
            auto work = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            RunNow(work);
            lock.lock();
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }
};

// Never destroyed: the thread may still be writing while static objects go away at exit,
// and a write cut short by the exit leaves the old file (writes are atomic).
Writer& W() {
    static Writer* w = [] {
        auto* writer = new Writer();
        // Work posted up to the engine's shutdown (an apply() from an object destroyed at
        // quit) is on disk before the process ends.
        EngineShutdown::Register([writer] {
            {
                std::lock_guard<std::mutex> lock(writer->mutex);
                writer->closed = true;
            }
            BackgroundWriter::WaitIdle();
        });
        return writer;
    }();
    return *w;
}

}  // namespace

void BackgroundWriter::Post(std::function<void()> work) {
    Writer& w = W();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (!w.closed) {
            w.queue.push_back(std::move(work));
            work = nullptr;
        }
    }
    if (work) {
        // After the shutdown nothing waits for the thread any more: write here.
        RunNow(work);
        return;
    }
    w.wake.notify_one();
}

void BackgroundWriter::WaitIdle() {
    if (IsWriterThread()) return;
    Writer& w = W();
    std::unique_lock<std::mutex> lock(w.mutex);
    w.idle.wait(lock, [&] { return w.queue.empty() && !w.busy; });
}

bool BackgroundWriter::IsWriterThread() {
    return std::this_thread::get_id() == W().id;
}

}  // namespace Engine::Android
