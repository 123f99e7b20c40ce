#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Exceptions.h"
#include "sdk/core/threading/LazyThreadSafetyMode.h"

namespace Zantry::Moxel::Core::Threading {

// A shared object made on first read by its factory; Reset drops it so the next read
// makes a new one from the same factory and mode. A factory that throws leaves nothing
// behind: the next read tries again.
template <class T>
class LazyRef {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    LazyRef(Factory valueFactory, LazyThreadSafetyMode mode)
        : factory_(std::move(valueFactory)), mode_(mode) {
        if (!factory_)
            throw ::Engine::ArgumentNullException(
                "Value cannot be null. (Parameter 'valueFactory')");
    }
    LazyRef(const LazyRef&) = delete;
    LazyRef& operator=(const LazyRef&) = delete;

    std::shared_ptr<T> Reference() {
        if (auto v = Current()) return v;
        if (mode_ != LazyThreadSafetyMode::ExecutionAndPublication) return Publish(factory_());
        // Readers wait on the creation lock while the factory runs, so it runs once. A read
        // from inside the factory would wait on itself: it is refused instead.
        if (creator_.load(std::memory_order_acquire) == std::this_thread::get_id())
            throw ::Engine::InvalidOperationException(
                "ValueFactory attempted to access the Value property of this instance.");
        std::lock_guard<std::mutex> creation(creation_);
        if (auto v = Current()) return v;
        creator_.store(std::this_thread::get_id(), std::memory_order_release);
        struct ClearCreator {
            std::atomic<std::thread::id>& id;
            ~ClearCreator() { id.store(std::thread::id(), std::memory_order_release); }
        } clear{creator_};
        return Publish(factory_());
    }

    bool IsValueCreated() const { return created_.load(std::memory_order_acquire); }

    void Reset() {
        std::shared_ptr<T> dropped;
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(value_);
        created_.store(false, std::memory_order_release);
    }

private:
    std::shared_ptr<T> Current() {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }
    std::shared_ptr<T> Publish(std::shared_ptr<T> made) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!value_ && made) {
            value_ = std::move(made);
            created_.store(true, std::memory_order_release);
        }
        return value_;
    }

    Factory factory_;
    LazyThreadSafetyMode mode_;
    std::mutex mutex_;     // guards value_
    std::mutex creation_;  // held while the factory runs (execution and publication)
    std::shared_ptr<T> value_;
    std::atomic<bool> created_{false};
    std::atomic<std::thread::id> creator_{};
};

}  // namespace Zantry::Moxel::Core::Threading
