#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Zantry::Moxel {

namespace Detail {
// Logs "Exception caught: {0}" at Error on the SDK's Main category with the list's tag and
// hands the exception to crash reporting; null for a non-standard exception.
void ReportHandledActionException(const std::string& tag, const std::exception* exception);
}  // namespace Detail

// A subscriber list that runs each subscriber in its own guard, over a snapshot, and holds
// no duplicates. The init-finished event is one. Main thread.
template <class T>
class HandledAction {
public:
    using Handler = Engine::Delegate<void(const T&)>;

    explicit HandledAction(std::string tag) : tag_(std::move(tag)) {}

    // Appends unless the same handler is already in the list.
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

    // Subscribers added or removed meanwhile do not change this pass.
    void Invoke(const T& value) {
        const std::vector<Handler> snapshot = actions_;
        for (const auto& h : snapshot) {
            if (!h.IsAlive()) continue;
            try {
                h(value);
            } catch (const std::exception& e) {
                Detail::ReportHandledActionException(tag_, &e);
            } catch (...) {
                Detail::ReportHandledActionException(tag_, nullptr);
            }
        }
    }

private:
    std::string tag_;
    std::vector<Handler> actions_;
};

}  // namespace Zantry::Moxel
