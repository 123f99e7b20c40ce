#include "sdk/core/utils/SerializationExtensions.h"

namespace Zantry::Moxel::Core::Utils {

namespace {
::Engine::Json ToJson(const DeepValue& value) {
    return std::visit(
        [](const auto& v) -> ::Engine::Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, DeepList>) {
                ::Engine::Json out = ::Engine::Json::array();
                for (const auto& item : v) out.push_back(ToJson(item));
                return out;
            } else if constexpr (std::is_same_v<V, DeepDictionary>) {
                ::Engine::Json out = ::Engine::Json::object();
                for (const auto& [name, item] : v) out[name] = ToJson(item);
                return out;
            } else {
                return ::Engine::Json(v);
            }
        },
        value.value);
}
}  // namespace

std::optional<DeepDictionary> SerializationExtensions::AsDictionary(const ::Engine::Json& json) {
    DeepValue value = DeepObjectConverter::Read(json);
    if (auto* dictionary = std::get_if<DeepDictionary>(&value.value)) return std::move(*dictionary);
    return std::nullopt;
}

std::string SerializationExtensions::ToJsonText(const DeepDictionary& dictionary) {
    DeepValue value;
    value.value = dictionary;
    return ::Engine::JsonUtility::Dump(ToJson(value));
}

std::pair<::Engine::AnyRecord, std::string> SerializationExtensions::FromDictionary(
    const std::optional<DeepDictionary>& dictionary, const ::Engine::TypeInfo& type) {
    if (!dictionary) return {::Engine::AnyRecord(), ""};
    const std::string json = ToJsonText(*dictionary);
    ::Engine::JsonReadResult result;
    auto parsed = ::Engine::JsonUtility::Parse(json, &result);
    if (!parsed) return {::Engine::AnyRecord(), json};
    return {type.ReadJson(*parsed, result), json};
}

}  // namespace Zantry::Moxel::Core::Utils
