/*
 * Defines the JSON conversions for the value types that the header declares as specializations,
 * which keeps the JSON library out of that header. The macro forwards each pair of members to the
 * Write and Read templates.
 */
#include "sdk/core/blackboard/BlackboardSerializer.h"

#include "engine/storage/JsonUtility.h"

namespace Zantry::Moxel::Common {

namespace {
template <class T>
std::string Write(const T& value) {
    return ::Engine::JsonUtility::ToJson(value, true);
}
template <class T>
std::optional<T> Read(std::string_view text) {
    ::Engine::JsonReadResult result;
    auto value = ::Engine::JsonUtility::FromJson<T>(text, &result);
    // Both checks count: a value that came with a read error is refused too, and Resolve then logs
    // the text and leaves it stored.
    if (!value || !result.ok()) return std::nullopt;
    return value;
}
}  // namespace

// Members of an explicit specialization are defined without "template <>". A new type needs a line
// here and one in the header.
#define ZANTRY_BLACKBOARD_SERIALIZER_IMPL(Type)                                       \
    std::string BlackboardSerializer<Type>::ToJson(const Type& value) {               \
        return Write(value);                                                          \
    }                                                                                 \
    std::optional<Type> BlackboardSerializer<Type>::FromJson(std::string_view text) { \
        return Read<Type>(text);                                                      \
    }

ZANTRY_BLACKBOARD_SERIALIZER_IMPL(std::string)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(int32_t)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(bool)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(float)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(double)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(int64_t)
ZANTRY_BLACKBOARD_SERIALIZER_IMPL(uint8_t)

#undef ZANTRY_BLACKBOARD_SERIALIZER_IMPL

}  // namespace Zantry::Moxel::Common
