/*
 * Fills event parameter maps while skipping missing values, and strips none entries before JSON is
 * written. ToJson serialises the copy made by RemoveNullValues, so the caller's map stays
 * unchanged.
 */
#include "sdk/analytics/hub/DictionaryExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

void DictionaryExtensions::AddIfNotNullOrEmpty(AnalyticsDictionary& dic, const std::string& key,
                                               const std::optional<std::string>& value,
                                               const std::optional<std::string>& defaultValue) {
    // The default is not tested for emptiness: a present but empty default is still added, while
    // with no default the key is left out.
    if (value && !value->empty())
        dic.Add(key, *value);
    else if (defaultValue)
        dic.Add(key, *defaultValue);
}

void DictionaryExtensions::AddIfNotNull(AnalyticsDictionary& dic, const std::string& key,
                                        const std::optional<std::string>& value,
                                        const std::optional<std::string>& defaultValue) {
    // An empty string counts as missing here too.
    AddIfNotNullOrEmpty(dic, key, value, defaultValue);
}

void DictionaryExtensions::AddIfNotNull(AnalyticsDictionary& dic, const std::string& key,
                                        const AnalyticsValue& value) {
    if (!value.IsNone()) dic.Add(key, value);
}

AnalyticsDictionary DictionaryExtensions::RemoveNullValues(const AnalyticsDictionary& dic) {
    AnalyticsDictionary out;
    for (const auto& e : dic) {
        if (e.value.IsNone()) continue;
        // A nested map is kept even when cleaning leaves it empty. Other values are copied without
        // a look inside.
        if (const auto* nested = e.value.Get<AnalyticsDictionary>())
            out.Set(e.key, RemoveNullValues(*nested));
        else
            out.Set(e.key, e.value);
    }
    return out;
}

std::string DictionaryExtensions::ToJson(const AnalyticsDictionary& dic) {
    return RemoveNullValues(dic).ToJson();
}

}  // namespace Zantry::Moxel::Internal::Analytics
