#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/TypeRegistry.h"
#include "sdk/startup/remoteconfig/document/ZantryConfig.h"
#include "sdk/startup/remoteconfig/document/ZantryDebug.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The records of one class, in document order. They are never changed once read: every
// read hands out a copy.
using RecordList = std::vector<::Engine::AnyRecord>;
using RecordTable = std::unordered_map<const ::Engine::TypeInfo*, RecordList>;
// Each entry of a document written back compactly, by key.
using JsonTable = std::map<std::string, std::string>;

// A document parsed off the main thread, ready to be made live.
struct ZantryOrvelParsedConfig {
    RecordTable Configurations;
    JsonTable JsonConfigurations;
    int64_t ParseDurationMs = 0;
    std::shared_ptr<const ZantryOrvel::ZantryConfig> AbConfig;
    std::shared_ptr<const ZantryOrvel::ZantryDebug> DebugConfig;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
