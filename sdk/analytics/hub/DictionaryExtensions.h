#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// How the destinations turn records into event parameters. Adding goes through
// AnalyticsDictionary::Add, which throws on a key already present.
class DictionaryExtensions {
public:
    // Adds the value when it is not empty, else the default when there is one.
    static void AddIfNotNullOrEmpty(AnalyticsDictionary& dic, const std::string& key,
                                    const std::optional<std::string>& value,
                                    const std::optional<std::string>& defaultValue = std::nullopt);
    static void AddIfNotNull(AnalyticsDictionary& dic, const std::string& key,
                             const std::optional<std::string>& value,
                             const std::optional<std::string>& defaultValue);
    // Adds the value's member name; else the default when there is one.
    template <class E>
    requires std::is_enum_v<E>
    static void AddIfNotNull(AnalyticsDictionary& dic, const std::string& key,
                             const std::optional<E>& value,
                             const std::optional<std::string>& defaultValue) {
        if (value) {
            const auto name = Engine::EnumName(*value);
            dic.Add(key,
                    name ? std::string(*name) : std::to_string(static_cast<long long>(*value)));
        } else if (defaultValue) {
            dic.Add(key, *defaultValue);
        }
    }
    // Adds when the value is not none.
    static void AddIfNotNull(AnalyticsDictionary& dic, const std::string& key,
                             const AnalyticsValue& value);
    // Adds a present optional number or flag.
    template <class T>
    requires(std::is_arithmetic_v<T>) static void AddIfNotNull(AnalyticsDictionary& dic,
                                                               const std::string& key,
                                                               const std::optional<T>& value) {
        if (value) dic.Add(key, AnalyticsValue(Widen(*value)));
    }

    // A copy without the entries whose value is none, nested maps cleaned the same way.
    static AnalyticsDictionary RemoveNullValues(const AnalyticsDictionary& dic);
    static AnalyticsDictionary RemoveNullValuesFromReadOnlyDictionary(
        const AnalyticsDictionary& dic) {
        return RemoveNullValues(dic);
    }
    // The JSON text of RemoveNullValues(dic).
    static std::string ToJson(const AnalyticsDictionary& dic);

private:
    template <class T>
    static auto Widen(T v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double>)
            return v;
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            return static_cast<int32_t>(v);
        else if constexpr (std::is_signed_v<T>)
            return static_cast<int64_t>(v);
        else if constexpr (sizeof(T) <= 4)
            return static_cast<int64_t>(v);
        else
            return static_cast<uint64_t>(v);
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics
