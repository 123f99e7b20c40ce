#include "sdk/startup/remoteconfig/cache/BlackboardPersistentStore.h"

#include <cstdint>

#include "sdk/core/InvalidCastException.h"
#include "sdk/core/blackboard/Blackboard.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Common::Blackboard;

// A key read as another type than it holds, or whose stored text does not parse, reads as
// absent: the client never fails on a stored value. The marker tells "no value" from a
// stored empty text.
template <class T>
std::optional<T> Read(const std::string& key, T absent) {
    if (!Blackboard::HasKey(key)) return std::nullopt;
    try {
        const T value = Blackboard::Get<T>(key, absent);
        if (value == absent) return std::nullopt;
        return value;
    } catch (const Core::InvalidCastException&) {
        return std::nullopt;
    }
}

const std::string kAbsentText(
    "\x01"
    "absent"
    "\x01");

}  // namespace

std::optional<std::string> BlackboardPersistentStore::GetText(const std::string& key) const {
    return Read<std::string>(key, kAbsentText);
}

void BlackboardPersistentStore::SetText(const std::string& key, const std::string& value) {
    Blackboard::SetPersistent(key, value);
}

std::optional<int> BlackboardPersistentStore::GetInt(const std::string& key) const {
    if (!Blackboard::HasKey(key)) return std::nullopt;
    try {
        return Blackboard::Get<int32_t>(key, 0);
    } catch (const Core::InvalidCastException&) {
        return std::nullopt;
    }
}

void BlackboardPersistentStore::SetInt(const std::string& key, int value) {
    Blackboard::SetPersistent(key, static_cast<int32_t>(value));
}

bool BlackboardPersistentStore::HasKey(const std::string& key) const {
    return Blackboard::HasKey(key);
}

void BlackboardPersistentStore::Remove(const std::string& key) {
    Blackboard::Remove(key);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
