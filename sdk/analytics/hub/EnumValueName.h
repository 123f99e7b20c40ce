#pragma once

#include <string>
#include <type_traits>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Record fields typed "any enumeration value" keep the value's member name, which is what
// every destination writes; an enumeration without listed members gives its number.
template <class E>
requires std::is_enum_v<E> std::string EnumValueName(E value) {
    if (const auto name = Engine::EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Zantry::Moxel::Internal::Analytics
