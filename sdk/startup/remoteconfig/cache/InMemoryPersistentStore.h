#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "sdk/startup/remoteconfig/cache/IZantryOrvelPersistentStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// A store that lives as long as the object: what tests put behind the client to control
// what "the disk" holds across simulated restarts.
class InMemoryPersistentStore final : public IZantryOrvelPersistentStore {
public:
    std::optional<std::string> GetText(const std::string& key) const override;
    void SetText(const std::string& key, const std::string& value) override;
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void Remove(const std::string& key) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::variant<std::string, int>> values_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
