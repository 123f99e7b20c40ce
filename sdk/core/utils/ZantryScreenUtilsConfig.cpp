#include "sdk/core/utils/ZantryScreenUtilsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace Zantry::Moxel::Core::Utils {

std::shared_ptr<ZantryScreenUtilsConfig> ZantryScreenUtilsConfig::Load() {
    const auto text = ::Engine::Resources::LoadText(ResourceName);
    return text ? FromJson(*text) : nullptr;
}

std::shared_ptr<ZantryScreenUtilsConfig> ZantryScreenUtilsConfig::FromJson(
    const std::string& text) {
    const auto json = ::Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(text);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto config = std::make_shared<ZantryScreenUtilsConfig>();
    const auto it = json.find("IsAndroidRenderOutsideSafeArea");
    if (it != json.end() && it->is_boolean())
        config->IsAndroidRenderOutsideSafeArea = it->get<bool>();
    return config;
}

}  // namespace Zantry::Moxel::Core::Utils
