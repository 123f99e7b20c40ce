#include "sdk/core/utils/DeepObjectConverter.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Utils {

DeepValue DeepObjectConverter::Read(const ::Engine::Json& json) {
    DeepValue out;
    if (json.is_object()) {
        DeepDictionary dictionary;
        for (auto it = json.begin(); it != json.end(); ++it)
            dictionary.emplace_back(it.key(), Read(it.value()));
        out.value = std::move(dictionary);
    } else if (json.is_array()) {
        DeepList list;
        for (const auto& item : json) list.push_back(Read(item));
        out.value = std::move(list);
    } else if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            const uint64_t v = json.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                out.value = static_cast<int32_t>(v);
            else if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                out.value = static_cast<int64_t>(v);
            else
                out.value = static_cast<double>(v);
        } else {
            const int64_t v = json.get<int64_t>();
            if (v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max())
                out.value = static_cast<int32_t>(v);
            else
                out.value = v;
        }
    } else if (json.is_number_float()) {
        out.value = json.get<double>();
    } else if (json.is_boolean()) {
        out.value = json.get<bool>();
    } else if (json.is_string()) {
        out.value = json.get<std::string>();
    }
    return out;
}

void DeepObjectConverter::Write(const DeepValue&) {
    throw ::Engine::InvalidOperationException(
        "DeepObjectConverter can only be used to convert a JSON into a native object not the "
        "other way around");
}

}  // namespace Zantry::Moxel::Core::Utils
