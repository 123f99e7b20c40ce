#include "sdk/analytics/qel/GlobalContext.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Internal::Analytics {

GlobalContext::GlobalContext() {
    const std::string cached = ::Engine::PlayerPrefs::GetString(kCachedParametersKey, "");
    if (cached.empty()) return;
    const auto document = ::Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(cached);
    if (!document.is_object()) return;
    const auto keys = document.find("keys");
    if (keys == document.end() || !keys->is_array()) return;
    for (const auto& key : *keys) {
        if (!key.is_string()) continue;
        const auto& name = key.get_ref<const std::string&>();
        const std::string value =
            ::Engine::PlayerPrefs::GetString("GlobalContext_CachedParameters_Key_" + name, "");
        if (!value.empty()) parameters_.Set(name, value);
    }
}

void GlobalContext::Add(const std::string& key, const std::string& value) {
    parameters_.Set(key, AnalyticsValue(value));
}
void GlobalContext::Add(const std::string& key, int64_t value) {
    parameters_.Set(key, AnalyticsValue(value));
}
void GlobalContext::Add(const std::string& key, bool value) {
    parameters_.Set(key, AnalyticsValue(value));
}
void GlobalContext::Add(const std::string& key, double value) {
    parameters_.Set(key, AnalyticsValue(value));
}
void GlobalContext::Add(const std::string& key, AnalyticsValue value) {
    parameters_.Set(key, std::move(value));
}

void GlobalContext::Reset() {
    parameters_ = AnalyticsDictionary();
}

}  // namespace Zantry::Moxel::Internal::Analytics
