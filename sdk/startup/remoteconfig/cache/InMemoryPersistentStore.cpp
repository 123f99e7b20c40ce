/*
 * Keeps texts and integers in one map under one mutex, so a key holds one value of one type and
 * each call is atomic by itself, though a sequence of calls is not.
 */
#include "sdk/startup/remoteconfig/cache/InMemoryPersistentStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

std::optional<std::string> InMemoryPersistentStore::GetText(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // A key that holds an integer reads as absent, like a missing key; std::get would throw on it.
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

void InMemoryPersistentStore::SetText(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    // Replaces an integer under the same key as well.
    values_[key] = value;
}

std::optional<int> InMemoryPersistentStore::GetInt(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

void InMemoryPersistentStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
}

bool InMemoryPersistentStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // True for either type, so it can be true where GetText gives none.
    return values_.count(key) != 0;
}

void InMemoryPersistentStore::Remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Erasing a missing key does nothing.
    values_.erase(key);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
