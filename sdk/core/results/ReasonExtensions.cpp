#include "sdk/core/results/ReasonExtensions.h"

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Results {

namespace {
const MetadataValue* Find(const IReason& reason, const std::string& key) {
    if (key.empty())
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'key')");
    for (const auto& [name, value] : reason.Metadata())
        if (name == key) return &value;
    return nullptr;
}
}  // namespace

bool ReasonExtensions::HasMetadataKey(const IReason& reason, const std::string& key) {
    return Find(reason, key) != nullptr;
}

bool ReasonExtensions::HasMetadata(const IReason& reason, const std::string& key,
                                   const std::function<bool(const MetadataValue&)>& predicate) {
    const MetadataValue* value = Find(reason, key);
    if (!predicate)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
    return value && predicate(*value);
}

}  // namespace Zantry::Moxel::Results
