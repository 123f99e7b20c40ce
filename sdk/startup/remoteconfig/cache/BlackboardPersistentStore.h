#pragma once

#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/cache/IZantryOrvelPersistentStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The client's values as persisted values of the SDK's Blackboard: texts as JSON strings,
// integers as JSON numbers in "blackboardData.json".
class BlackboardPersistentStore final : public IZantryOrvelPersistentStore {
public:
    std::optional<std::string> GetText(const std::string& key) const override;
    void SetText(const std::string& key, const std::string& value) override;
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void Remove(const std::string& key) override;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
