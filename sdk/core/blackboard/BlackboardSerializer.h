#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Common {

// How a Blackboard value becomes the JSON text it is persisted as, and back. The value
// types of the typed overloads are defined here; any other type needs
// "sdk/core/blackboard/BlackboardRecordSerializer.h", which brings the JSON library in.
// FromJson gives none for text that does not hold a value of the type.
template <class T>
struct BlackboardSerializer;

#define ZANTRY_BLACKBOARD_SERIALIZER(Type)                          \
    template <>                                                     \
    struct BlackboardSerializer<Type> {                             \
        static std::string ToJson(const Type& value);               \
        static std::optional<Type> FromJson(std::string_view text); \
    }

ZANTRY_BLACKBOARD_SERIALIZER(std::string);
ZANTRY_BLACKBOARD_SERIALIZER(int32_t);
ZANTRY_BLACKBOARD_SERIALIZER(bool);
ZANTRY_BLACKBOARD_SERIALIZER(float);
ZANTRY_BLACKBOARD_SERIALIZER(double);
ZANTRY_BLACKBOARD_SERIALIZER(int64_t);
ZANTRY_BLACKBOARD_SERIALIZER(uint8_t);

#undef ZANTRY_BLACKBOARD_SERIALIZER

}  // namespace Zantry::Moxel::Common
