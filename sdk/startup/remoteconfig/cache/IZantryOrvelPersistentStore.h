#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Where the client's durable values live: the persisted layer of the SDK's shared store.
// Any thread may call it.
class IZantryOrvelPersistentStore {
public:
    virtual ~IZantryOrvelPersistentStore() = default;
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
