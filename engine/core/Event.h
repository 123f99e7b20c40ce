#pragma once

#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

namespace detail {
inline std::atomic<uint64_t>& NextLambdaKey() {
    static std::atomic<uint64_t> key{1};
    return key;
}
void LogGuardedException(const std::exception& e);
void LogGuardedUnknown();
}  // namespace detail

template <class Sig>
class Delegate;

// A callable with an identity: two delegates are equal when bound to the same object and
// member function, to the same free function, or to the same owner key (lambdas). That
// identity is what removal and "register only once" compare. A delegate bound to an engine
// object is skipped once the object is destroyed.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A free function.
    Delegate(R (*fn)(A...)) : fn_(fn), kind_(Kind::Free) { std::memcpy(method_, &fn, sizeof(fn)); }

    // An anonymous lambda: equal only to its own copies.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_invocable_r_v<R, F&, A...> &&
                                                !std::is_pointer_v<std::decay_t<F>>>>
    Delegate(F&& f)
        : fn_(std::forward<F>(f)), kind_(Kind::Keyed), key_(detail::NextLambdaKey()++) {}

    // A lambda with an owner key: equal to any delegate with the same key.
    template <class F>
    static Delegate Keyed(const void* owner, F&& f) {
        Delegate d;
        d.fn_ = std::forward<F>(f);
        d.kind_ = Kind::Owner;
        d.target_ = owner;
        return d;
    }

    // Lambda owned by an engine object: same key semantics, and skipped once it is dead.
    template <class F>
    static Delegate Keyed(const Object* owner, F&& f) {
        Delegate d = Keyed(static_cast<const void*>(owner), std::forward<F>(f));
        if (owner) d.life_ = owner->LifeToken();
        return d;
    }

    template <class T, class M>
    static Delegate Bind(T* object, M method) {
        Delegate d;
        d.fn_ = [object, method](A... args) -> R {
            return (object->*method)(std::forward<A>(args)...);
        };
        d.kind_ = Kind::Member;
        d.target_ = object;
        d.type_ = &typeid(M);
        static_assert(sizeof(M) <= sizeof(d.method_), "member pointer too large");
        std::memcpy(d.method_, &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) {
            if (object) d.life_ = static_cast<const Object*>(object)->LifeToken();
        }
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    // False when bound to an engine object that was destroyed.
    bool IsAlive() const { return !life_ || *life_; }

    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }

    const void* Target() const { return target_; }

    bool operator==(const Delegate& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::Empty:
                return true;
            case Kind::Free:
                return std::memcmp(method_, o.method_, sizeof(R(*)(A...))) == 0;
            case Kind::Keyed:
                return key_ == o.key_;
            case Kind::Owner:
                return target_ == o.target_;
            case Kind::Member:
                return target_ == o.target_ && type_ && o.type_ && *type_ == *o.type_ &&
                       std::memcmp(method_, o.method_, sizeof(method_)) == 0;
        }
        return false;
    }

private:
    enum class Kind { Empty, Free, Keyed, Owner, Member };
    std::function<R(A...)> fn_;
    Kind kind_ = Kind::Empty;
    const void* target_ = nullptr;
    const std::type_info* type_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    uint64_t key_ = 0;
    std::shared_ptr<const bool> life_;
};

// Multicast event. Subscribers run in subscription order over a snapshot taken at the
// raise, so handlers may add or remove subscribers (themselves included) while it runs.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler h) {
        if (h) handlers_.push_back(std::move(h));
    }
    // Removes the last matching subscription, like the usual multicast removal.
    bool Remove(const Handler& h) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == h) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& h) const {
        for (const auto& x : handlers_)
            if (x == h) return true;
        return false;
    }
    // Adds only when no equal subscriber is registered.
    bool AddOnce(Handler h) {
        if (Contains(h)) return false;
        Add(std::move(h));
        return true;
    }

    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

    // Plain raise: an exception leaves the raise and the remaining subscribers do not run.
    void Invoke(Args... args) {
        Prune();
        const std::vector<Handler> snapshot = handlers_;
        for (const auto& h : snapshot)
            if (h.IsAlive()) h(args...);
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    // Guarded raise: each subscriber's exception is logged and the next still runs.
    void InvokeGuarded(Args... args) {
        InvokeGuardedWith(
            [](const std::exception* e) {
                if (e)
                    detail::LogGuardedException(*e);
                else
                    detail::LogGuardedUnknown();
            },
            args...);
    }

    // Guarded raise with a caller's reporter (null for a non-std exception).
    template <class OnError>
    void InvokeGuardedWith(OnError&& onError, Args... args) {
        Prune();
        const std::vector<Handler> snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (!h.IsAlive()) continue;
            try {
                h(args...);
            } catch (const std::exception& e) {
                onError(&e);
            } catch (...) {
                onError(nullptr);
            }
        }
    }

private:
    void Prune() {
        std::erase_if(handlers_, [](const Handler& h) { return !h.IsAlive(); });
    }
    std::vector<Handler> handlers_;
};

using Action = std::function<void()>;

}  // namespace Engine
