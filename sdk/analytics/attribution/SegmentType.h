#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Attribution {

// The acquisition segment of a player. Invalid only answers "no override stored".
enum class SegmentType : int32_t { IAA = 0, Blended = 1, IAP = 2, Invalid = 3 };
ENGINE_ENUM(SegmentType, IAA, Blended, IAP, Invalid)

const char* SegmentName(SegmentType segment);
// IAA, Blended or IAP by name, ignoring case; none for anything else.
std::optional<SegmentType> ParseSegment(const std::string& name);

}  // namespace Zantry::Moxel::Internal::Attribution
