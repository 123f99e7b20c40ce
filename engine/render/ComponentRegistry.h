#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// The enabled components of one kind, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable; entries of destroyed objects read as
// empty and are dropped on the next walk.
template <class T>
class ComponentRegistry {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), Ref<T>(c)) == items_.end())
            items_.push_back(Ref<T>(c));
    }
    void Remove(T* c) {
        std::erase_if(items_, [c](const Ref<T>& r) { return r.Get() == c || !r; });
    }
    // Live entries (a snapshot: callers may enable or disable components meanwhile).
    std::vector<T*> Live() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(items_.size());
        for (auto& r : items_) out.push_back(r.Get());
        return out;
    }
    bool empty() const { return items_.empty(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace Engine
