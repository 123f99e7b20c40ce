#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The configuration service's servers; each has its own address.
enum class ZantryOrvelServerType { tech = 0, staging = 1, dev = 2 };
ENGINE_ENUM(ZantryOrvelServerType, tech, staging, dev)

// The version status of the debugger's selection.
enum class Status { live = 0, wip = 1, history = 2 };
ENGINE_ENUM(Status, live, wip, history)

// Flags of ZantryOrvelPersistentData::Clear.
enum class ZantryOrvelDataType {
    None = 0,
    Segment = 1,
    Cohort = 2,
    Sandbox = 4,
    Version = 8,
    AppId = 16,
    All = 31
};
constexpr ZantryOrvelDataType operator|(ZantryOrvelDataType a, ZantryOrvelDataType b) {
    return static_cast<ZantryOrvelDataType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ZantryOrvelDataType set, ZantryOrvelDataType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// "Production", "Staging", "Development" by server value.
std::string SavedServerDisplayName(ZantryOrvelServerType server);
// "Live", "Work in progress", "History".
std::string SavedStatusToName(Status status);

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
