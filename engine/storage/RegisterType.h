#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/Record.h"
#include "engine/storage/TypeRegistry.h"

namespace Engine {

// Registers T under its full type name with its direct bases (registered first when they
// are not yet). The name defaults to T's C++ name with "::" as "."; nested types must pass
// theirs ("Zantry.Sdk.Outer/Inner"). Registering T again returns its entry.
//
//     RegisterType<AdMobConfig>();                      // "Zantry.Moxel.Ads.AdMobConfig"
//     RegisterType<MaxImpressionInfo, ImpressionInfo>();
template <class T, class... Bases>
const TypeInfo& RegisterType(std::string fullName = {}) {
    static_assert((std::is_base_of_v<Bases, T> && ...), "a base must be a base class of T");
    if (const TypeInfo* existing = TypeRegistry::Find<T>()) return *existing;

    TypeInfo::Operations ops;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        ops.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
        ops.copy = [](const void* p) -> std::shared_ptr<void> {
            return std::make_shared<T>(DeepCopy(*static_cast<const T*>(p)));
        };
    if constexpr (Record<T>) {
        ops.readJson = [](const Json& j, void* p, JsonReadResult& result,
                          const JsonReadOptions& options) {
            detail::JsonReader reader(options, result);
            return detail::ReadJson(j, *static_cast<T*>(p), reader);
        };
        ops.writeJson = [](const void* p, Json& out, const JsonWriteOptions& options) {
            out = detail::WriteJson(*static_cast<const T*>(p), options);
        };
    }
    std::vector<TypeInfo::Base> bases{TypeInfo::Base{
        &RegisterType<Bases>(),
        [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }}...};
    if (fullName.empty()) fullName = TypeRegistry::FullNameFromCpp(typeid(T));
    return TypeRegistry::Add(
        std::make_unique<TypeInfo>(std::move(fullName), typeid(T), ops, std::move(bases)));
}

}  // namespace Engine
