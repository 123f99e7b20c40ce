#pragma once

#include <cmath>
#include <concepts>
#include <exception>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Event.h"
#include "sdk/core/diagnostics/BlackboardLogger.h"

namespace Zantry::Moxel::Common {

// The type-erased face of a session value, so one table holds values of any type.
class IReactiveValue {
public:
    virtual ~IReactiveValue() = default;
    virtual const std::type_info& ValueType() const = 0;
};

// A value with its own lock and the callbacks that hear of each change. Callbacks run on the
// thread that made the change, after the lock is released, so they may call back in.
template <class T>
class ReactiveValue final : public IReactiveValue {
public:
    using Callback = ::Engine::Delegate<void(T)>;

    explicit ReactiveValue(T initial = T{}) : value_(std::move(initial)) {}

    const std::type_info& ValueType() const override { return typeid(T); }

    T Value() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return value_;
    }

    // Stores a value that differs from the current one and raises the callbacks; an equal
    // value raises nothing. True when the value changed.
    bool SetValue(T value) {
        return SetValue(std::move(value), [] {});
    }

    // The same; `whileLocked` runs under the value's lock whether or not the value changed,
    // so work that must stay in step with the value (its persisted copy) cannot interleave
    // with another writer of the same value.
    template <class F>
    bool SetValue(T value, F&& whileLocked) {
        ::Engine::Event<T> callbacks;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            whileLocked();
            if (Equal(value_, value)) return false;
            value_ = value;
            callbacks = onValueChanged_;
        }
        callbacks.InvokeGuardedWith(
            [](const std::exception* e) {
                if (e)
                    Core::Diagnostics::BlackboardLogger::Main().Exception(*e);
                else
                    Core::Diagnostics::BlackboardLogger::Main().Error(
                        "A Blackboard change callback threw an unknown exception");
            },
            value);
        return true;
    }

    void Subscribe(Callback callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        onValueChanged_.Add(std::move(callback));
    }
    bool UnSubscribe(const Callback& callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        return onValueChanged_.Remove(callback);
    }
    size_t SubscriberCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return onValueChanged_.Count();
    }

private:
    // A type without equality behaves like a reference type: every write is a change. Two
    // NaNs count as equal, so writing NaN again raises nothing.
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (std::equality_comparable<T>)
            return a == b;
        else
            return false;
    }

    mutable std::mutex mutex_;
    T value_;
    ::Engine::Event<T> onValueChanged_;
};

}  // namespace Zantry::Moxel::Common
