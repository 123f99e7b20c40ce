#pragma once

#include <functional>
#include <string>

#include "sdk/core/results/IReason.h"

namespace Zantry::Moxel::Results {

class ReasonExtensions {
public:
    // An empty key is an ArgumentNullException on "key".
    static bool HasMetadataKey(const IReason& reason, const std::string& key);
    // The key exists and the predicate accepts its value; a missing predicate is an
    // ArgumentNullException on "predicate".
    static bool HasMetadata(const IReason& reason, const std::string& key,
                            const std::function<bool(const MetadataValue&)>& predicate);
};

}  // namespace Zantry::Moxel::Results
