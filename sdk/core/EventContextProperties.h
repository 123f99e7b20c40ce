#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zantry::Moxel {

// One value of an analytics event's context ("text-to-object" on the wire).
using ContextValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// The context dictionary that game and SDK attach to analytics events. Keys keep their
// insertion order, which is the order the event's JSON lists them in; setting a key again
// replaces its value in place.
class EventContextProperties {
public:
    using Entry = std::pair<std::string, ContextValue>;

    EventContextProperties() = default;
    EventContextProperties(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    void Set(const std::string& key, ContextValue value) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries_.emplace_back(key, std::move(value));
    }
    const ContextValue* Find(const std::string& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    bool Remove(const std::string& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const EventContextProperties&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Zantry::Moxel
