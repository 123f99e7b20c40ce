#include "sdk/analytics/providers/ProviderValueText.h"

#include <type_traits>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"

namespace Zantry::Moxel::Internal::Analytics {

std::string ProviderValueText(const AnalyticsValue& value) {
    const auto& invariant = Engine::CultureInfo::InvariantCulture();
    return std::visit(
        [&invariant](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return Engine::NumberFormat::ToString(v, "R", invariant);
            else if constexpr (std::is_arithmetic_v<T>)
                return Engine::NumberFormat::ToString(v, {}, invariant);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, AnalyticsDictionary>)
                return v.ToJson();
            else {
                AnalyticsDictionary wrapper;
                wrapper.Add("v", AnalyticsValue(v));
                const std::string json = wrapper.ToJson();
                // {"v":[...]} -> [...]
                return json.substr(5, json.size() - 6);
            }
        },
        value.value);
}

}  // namespace Zantry::Moxel::Internal::Analytics
