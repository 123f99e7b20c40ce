#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Zantry::Moxel {

// A subscriber list that runs each subscriber in its own guard, over a snapshot, and
// holds no duplicates. The init-finished event is one.
template <class T>
class HandledAction {
public:
    using Handler = Engine::Delegate<void(const T&)>;
    // Called with the tag and the exception's text when a subscriber throws.
    using ErrorSink = std::function<void(const std::string& tag, const std::string& text)>;

    explicit HandledAction(std::string tag, ErrorSink onError = nullptr)
        : tag_(std::move(tag)), onError_(std::move(onError)) {}

    void Add(Handler h) {
        for (const auto& a : actions_)
            if (a == h) return;
        actions_.push_back(std::move(h));
    }
    void Remove(const Handler& h) {
        for (auto it = actions_.begin(); it != actions_.end(); ++it)
            if (*it == h) {
                actions_.erase(it);
                return;
            }
    }
    void Clear() { actions_.clear(); }
    size_t Count() const { return actions_.size(); }
    const std::string& tag() const { return tag_; }

    void Invoke(const T& value) {
        const std::vector<Handler> snapshot = actions_;
        for (const auto& h : snapshot) {
            if (!h.IsAlive()) continue;
            try {
                h(value);
            } catch (const std::exception& e) {
                Report(e.what());
            } catch (...) {
                Report("unknown exception");
            }
        }
    }

private:
    void Report(const std::string& text) {
        if (onError_) onError_(tag_, text);
    }
    std::string tag_;
    ErrorSink onError_;
    std::vector<Handler> actions_;
};

}  // namespace Zantry::Moxel
