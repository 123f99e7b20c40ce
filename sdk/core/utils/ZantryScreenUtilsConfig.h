#pragma once

#include <memory>
#include <string>

namespace Zantry::Moxel::Core::Utils {

// The screen-utilities settings asset, loaded by the resource name
// "ZantryScreenUtilsConfig".
struct ZantryScreenUtilsConfig {
    static constexpr const char* ResourceName = "ZantryScreenUtilsConfig";

    bool IsAndroidRenderOutsideSafeArea = false;

    // None when the resource is missing or unreadable.
    static std::shared_ptr<ZantryScreenUtilsConfig> Load();
    static std::shared_ptr<ZantryScreenUtilsConfig> FromJson(const std::string& text);
};

}  // namespace Zantry::Moxel::Core::Utils
