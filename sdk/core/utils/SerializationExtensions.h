#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/TypeRegistry.h"
#include "sdk/core/utils/DeepObjectConverter.h"

namespace Zantry::Moxel::Core::Utils {

// Objects to plain dictionaries and back, through their JSON; each form also returns that
// JSON text.
class SerializationExtensions {
public:
    using DictionaryAndJson = std::pair<std::optional<DeepDictionary>, std::string>;

    // (none, "") for a missing source.
    template <class T>
    static DictionaryAndJson ToDictionary(const T* source) {
        if (!source) return {std::nullopt, ""};
        const ::Engine::Json json = ::Engine::JsonUtility::ToJsonValue(*source);
        return {AsDictionary(json), ::Engine::JsonUtility::Dump(json)};
    }
    template <class T>
    static DictionaryAndJson ToDictionary(const std::shared_ptr<T>& source) {
        return ToDictionary(source.get());
    }

    // (none, "") for a missing dictionary; none with the JSON when it does not read as T.
    template <class T>
    static std::pair<std::optional<T>, std::string> FromDictionary(
        const std::optional<DeepDictionary>& dictionary) {
        if (!dictionary) return {std::nullopt, ""};
        const std::string json = ToJsonText(*dictionary);
        return {::Engine::JsonUtility::FromJson<T>(json), json};
    }
    // The same for a type known at run time.
    static std::pair<::Engine::AnyRecord, std::string> FromDictionary(
        const std::optional<DeepDictionary>& dictionary, const ::Engine::TypeInfo& type);

    static std::string ToJsonText(const DeepDictionary& dictionary);

private:
    // The members of a JSON object; none for any other value.
    static std::optional<DeepDictionary> AsDictionary(const ::Engine::Json& json);
};

}  // namespace Zantry::Moxel::Core::Utils
