#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

// Reads entry `index` of a list that came from remote configuration and serves as a lookup
// table. Remote lists may be shorter than the indices the game hands out, so an index
// outside the list is clamped into it, with one warning per list (the caller keeps the
// `warned` flag). An empty list answers `fallback`.
template <class T>
T ClampedRemoteEntry(const std::vector<T>& list, int index, const T& fallback, bool& warned,
                     const std::string& listName) {
    const int size = static_cast<int>(list.size());
    if (index >= 0 && index < size) return list[index];
    if (!warned) {
        warned = true;
        Engine::Debug::LogWarning(
            "The remote list " + listName + " has " + std::to_string(size) + " entries; index " +
            std::to_string(index) +
            (size > 0 ? " read as the nearest entry" : " read as the default"));
    }
    if (size == 0) return fallback;
    return list[std::clamp(index, 0, size - 1)];
}
