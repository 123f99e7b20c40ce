#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

// A set of event subscriptions under one key, all removed again by Clear.
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <class E, class F>
    void On(E& event, F handler) {
        using Handler = typename E::Handler;
        const void* key = this;
        event.Add(Handler::Keyed(key, std::move(handler)));
        removers_.push_back([&event, key] { event.Remove(Handler::Keyed(key, nullptr)); });
    }
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
