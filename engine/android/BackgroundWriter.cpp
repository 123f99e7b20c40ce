#include "engine/android/BackgroundWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"

namespace Engine::Android {

namespace {
struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool busy = false;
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
            try {
                work();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("Background write failed: ") + e.what());
            }
            lock.lock();
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }
};

// Never destroyed: the thread may still be writing while static objects go away at exit,
// and a write cut short by the exit leaves the old file (writes are atomic).
Writer& W() {
    static Writer* w = new Writer();
    return *w;
}
}  // namespace

void BackgroundWriter::Post(std::function<void()> work) {
    Writer& w = W();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.queue.push_back(std::move(work));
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
