#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Zantry::QUAV::Internal {

// One event of the plug-in's callbacks: a subscriber list that the main thread changes and
// the plug-in's thread snapshots. The list is copy-on-write under a mutex, so a snapshot is
// one shared-pointer copy and later changes never touch a delivery already under way.
template <class... Args>
class QuavEvent {
public:
    using Handler = Engine::Delegate<void(Args...)>;
    struct Subscriber {
        Handler handler;
        std::string method;  // named in the too-many-subscribers warning
    };
    using Snapshot = std::shared_ptr<const std::vector<Subscriber>>;

    explicit QuavEvent(std::string name)
        : name_(std::move(name)), subscribers_(std::make_shared<std::vector<Subscriber>>()) {}
    QuavEvent(const QuavEvent&) = delete;
    QuavEvent& operator=(const QuavEvent&) = delete;

    // `method` names the subscriber in logs; by default the event's own name.
    void Add(Handler handler, std::string method = {}) {
        if (!handler) return;
        std::lock_guard<std::mutex> lock(mutex_);
        auto next = std::make_shared<std::vector<Subscriber>>(*subscribers_);
        next->push_back({std::move(handler), method.empty() ? name_ : std::move(method)});
        subscribers_ = std::move(next);
    }
    // Removes the most recent equal subscription.
    bool Remove(const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = subscribers_->size(); i-- > 0;) {
            if ((*subscribers_)[i].handler == handler) {
                auto next = std::make_shared<std::vector<Subscriber>>(*subscribers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                subscribers_ = std::move(next);
                return true;
            }
        }
        return false;
    }
    QuavEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    QuavEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        subscribers_ = std::make_shared<std::vector<Subscriber>>();
    }
    size_t Count() const { return Take()->size(); }

    Snapshot Take() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return subscribers_;
    }
    const std::string& name() const { return name_; }

private:
    const std::string name_;
    mutable std::mutex mutex_;
    Snapshot subscribers_;
};

}  // namespace Zantry::QUAV::Internal
