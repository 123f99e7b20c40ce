#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The one way configuration records are read and written: enumerations by name (numbers
// accepted), integer members also from floats (rounded half to even) and numeric texts,
// member names matched without regard to case, nothing allowed after the value.
class ZantryOrvelRequest {
public:
    static const ::Engine::JsonReadOptions& SerializerSettings();

    // A new record of `type` read from an object; empty with the reasons in `result` when
    // the value is no object, the type cannot be made, or a member could not be read.
    static ::Engine::AnyRecord ReadRecord(const ::Engine::TypeInfo& type,
                                          const ::Engine::Json& json,
                                          ::Engine::JsonReadResult& result);

    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        ::Engine::JsonReadResult result;
        auto value = ::Engine::JsonUtility::FromJson<T>(text, &result, SerializerSettings());
        if (!value || !result.ok()) return std::nullopt;
        return value;
    }

    template <class T>
    static std::string Serialize(const T& value) {
        ::Engine::JsonWriteOptions options;
        options.enumsAsNames = true;
        return ::Engine::JsonUtility::ToJson(value, options);
    }

    // The kind of a JSON value as the client's messages name it ("Object", "Array",
    // "Integer", "Float", "String", "Boolean", "Null").
    static std::string TokenKind(const ::Engine::Json& json);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
