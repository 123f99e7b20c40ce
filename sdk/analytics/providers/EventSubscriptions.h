#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

// A set of event subscriptions under one key, all removed again by Clear. At destruction
// only the events whose owner was handed in (and so is still alive) are touched: the hub's
// own events may already be gone at exit, so their handlers are just switched off.
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() {
        *alive_ = false;
        for (auto& s : subscriptions_)
            if (s.owner) s.remove();
    }

    template <class E, class F>
    void On(E& event, F handler, std::shared_ptr<const void> owner = nullptr) {
        using Handler = typename E::Handler;
        const void* key = this;
        event.Add(Handler::Keyed(key, [alive = alive_, handler = std::move(handler)](
                                          auto&&... args) {
            if (*alive) handler(std::forward<decltype(args)>(args)...);
        }));
        subscriptions_.push_back(
            {[&event, key] { event.Remove(Handler::Keyed(key, nullptr)); }, std::move(owner)});
    }
    void Clear() {
        for (auto& s : subscriptions_) s.remove();
        subscriptions_.clear();
    }

private:
    struct Subscription {
        std::function<void()> remove;
        std::shared_ptr<const void> owner;
    };
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Subscription> subscriptions_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
