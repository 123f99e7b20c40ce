#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonUtility.h"
#include "sdk/core/blackboard/BlackboardSerializer.h"

namespace Zantry::Moxel::Common {

// The generic form: any value the engine's JSON writes (records, lists, maps of them),
// persisted as its indented JSON text.
template <class T>
struct BlackboardSerializer {
    static std::string ToJson(const T& value) { return ::Engine::JsonUtility::ToJson(value, true); }
    static std::optional<T> FromJson(std::string_view text) {
        ::Engine::JsonReadResult result;
        auto value = ::Engine::JsonUtility::FromJson<T>(text, &result);
        if (!value || !result.ok()) return std::nullopt;
        return value;
    }
};

}  // namespace Zantry::Moxel::Common
